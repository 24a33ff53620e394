#pragma once

#include "scada.h"

// The register map of protocol 4: protection settings, control and the
// station clock as holding registers (served from row 30000), readings and
// counters as input registers (served from row 40000); the stack shifts the
// wire addresses of this protocol into those two blocks.
class ScadaTelescop : public Scada
{
    Q_OBJECT
public:
    ScadaTelescop(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    // Computed registers.
    static constexpr quint16 clockYearMonth = 30075;
    static constexpr quint16 clockDayHour = 30076;
    static constexpr quint16 clockMinuteSecond = 30077;
    static constexpr quint16 stateCodeRegister = 40000;
    static constexpr quint16 alarmWordRegister = 40001;
    static constexpr quint16 digitalInputsRegister = 40042;

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;
};
