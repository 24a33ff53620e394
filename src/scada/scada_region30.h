#pragma once

#include "scada.h"

// Status words and code sets shared by the two generations of the regional
// operating company's protocol (Region 2000 and Region 3.0).
namespace RegionCodes {

// Station status word: bit 0 motor running (starting or running), 1 trip
// delay counting, 2 waiting for an automatic restart, 3 blocked, 4 start
// prevented, 5 automatic mode, 6 program mode, 7 drive link up, 8 downhole
// sensor link up, 9 energy meter link up, 10 drive alarm, 11 drive warning.
quint16 statusWord(const Parameters *params);
// Operating state: 1 running, 2 stopped, 3 starting, 4 braking, 5 trip
// delay counting, 6 waiting for an automatic restart, 7 blocked.
quint16 stateCode(const Parameters *params);
// The protocol's code of the station's last stop reason (parameter 535).
quint16 stopReasonCode(const Parameters *params);
// The protocol's code of the station's last start reason (parameter 533).
quint16 startReasonCode(const Parameters *params);
// Bits 0..3 digital inputs 1..4, bits 4..7 digital inputs 7..10; a bit is
// set while its input is open.
quint16 digitalInputsWord(const Parameters *params);
// One bit per protection that is not switched off, bit 0 first: supply
// overvoltage, undervoltage, voltage unbalance, current unbalance, phase
// rotation, motor overload, underload, current limit, motor current
// unbalance, turbine rotation, PM motor out of sync, pump intake pressure,
// motor temperature, insulation resistance, vibration, number of starts.
quint16 protectionsWord(const Parameters *params);

} // namespace RegionCodes

// The register map of protocol 2 ("Region 3.0"), also served for protocols 8
// and 12: readings from 256, 32-bit counters from 308, status and the
// station clock from 346, settings and mode switches from 544.
class ScadaRegion30 : public Scada
{
    Q_OBJECT
public:
    ScadaRegion30(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);

    // Computed registers.
    static constexpr quint16 statusWordRegister = 256;
    static constexpr quint16 stateCodeRegister = 257;
    static constexpr quint16 stopReasonRegister = 258;
    static constexpr quint16 startReasonRegister = 259;
    static constexpr quint16 digitalInputsRegister = 262;
    static constexpr quint16 sensorsWordRegister = 306;
    static constexpr quint16 protectionsRegister = 346;
    static constexpr quint16 modesRegister = 347;
    static constexpr quint16 clockYearMonth = 348;
    static constexpr quint16 clockDayHour = 349;
    static constexpr quint16 clockMinuteSecond = 350;
    static constexpr quint16 turbineRotationSwitch = 578;
    static constexpr quint16 periodicSwitch = 590;
    static constexpr quint16 alternationSwitch = 591;
    static constexpr quint16 maintenanceModeRegister = 598;
    static constexpr quint16 maintenanceSwitch = 601;
    static constexpr quint16 currentLimitSwitch = 619;

    int setNewValue(ScadaParameter *row) override;

protected:
    void initParameters() override;
    void calcParams() override;

private:
    int setMaintenanceMode(int code);
    int maintenanceMode() const;
    int setClock(int word, quint16 value);
};
