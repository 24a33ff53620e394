#include "scada_zozozud_irozor.h"

ScadaZozozudIrozor::ScadaZozozudIrozor(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaZozozudIrozor::calcParams()
{
    // Every register is a parameter or reserved: the engine's refresh has
    // already filled them, there is nothing to compute.
}
