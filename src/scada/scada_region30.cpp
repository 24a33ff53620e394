#include "scada_region30.h"

#include "parameters.h"

#include <initializer_list>
#include <iterator>

namespace {

// A run of station reason codes and the protocol's code for all of them.
struct ReasonCode
{
    int first;
    int last;
    quint16 code;
};

template<std::size_t N> quint16 reasonCode(int reason, const ReasonCode (&codes)[N])
{
    for (const ReasonCode &entry : codes) {
        if (reason >= entry.first && reason <= entry.last)
            return entry.code;
    }
    return 255;
}

// clang-format off
// Stop reasons (parameter 535) by protocol code: 0 none, 1 operator, 2
// remote control, 3 program, 4 motor overload, 5 motor underload, 6 supply
// overvoltage, 7 undervoltage, 8 voltage unbalance, 9 motor current
// unbalance, 10 insulation resistance, 11 pump intake pressure, 12 motor
// temperature, 13 vibration, 14 supply power off, 15 phase rotation, 16
// drive link lost, 17 drive hardware or control error, 18 digital input, 19
// analog input, 20 number of starts, 21 current limit, 22 PM motor out of
// sync, 23 minimum flow, 24 pump discharge pressure, 25 filter or radiator
// overheat, 26 drive alarm, 27 intake temperature, 28 downhole sensor link
// lost, 29 supply current unbalance, 30 auto-adaptation or auto-tuning, 31
// station break-in; 255 any other reason.
constexpr ReasonCode stopCodes[] = {
    { 0, 0, 0 },        // none
    { 1, 1, 1 },        // operator
    { 2, 2, 10 },       // insulation resistance
    { 3, 3, 5 },        // motor underload
    { 4, 4, 4 },        // motor overload
    { 5, 5, 7 },        // supply undervoltage
    { 6, 6, 6 },        // supply overvoltage
    { 9, 9, 31 },       // station break-in
    { 12, 12, 18 },     // contact pressure gauge
    { 13, 13, 11 },     // pump intake pressure minimum
    { 14, 14, 12 },     // motor temperature
    { 16, 16, 13 },     // vibration
    { 20, 20, 9 },      // motor current unbalance
    { 21, 21, 8 },      // supply voltage unbalance
    { 24, 24, 3 },      // program
    { 26, 27, 19 },     // analog inputs 1, 2 maximum
    { 28, 28, 2 },      // remote control
    { 30, 30, 14 },     // supply power off
    { 41, 42, 19 },     // analog inputs 1, 2 minimum
    { 59, 62, 18 },     // digital inputs 1..4 signal
    { 100, 103, 19 },   // analog inputs 3, 4
    { 104, 104, 21 },   // motor current limit
    { 105, 105, 22 },   // PM motor out of sync
    { 106, 106, 17 },   // drive hardware protections
    { 107, 110, 18 },   // digital inputs 1..4 protection
    { 111, 111, 16 },   // drive link lost
    { 112, 112, 29 },   // supply current unbalance
    { 113, 113, 17 },   // drive control error
    { 114, 114, 20 },   // number of starts
    { 115, 115, 23 },   // minimum flow
    { 116, 116, 24 },   // pump discharge pressure maximum
    { 117, 117, 25 },   // filter overheat
    { 118, 118, 30 },   // auto-adaptation
    { 119, 119, 15 },   // phase rotation
    { 120, 127, 18 },   // digital inputs 7..10 protection and signal
    { 128, 128, 30 },   // auto-tuning
    { 129, 129, 25 },   // radiator overheat
    { 130, 153, 18 },   // digital inputs 13..24
    { 154, 154, 27 },   // intake temperature
    { 155, 155, 11 },   // pump intake pressure critical maximum
    { 156, 156, 28 },   // downhole sensor link lost
    { 1001, 3999, 26 }, // drive alarms
};

// Start reasons (parameter 533) by protocol code: 0 none, 1 operator, 2
// automatic, 3 remote control, 4 program, 5 automatic restart after a
// protection, 6 digital input, 7 auto-adaptation, 8 delayed start; 255 any
// other reason.
constexpr ReasonCode startCodes[] = {
    { 0, 0, 0 },     // none
    { 1, 1, 1 },     // operator
    { 2, 2, 2 },     // automatic
    { 3, 3, 3 },     // remote control
    { 4, 4, 4 },     // program
    { 5, 23, 5 },    // restarts after supply and motor protections
    { 100, 107, 5 }, // restarts after analog input and drive protections
    { 108, 111, 6 }, // digital inputs 1..4
    { 112, 119, 5 }, // restarts after digital input, flow and pressure protections
    { 120, 120, 7 }, // auto-adaptation
    { 121, 124, 5 }, // restarts after digital inputs 7..10 protection
    { 125, 128, 6 }, // digital inputs 7..10
    { 129, 129, 8 }, // delayed start
    { 130, 130, 5 }, // restart after radiator overheat
    { 155, 156, 5 }, // restarts after intake temperature and sensor link loss
};
// clang-format on

// A status word from its bits, bit 0 first.
quint16 bitsWord(std::initializer_list<bool> bits)
{
    quint16 word = 0;
    int bit = 0;
    for (bool on : bits) {
        if (on)
            word |= quint16(1u << bit);
        ++bit;
    }
    return word;
}

// A word with one bit per parameter that is not 0, bit 0 first.
quint16 nonZeroBits(const Parameters *params, std::initializer_list<quint16> ids)
{
    quint16 word = 0;
    int bit = 0;
    for (quint16 id : ids) {
        if (params->getInteger(id) != 0)
            word |= quint16(1u << bit);
        ++bit;
    }
    return word;
}

// The on/off registers of modes and protections: a positive value switches
// the parameter on (3), anything else off (0); they read 1 while it is on.
struct ModeSwitch
{
    quint16 address;
    quint16 parameter;
};

// clang-format off
constexpr ModeSwitch modeSwitches[] = {
    { ScadaRegion30::turbineRotationSwitch, 178 }, // turbine rotation protection
    { ScadaRegion30::periodicSwitch, 447 },        // periodic mode
    { ScadaRegion30::alternationSwitch, 455 },     // frequency alternation
    { ScadaRegion30::maintenanceSwitch, 474 },     // parameter maintenance
    { ScadaRegion30::currentLimitSwitch, 503 },    // current limit mode
};
// clang-format on

constexpr int modeOn = 3;

// The maintenance running-mode codes 1..11 of register 598: the maintained
// quantity (parameter 475) and, for the motor temperature, which sensor
// (parameter 1215; -1: the code leaves the sensor choice alone). Writing a
// code also switches parameter maintenance (474) on; the register reads 0
// while it is off.
struct MaintenanceMode
{
    int quantity;
    int sensor;
};

// clang-format off
constexpr MaintenanceMode maintenanceModes[] = {
    { 0, -1 }, // 1: motor current
    { 1, -1 }, // 2: pump intake pressure
    { 2, 0 },  // 3: motor temperature, sensor 1
    { 2, 1 },  // 4: motor temperature, sensor 2
    { 3, -1 }, // 5: analog input 1
    { 4, -1 }, // 6: analog input 2
    { 5, -1 }, // 7: analog input 3
    { 6, -1 }, // 8: analog input 4
    { 7, -1 }, // 9: motor load
    { 8, -1 }, // 10: power
    { 9, -1 }, // 11: flow
};
// clang-format on

// Sensor failure word: bit 0 intake pressure sensor, 1 motor temperature
// sensor 1, 2 motor temperature sensor 2, 3 downhole sensor link lost.
quint16 sensorsWord(const Parameters *params)
{
    constexpr int failed = 2;
    return bitsWord({ params->getInteger(1039) == failed, params->getInteger(1041) == failed,
                      params->getInteger(1042) == failed, params->getInteger(703) == 0 });
}

// Technological modes word, bit 0 first: periodic, frequency alternation,
// soft frequency change, parameter maintenance, jarring, voltage
// optimisation, gas pumping, current limit, delayed start, guaranteed start.
quint16 modesWord(const Parameters *params)
{
    return nonZeroBits(params, { 447, 455, 464, 474, 483, 494, 499, 503, 955, 669 });
}

} // namespace

namespace RegionCodes {

quint16 statusWord(const Parameters *params)
{
    const qint64 state = params->getInteger(13);
    const qint64 condition = params->getInteger(633);
    const qint64 mode = params->getInteger(15);
    return bitsWord({
        state == 2 || state == 3,
        condition == 1,
        condition == 2,
        condition == 3,
        params->getInteger(635) != 0,
        mode == 1,
        mode == 2,
        params->getInteger(702) != 0,
        params->getInteger(703) != 0,
        params->getInteger(704) != 0,
        params->getInteger(843) != 0,
        params->getInteger(844) != 0,
    });
}

quint16 stateCode(const Parameters *params)
{
    // The condition flag (633) outranks the state while the motor runs on
    // through a trip delay.
    const qint64 condition = params->getInteger(633);
    const qint64 state = params->getInteger(13);
    if (condition == 3 || state == 6)
        return 7;
    if (condition == 2 || state == 5)
        return 6;
    if (condition == 1 || state == 4)
        return 5;
    switch (state) {
    case 3:
        return 1;
    case 2:
        return 3;
    case 1:
        return 4;
    default:
        return 2;
    }
}

quint16 stopReasonCode(const Parameters *params)
{
    return reasonCode(int(params->getInteger(535)), stopCodes);
}

quint16 startReasonCode(const Parameters *params)
{
    return reasonCode(int(params->getInteger(533)), startCodes);
}

quint16 digitalInputsWord(const Parameters *params)
{
    return nonZeroBits(params, { 24, 25, 26, 27, 811, 812, 813, 814 });
}

quint16 protectionsWord(const Parameters *params)
{
    return nonZeroBits(params,
                       { 43, 58, 73, 88, 103, 118, 133, 148, 163, 178, 193, 208, 223, 238, 253, 388 });
}

} // namespace RegionCodes

ScadaRegion30::ScadaRegion30(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaRegion30::calcParams()
{
    const Parameters *store = params();
    setValue(statusWordRegister, RegionCodes::statusWord(store));
    setValue(stateCodeRegister, RegionCodes::stateCode(store));
    setValue(stopReasonRegister, RegionCodes::stopReasonCode(store));
    setValue(startReasonRegister, RegionCodes::startReasonCode(store));
    setValue(digitalInputsRegister, RegionCodes::digitalInputsWord(store));
    setValue(sensorsWordRegister, sensorsWord(store));
    setValue(protectionsRegister, RegionCodes::protectionsWord(store));
    setValue(modesRegister, modesWord(store));
    for (const ModeSwitch &mode : modeSwitches)
        setFlag(mode.address, store->getInteger(mode.parameter) != 0);
    setValue(maintenanceModeRegister, maintenanceMode());
    const std::array<quint16, 3> clock = dateTimeWords(store->getU32(562));
    for (int word = 0; word < 3; ++word)
        setValue(quint16(clockYearMonth + word), clock[word]);
}

int ScadaRegion30::setNewValue(ScadaParameter *row)
{
    if (row->id != 0)
        return storeParameter(row);
    for (const ModeSwitch &mode : modeSwitches) {
        if (mode.address == row->address)
            return writeParam(mode.parameter, row->value > 0 ? modeOn : 0);
    }
    switch (row->address) {
    case maintenanceModeRegister:
        return setMaintenanceMode(qRound(row->value));
    case clockYearMonth:
    case clockDayHour:
    case clockMinuteSecond:
        return setClock(row->address - clockYearMonth, quint16(row->value));
    default:
        return 1;
    }
}

int ScadaRegion30::setMaintenanceMode(int code)
{
    if (code < 1 || code > int(std::size(maintenanceModes)))
        return 1;
    const MaintenanceMode &mode = maintenanceModes[code - 1];
    writeParam(475, mode.quantity);
    if (mode.sensor >= 0)
        writeParam(1215, mode.sensor);
    return writeParam(474, modeOn);
}

int ScadaRegion30::maintenanceMode() const
{
    if (params()->getInteger(474) == 0)
        return 0;
    const qint64 quantity = params()->getInteger(475);
    const qint64 sensor = params()->getInteger(1215);
    for (int index = 0; index < int(std::size(maintenanceModes)); ++index) {
        const MaintenanceMode &mode = maintenanceModes[index];
        if (mode.quantity == quantity && (mode.sensor < 0 || mode.sensor == sensor))
            return index + 1;
    }
    return 0;
}

int ScadaRegion30::setClock(int word, quint16 value)
{
    const quint32 seconds = clockWithWord(params()->getU32(562), word, value);
    return writeParam(562, seconds);
}
