/*
 * Fills the Region 2000 map's computed registers in calcParams() from the station parameters,
 * using the RegionCodes encoders declared with the Region 3.0 map, and passes master writes on to
 * storeParameter().
 */
#include "scada_region2000.h"

#include "scada_region30.h"

ScadaRegion2000::ScadaRegion2000(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaRegion2000::calcParams()
{
    // Each call rebuilds every computed register from the current parameters; nothing is kept
    // between calls.
    const Parameters *store = params();
    setValue(statusWordRegister, RegionCodes::statusWord(store));
    setValue(stateCodeRegister, RegionCodes::stateCode(store));
    setValue(stopReasonRegister, RegionCodes::stopReasonCode(store));
    setValue(startReasonRegister, RegionCodes::startReasonCode(store));
    setValue(digitalInputsRegister, RegionCodes::digitalInputsWord(store));
    setValue(protectionsRegister, RegionCodes::protectionsWord(store));
}

int ScadaRegion2000::setNewValue(ScadaParameter *row)
{
    // Only rows with a parameter take writes: storeParameter() refuses the
    // computed ones.
    return storeParameter(row);
}
