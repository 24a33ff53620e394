#include "scada_dno.h"

ScadaDno::ScadaDno(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaDno::calcParams()
{
    setValue(faultAcknowledge, 0);
}

int ScadaDno::setNewValue(ScadaParameter *row)
{
    // The fault acknowledge register takes any value and does nothing;
    // storeParameter() refuses reserved rows.
    return row->id == 0 ? 0 : storeParameter(row);
}
