#include "scada_vozavu.h"

#include "parameters.h"

#include <iterator>
#include <limits>
#include <optional>
#include <QDateTime>

namespace {

constexpr quint16 paramClock = 562;
constexpr quint16 paramStartReason = 533;
constexpr quint16 paramStopReason = 535;

constexpr unsigned short stopReasonRegister = 250;
constexpr unsigned short startReasonRegister = 251;
constexpr unsigned short clockRegister = 764;

// Protocol code of a reason or quantity the protocol has no code for.
constexpr quint16 otherCode = 255;

// clang-format off
// Register 250: the reason of the last stop (535) in the protocol's codes.
const ScadaCodeRange stopReasonCodes[] = {
    { 0, 0, 0 },        // none
    { 1, 1, 1 },        // operator
    { 28, 28, 2 },      // remote control
    { 24, 24, 3 },      // by program
    { 2, 2, 4 },        // insulation resistance
    { 3, 3, 5 },        // motor underload
    { 4, 4, 6 },        // motor overload
    { 5, 5, 7 },        // supply undervoltage
    { 6, 6, 8 },        // supply overvoltage
    { 20, 20, 9 },      // motor current unbalance
    { 21, 21, 10 },     // supply voltage unbalance
    { 13, 13, 11 },     // pump intake pressure minimum
    { 155, 155, 11 },   // pump intake pressure critical maximum
    { 14, 14, 12 },     // motor overheat
    { 16, 16, 13 },     // vibration
    { 30, 30, 14 },     // supply power loss
    { 26, 27, 15 },     // analog inputs 1, 2 maximum
    { 41, 42, 15 },     // analog inputs 1, 2 minimum
    { 100, 103, 15 },   // analog inputs 3, 4
    { 12, 12, 16 },     // contact manometer
    { 59, 62, 16 },     // digital input signals 1..4
    { 107, 110, 16 },   // digital input protections 1..4
    { 120, 127, 16 },   // digital input protections and signals 7..10
    { 130, 153, 16 },   // digital input signals and protections 13..24
    { 106, 106, 17 },   // drive hardware protections
    { 111, 111, 17 },   // drive link lost
    { 113, 113, 17 },   // drive control error
    { 1001, 3999, 17 }, // drive alarms
    { 104, 104, 18 },   // motor current limit
    { 105, 105, 19 },   // PM motor out of sync
    { 114, 114, 20 },   // number of starts exceeded
    { 115, 115, 21 },   // minimum flow
    { 116, 116, 22 },   // pump discharge pressure maximum
    { 112, 112, 23 },   // supply current unbalance
    { 117, 117, 23 },   // filter overheat
    { 119, 119, 23 },   // phase rotation
    { 129, 129, 23 },   // radiator overheat
    { 154, 154, 23 },   // intake temperature
    { 156, 156, 23 },   // downhole sensor link lost
    { 118, 118, 24 },   // auto-adaptation
    { 128, 128, 24 },   // auto-tuning
};

// Register 251: the reason of the last start (533) in the protocol's codes.
const ScadaCodeRange startReasonCodes[] = {
    { 0, 0, 0 },        // none
    { 1, 1, 1 },        // operator
    { 2, 2, 2 },        // automatic
    { 3, 3, 3 },        // remote control
    { 4, 4, 4 },        // by program
    { 5, 23, 5 },       // restart after a protection
    { 100, 107, 5 },
    { 112, 119, 5 },
    { 121, 124, 5 },
    { 130, 130, 5 },
    { 155, 156, 5 },
    { 108, 111, 6 },    // digital inputs 1..4
    { 125, 128, 6 },    // digital inputs 7..10
    { 129, 129, 7 },    // delayed start
    { 120, 120, 8 },    // auto-adaptation
};

// The bits of the packed status words.
constexpr int anyNonZero = ScadaStatusBit::anyNonZero;

const ScadaStatusBit statusBits[] = {
    // 253: start prevented by a protection
    { 253, 0, 44, anyNonZero },     // overvoltage
    { 253, 1, 59, anyNonZero },     // undervoltage
    { 253, 2, 74, anyNonZero },     // supply voltage unbalance
    { 253, 3, 89, anyNonZero },     // supply current unbalance
    { 253, 4, 104, anyNonZero },    // phase rotation
    { 253, 5, 119, anyNonZero },    // motor overload
    { 253, 6, 134, anyNonZero },    // motor underload
    { 253, 7, 149, anyNonZero },    // motor current limit
    { 253, 8, 164, anyNonZero },    // motor current unbalance
    { 253, 9, 179, anyNonZero },    // turbine rotation
    { 253, 10, 194, anyNonZero },   // PM motor out of sync
    { 253, 11, 209, anyNonZero },   // pump intake pressure
    { 253, 12, 224, anyNonZero },   // motor temperature
    { 253, 13, 239, anyNonZero },   // insulation resistance
    { 253, 14, 254, anyNonZero },   // motor vibration
    { 253, 15, 389, anyNonZero },   // number of starts
    // 254: digital inputs closed and bypass contactors on
    { 254, 0, 24, anyNonZero },     // digital input 1
    { 254, 1, 25, anyNonZero },     // digital input 2
    { 254, 2, 26, anyNonZero },     // digital input 3
    { 254, 3, 27, anyNonZero },     // digital input 4
    { 254, 4, 811, anyNonZero },    // digital input 7
    { 254, 5, 812, anyNonZero },    // digital input 8
    { 254, 6, 813, anyNonZero },    // digital input 9
    { 254, 7, 814, anyNonZero },    // digital input 10
    { 254, 8, 1055, anyNonZero },   // bypass contactor KM1
    { 254, 9, 1056, anyNonZero },   // bypass contactor KM2
    // 255: station status
    { 255, 0, 13, 3 },              // running
    { 255, 1, 13, 0 },              // stopped
    { 255, 2, 13, 2 },              // starting
    { 255, 3, 13, 1 },              // braking
    { 255, 4, 633, 1 },             // protection trip delay
    { 255, 5, 633, 2 },             // waiting for an automatic restart
    { 255, 6, 633, 3 },             // blocked
    { 255, 7, 635, anyNonZero },    // start prevented
    { 255, 8, 22, anyNonZero },     // station door open
    { 255, 9, 702, anyNonZero },    // drive link present
    { 255, 10, 703, anyNonZero },   // downhole sensor link present
    { 255, 11, 704, anyNonZero },   // energy meter link present
    // 256: protections enabled (mode not off)
    { 256, 0, 43, anyNonZero },     // overvoltage
    { 256, 1, 58, anyNonZero },     // undervoltage
    { 256, 2, 73, anyNonZero },     // supply voltage unbalance
    { 256, 3, 88, anyNonZero },     // supply current unbalance
    { 256, 4, 103, anyNonZero },    // phase rotation
    { 256, 5, 118, anyNonZero },    // motor overload
    { 256, 6, 133, anyNonZero },    // motor underload
    { 256, 7, 148, anyNonZero },    // motor current limit
    { 256, 8, 163, anyNonZero },    // motor current unbalance
    { 256, 9, 178, anyNonZero },    // turbine rotation
    { 256, 10, 193, anyNonZero },   // PM motor out of sync
    { 256, 11, 208, anyNonZero },   // pump intake pressure
    { 256, 12, 223, anyNonZero },   // motor temperature
    { 256, 13, 238, anyNonZero },   // insulation resistance
    { 256, 14, 253, anyNonZero },   // motor vibration
    { 256, 15, 388, anyNonZero },   // number of starts
    // 2312: downhole sensors
    { 2312, 0, 703, anyNonZero },   // link present
    { 2312, 1, 1039, anyNonZero },  // intake pressure sensor fault
    { 2312, 2, 1041, anyNonZero },  // motor temperature sensor 1 fault
    { 2312, 3, 1042, anyNonZero },  // motor temperature sensor 2 fault
};

// Mode registers. A switch reads 1 while its parameter is not 0; writing 1
// sets the parameter to its "on" code (2 "permanent" for start modes, 3 "on"
// for technological modes) and 0 switches it off. An analog quantity
// register carries an analog input's measured quantity in the protocol's
// code set.
enum class ModeKind
{
    Switch,
    AnalogQuantity,
};

struct ModeRegister
{
    quint16 address;
    quint16 parameter;
    ModeKind kind;
    quint8 on;
};

const ModeRegister modeRegisters[] = {
    { 812, 822, ModeKind::AnalogQuantity, 0 },  // analog input 1 measured quantity
    { 866, 673, ModeKind::Switch, 2 },          // jogging start
    { 871, 680, ModeKind::Switch, 2 },          // swing start
    { 879, 826, ModeKind::AnalogQuantity, 0 },  // analog input 2 measured quantity
    { 890, 474, ModeKind::Switch, 3 },          // parameter maintenance
    { 951, 499, ModeKind::Switch, 3 },          // gas pumping
    { 959, 1020, ModeKind::Switch, 2 },         // start with synchronisation
    { 960, 691, ModeKind::Switch, 2 },          // flying start
    { 961, 1012, ModeKind::Switch, 2 },         // resonance frequency skipping
    { 969, 447, ModeKind::Switch, 3 },          // periodic mode
    { 987, 455, ModeKind::Switch, 3 },          // frequency alternation
    { 1026, 483, ModeKind::Switch, 3 },         // jarring
};

// The station's measured-quantity code of each protocol code 0..11: none,
// wellhead, annulus and line pressure, pressure, temperature, flow,
// vibration acceleration, vibration speed, insulation resistance,
// frequency, current.
const quint8 analogQuantityCodes[] = { 0, 9, 10, 11, 1, 2, 6, 3, 4, 5, 7, 8 };

// Date-time triplets: first register and the date-time parameter.
struct DateTimeRegisters
{
    quint16 address;
    quint16 parameter;
};

const DateTimeRegisters dateTimes[] = {
    { clockRegister, paramClock },  // station clock
    { 1824, 532 },                  // last start
    { 1827, 534 },                  // last stop
    { 1830, 544 },                  // commissioning date
    { 1833, 551 },                  // manufacture date
    { 1836, 545 },                  // controller software build date
    { 1839, 546 },                  // panel software build date
};
// clang-format on

quint16 protocolQuantity(qint64 code)
{
    for (quint16 value = 0; value < std::size(analogQuantityCodes); ++value) {
        if (analogQuantityCodes[value] == code)
            return value;
    }
    return otherCode;
}

// The parameter code a value written to a mode register stands for; -1 for
// none.
int modeCode(const ModeRegister &mode, int value)
{
    if (mode.kind == ModeKind::Switch)
        return value != 0 ? mode.on : 0;
    return value >= 0 && value < int(std::size(analogQuantityCodes)) ? analogQuantityCodes[value] : -1;
}

// The station date-time (seconds) of the protocol's three clock words;
// empty when they name no date-time the station can hold.
std::optional<quint32> stationSeconds(quint16 monthDay, quint16 hourYear, quint16 secondMinute)
{
    const QDate date(2000 + (hourYear & 0xFF), monthDay >> 8, monthDay & 0xFF);
    const QTime time(hourYear >> 8, secondMinute & 0xFF, secondMinute >> 8);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const qint64 seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    if (seconds > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(seconds);
}

} // namespace

ScadaVozavu::ScadaVozavu(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaVozavu::calcParams()
{
    setStatusWords(statusBits);
    setValue(stopReasonRegister,
             translateCode(params()->getInteger(paramStopReason), stopReasonCodes, otherCode));
    setValue(startReasonRegister,
             translateCode(params()->getInteger(paramStartReason), startReasonCodes, otherCode));
    calcModeRegisters();
    for (const DateTimeRegisters &dateTime : dateTimes)
        calcDateTime(params()->getU32(dateTime.parameter), dateTime.address);
}

void ScadaVozavu::calcModeRegisters()
{
    for (const ModeRegister &mode : modeRegisters) {
        const qint64 code = params()->getInteger(mode.parameter);
        setValue(mode.address,
                 mode.kind == ModeKind::Switch ? float(code != 0) : float(protocolQuantity(code)));
    }
}

void ScadaVozavu::calcDateTime(quint32 time, unsigned short address)
{
    // A date-time the controller has not reported reads as zeros.
    std::array<quint16, 3> words {};
    if (time != unTypeData::noValue) {
        const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC);
        const QDate date = dateTime.date();
        const QTime clock = dateTime.time();
        words = { quint16(date.month() << 8 | date.day()),
                  quint16(clock.hour() << 8 | qMax(0, date.year() - 2000)),
                  quint16(clock.second() << 8 | clock.minute()) };
    }
    for (int i = 0; i < 3; ++i)
        setPattern(quint16(address + i), words[i]);
}

int ScadaVozavu::setNewValue(ScadaParameter *row)
{
    if (row->id > 0)
        return storeParameter(row);
    if (row->address >= clockRegister && row->address < clockRegister + 3)
        return setClock();
    for (const ModeRegister &mode : modeRegisters) {
        if (mode.address != row->address)
            continue;
        const int code = modeCode(mode, qRound(row->value));
        return code < 0 ? 1 : writeParam(mode.parameter, code);
    }
    return 1;
}

int ScadaVozavu::setClock()
{
    // The written word is already in its row; the other two hold the clock
    // as last published, or words written before it in the same request.
    std::array<quint16, 3> words;
    for (int i = 0; i < 3; ++i)
        words[i] = quint16(toBits(parameter(quint16(clockRegister + i))->value));
    const std::optional<quint32> seconds = stationSeconds(words[0], words[1], words[2]);
    if (!seconds)
        return 1;
    return writeParam(paramClock, *seconds);
}
