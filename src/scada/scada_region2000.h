#pragma once

#include "scada.h"

// The register map of protocol 3 ("Region 2000"), the older generation of
// the regional operating company's protocol: readings from 256, settings
// from 544. Only registers with a parameter take writes.
class ScadaRegion2000 : public Scada
{
    Q_OBJECT
public:
    ScadaRegion2000(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    // Computed registers; their codes are those of the newer Region 3.0 map.
    static constexpr quint16 statusWordRegister = 256;
    static constexpr quint16 stateCodeRegister = 257;
    static constexpr quint16 stopReasonRegister = 279;
    static constexpr quint16 startReasonRegister = 280;
    static constexpr quint16 digitalInputsRegister = 282;
    static constexpr quint16 protectionsRegister = 285;

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
};
