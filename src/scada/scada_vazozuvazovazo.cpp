#include "scada_vazozuvazovazo.h"

namespace {

// The protocol's alarm word, which the station does not provide.
constexpr unsigned short alarmWordRegister = 20;

} // namespace

ScadaVazozuvazovazo::ScadaVazozuvazovazo(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaVazozuvazovazo::calcParams()
{
    setPattern(alarmWordRegister, 0);
}

int ScadaVazozuvazovazo::setNewValue(ScadaParameter *row)
{
    // The alarm word and reserved registers have no parameter and are refused.
    return storeParameter(row);
}
