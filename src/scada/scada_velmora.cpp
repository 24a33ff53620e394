#include "scada_velmora.h"

#include "parameters.h"
#include "spidriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <QtEndian>

namespace {

// Parameters the computed registers read or write.
constexpr quint16 paramState = 13;
constexpr quint16 paramStartMethod = 14;
constexpr quint16 paramOperatingMode = 15;
constexpr quint16 paramSensorType = 39;
constexpr quint16 paramStopReason = 535;
constexpr quint16 paramClock = 562;
constexpr quint16 paramCondition = 633;
constexpr quint16 paramLogCommand = 1181;
constexpr quint16 paramLogState = 1182;
constexpr quint16 paramLogSize = 1183;
constexpr quint16 paramPwmFrequency = 10228;

// A log answer's header carries the offset in bytes 3..6 and the length in
// bytes 7..10.
constexpr int logHeaderBytes = 11;

constexpr unsigned short regRunning = 2;
constexpr unsigned short regStateCode = 3;
constexpr unsigned short regStopReason = 4;
constexpr unsigned short regAutomatic = 5;
constexpr unsigned short regPwm = 189;
constexpr unsigned short regSensorType = 215;
constexpr unsigned short regBlockedProtections = 415;
constexpr unsigned short regProtectionOn = 417;
constexpr unsigned short regPreventsStart = 453;
constexpr unsigned short regNormalStart = 560;
constexpr unsigned short regFurtherPreventsStart = 604;
constexpr unsigned short regFurtherProtectionOn = 620;
constexpr unsigned short regClock = 913;

// Station protection mode "block" (0 off, 1 block, 2 restart, 3 on).
constexpr qint64 protectionModeBlock = 1;

// Mode parameters of the protections of registers 417..448, in order; bit n
// of register 415 belongs to the protection of register 417 + n.
const quint16 protectionModes[] = {
    43,  58,  73,  88,  103, 118, 133, 163, 178, 148,  193,  208, 223, 238, 253, 328,
    343, 358, 373, 388, 402, 417, 918, 936, 967, 1560, 2056, 268, 283, 298, 313, 2088,
};
static_assert(std::size(protectionModes) == 32, "one bit of register 415 per protection");

// "Protection prevents start" parameters of registers 453..474 and 604..619.
const quint16 preventsStart[] = {
    44, 59, 74, 89, 104, 119, 134, 164, 179, 149, 194, 209, 224, 239, 254, 329, 344, 359, 374, 389, 403, 418,
};
const quint16 furtherPreventsStart[] = {
    269, 284, 299, 314, 919, 937, 968, 1561, 2057, 2089, 875, 433, 1240, 1257, 1274, 1291,
};

// Mode parameters of the further protections of registers 620..633.
const quint16 furtherProtectionModes[] = {
    1239, 1256, 1273, 1290, 778, 1476, 2113, 2114, 2115, 2116, 1186, 1192, 1198, 1204,
};

// Registers that read 1 while their parameter is not 0.
struct FlagRegister
{
    unsigned short address;
    quint16 parameter;
};

const FlagRegister modeFlags[] = {
    { 475, 474 }, // parameter maintenance
    { 481, 455 }, // frequency alternation
    { 482, 483 }, // jarring
    { 485, 447 }, // periodic mode
    { 916, 499 }, // gas pumping
};

// Writable flags: a non-zero write sets the parameter to on, zero to 0.
struct SwitchRegister
{
    unsigned short address;
    quint16 parameter;
    quint8 on;
};

const SwitchRegister switchRegisters[] = {
    { 425, 178, 3 }, // turbine rotation protection
    { 475, 474, 3 }, // parameter maintenance
    { 481, 455, 3 }, // frequency alternation
    { 482, 483, 3 }, // jarring
    { 485, 447, 3 }, // periodic mode
    { 561, 680, 2 }, // swing start
    { 562, 673, 2 }, // jogging start
    { 563, 1020, 2 }, // start with synchronisation
    { 566, 1000, 2 }, // special algorithms
    { 567, 1012, 2 }, // resonance frequency skipping
};

// Registers that read 1 while the start method (parameter 14) is the code.
struct StartMethodRegister
{
    unsigned short address;
    qint64 method;
};

const StartMethodRegister startMethods[] = {
    { 560, 1 }, { 561, 3 }, { 562, 2 }, { 563, 4 }, { 566, 12 }, { 567, 6 },
};

// The special start modes a write to register 560 (smooth start) clears.
const quint16 specialStartModes[] = { 673, 680, 691, 1020, 1012 };

// 32-bit registers carrying a parameter's word as stored; the writable ones
// write the written pattern back unchanged.
struct WordRegister
{
    unsigned short address;
    quint16 parameter;
    bool writable;
};

const WordRegister wordRegisters[] = {
    { 93, 534, false }, // last stop date and time
    { 95, 562, false }, // controller clock
    { 449, 550, true }, // station serial number, last 9 digits
    { 451, 886, true }, // station serial number, leading digits
    { 804, 544, false }, // station commissioning date
    { 806, 546, false }, // software build date
    { 992, 532, false }, // last start date and time
};

// Date-times as three words: (year - 2000) * 256 + month, day * 256 + hour,
// minute * 256 + second.
struct DateTimeRegisters
{
    unsigned short words[3];
    quint16 parameter;
};

const DateTimeRegisters dateTimes[] = {
    { { 8, 10, 12 }, 534 }, // last stop
    { { 913, 914, 915 }, 562 }, // controller clock
    { { 994, 995, 996 }, 532 }, // last start
};

// PWM switching frequencies (Hz) by the code of register 189.
const float pwmFrequencies[]
    = { 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 8000, 10000, 12000, 14000, 16000 };

// The protocol's downhole sensor system code of each station type 0..23
// (parameter 39), and the station type each written code 0..12 stands for.
const quint8 sensorTypeCodes[]
    = { 0, 1, 12, 7, 2, 2, 6, 8, 9, 11, 10, 3, 5, 4, 0, 7, 13, 0, 15, 0, 6, 0, 0, 4 };
const quint8 sensorTypes[] = { 0, 1, 5, 11, 13, 12, 6, 3, 7, 8, 10, 9, 2 };

// Stop reasons (parameter 535) in the protocol's code set: 1..18 the
// station's own reasons, 19 drive alarms, 20..23 digital inputs 1..4,
// 24, 25 and 30..39 further station reasons, 26..29 analog inputs 1..4,
// 40..57 digital inputs 7..24 (44 and 45 unused), 58..60 further reasons;
// 255 for reasons the protocol does not know.
struct StopReasonCode
{
    quint16 reason;
    quint8 code;
};

// clang-format off
constexpr StopReasonCode stopReasonCodes[] = {
    { 0, 0 },                                                                     // none
    { 1, 1 },                                                                     // operator
    { 2, 2 },                                                                     // insulation resistance
    { 3, 3 },                                                                     // motor underload
    { 4, 4 },                                                                     // motor overload
    { 5, 5 },                                                                     // supply undervoltage
    { 6, 6 },                                                                     // supply overvoltage
    { 9, 9 },                                                                     // station break-in
    { 12, 12 },                                                                   // contact pressure gauge
    { 13, 13 },                                                                   // pump intake pressure minimum
    { 14, 14 },                                                                   // motor overheat
    { 16, 16 },                                                                   // vibration
    { 20, 7 },                                                                    // motor current unbalance
    { 21, 8 },                                                                    // supply voltage unbalance
    { 24, 10 },                                                                   // by program
    { 26, 26 },                                                                   // analog input 1 maximum
    { 27, 27 },                                                                   // analog input 2 maximum
    { 28, 11 },                                                                   // remote control
    { 30, 15 },                                                                   // supply power loss
    { 41, 26 },                                                                   // analog input 1 minimum
    { 42, 27 },                                                                   // analog input 2 minimum
    { 59, 20 }, { 60, 21 }, { 61, 22 }, { 62, 23 },                               // digital inputs 1..4, signal
    { 100, 28 },                                                                  // analog input 3 minimum
    { 101, 29 },                                                                  // analog input 4 minimum
    { 102, 28 },                                                                  // analog input 3 maximum
    { 103, 29 },                                                                  // analog input 4 maximum
    { 104, 17 },                                                                  // motor current limit
    { 105, 18 },                                                                  // PM motor out of sync
    { 106, 30 },                                                                  // drive hardware protections
    { 107, 20 }, { 108, 21 }, { 109, 22 }, { 110, 23 },                           // digital inputs 1..4, protection
    { 111, 24 },                                                                  // no link to the drive
    { 112, 25 },                                                                  // supply current unbalance
    { 113, 31 },                                                                  // drive control error
    { 114, 32 },                                                                  // number of starts exceeded
    { 115, 33 },                                                                  // minimum flow
    { 116, 34 },                                                                  // pump discharge pressure maximum
    { 117, 35 },                                                                  // filter overheat
    { 118, 36 },                                                                  // auto-adaptation
    { 119, 37 },                                                                  // phase rotation
    { 120, 40 }, { 121, 41 }, { 122, 42 }, { 123, 43 },                           // digital inputs 7..10, protection
    { 124, 40 }, { 125, 41 }, { 126, 42 }, { 127, 43 },                           // digital inputs 7..10, signal
    { 128, 38 },                                                                  // auto-tuning
    { 129, 39 },                                                                  // radiator overheat
    { 130, 46 }, { 131, 47 }, { 132, 48 }, { 133, 49 }, { 134, 50 }, { 135, 51 }, // digital inputs 13..18, signal
    { 136, 52 }, { 137, 53 }, { 138, 54 }, { 139, 55 }, { 140, 56 }, { 141, 57 }, // digital inputs 19..24, signal
    { 142, 46 }, { 143, 47 }, { 144, 48 }, { 145, 49 }, { 146, 50 }, { 147, 51 }, // digital inputs 13..18, protection
    { 148, 52 }, { 149, 53 }, { 150, 54 }, { 151, 55 }, { 152, 56 }, { 153, 57 }, // digital inputs 19..24, protection
    { 154, 58 },                                                                  // intake temperature
    { 155, 59 },                                                                  // pump intake pressure critical maximum
    { 156, 60 },                                                                  // no link to the downhole sensor system
};
// clang-format on

// Drive alarms (the station's own drive and the other makes) share one code.
constexpr qint64 firstDriveAlarm = 1001;
constexpr qint64 lastDriveAlarm = 3999;
constexpr quint8 driveAlarmCode = 19;
constexpr quint8 unknownStopReasonCode = 255;

constexpr bool sortedByReason()
{
    for (std::size_t i = 1; i < std::size(stopReasonCodes); ++i) {
        if (stopReasonCodes[i - 1].reason >= stopReasonCodes[i].reason)
            return false;
    }
    return true;
}
static_assert(sortedByReason(), "stop reasons are looked up by binary search");

quint8 stopReasonCode(qint64 reason)
{
    if (reason >= firstDriveAlarm && reason <= lastDriveAlarm)
        return driveAlarmCode;
    const auto found
        = std::lower_bound(std::begin(stopReasonCodes), std::end(stopReasonCodes), reason,
                           [](const StopReasonCode &entry, qint64 value) { return entry.reason < value; });
    return found != std::end(stopReasonCodes) && found->reason == reason ? found->code
                                                                         : unknownStopReasonCode;
}

// The protocol's operating state from the condition flag (633: 1 trip delay,
// 2 restart pending, 3 blocked) and the station state (13: 2 start, 3 run):
// 1 running, 2 running while a protection delay counts, 4 stopped, 8 waiting
// for a restart, 16 blocked.
quint16 stateCode(qint64 condition, qint64 state)
{
    const bool running = state == 2 || state == 3;
    switch (condition) {
    case 3:
        return 16;
    case 2:
        return 8;
    case 1:
        return running ? 2 : 4;
    default:
        return running ? 1 : 4;
    }
}

quint16 pwmCode(float frequency)
{
    if (!std::isfinite(frequency))
        return 0;
    const float rounded = std::round(frequency);
    const auto found = std::find(std::begin(pwmFrequencies), std::end(pwmFrequencies), rounded);
    return found == std::end(pwmFrequencies) ? 0 : quint16(found - std::begin(pwmFrequencies));
}

quint16 sensorTypeCode(qint64 type)
{
    return type >= 0 && type < qint64(std::size(sensorTypeCodes)) ? sensorTypeCodes[type] : 0;
}

} // namespace

ScadaVelmora::ScadaVelmora(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaVelmora::calcParams()
{
    const qint64 state = params()->getInteger(paramState);
    setFlag(regRunning, state != 0);
    setValue(regStateCode, stateCode(params()->getInteger(paramCondition), state));
    setValue(regStopReason, stopReasonCode(params()->getInteger(paramStopReason)));
    const qint64 mode = params()->getInteger(paramOperatingMode);
    setFlag(regAutomatic, mode == 1 || mode == 2);

    for (const DateTimeRegisters &dateTime : dateTimes) {
        // A date-time the controller has not reported reads as zeros.
        const quint32 seconds = params()->getU32(dateTime.parameter);
        const std::array<quint16, 3> words
            = seconds == unTypeData::noValue ? std::array<quint16, 3> {} : dateTimeWords(seconds);
        for (std::size_t i = 0; i < words.size(); ++i)
            setValue(dateTime.words[i], words[i]);
    }
    for (const WordRegister &word : wordRegisters)
        setPattern(word.address, params()->getU32(word.parameter));

    setValue(regPwm, pwmCode(params()->get(paramPwmFrequency)));
    setValue(regSensorType, sensorTypeCode(params()->getInteger(paramSensorType)));
    calcProtections();
    for (const FlagRegister &flag : modeFlags)
        setFlag(flag.address, params()->getInteger(flag.parameter) != 0);
    const qint64 startMethod = params()->getInteger(paramStartMethod);
    for (const StartMethodRegister &method : startMethods)
        setFlag(method.address, startMethod == method.method);
}

void ScadaVelmora::calcProtections()
{
    quint32 blocked = 0;
    for (std::size_t i = 0; i < std::size(protectionModes); ++i) {
        const qint64 mode = params()->getInteger(protectionModes[i]);
        setFlag(quint16(regProtectionOn + i), mode != 0);
        if (mode == protectionModeBlock)
            blocked |= 1u << i;
    }
    setPattern(regBlockedProtections, blocked);

    auto setFlags = [this](unsigned short first, const auto &parameters) {
        for (std::size_t i = 0; i < std::size(parameters); ++i)
            setFlag(quint16(first + i), params()->getInteger(parameters[i]) != 0);
    };
    setFlags(regPreventsStart, preventsStart);
    setFlags(regFurtherPreventsStart, furtherPreventsStart);
    setFlags(regFurtherProtectionOn, furtherProtectionModes);
}

int ScadaVelmora::setNewValue(ScadaParameter *row)
{
    if (row->id > 0)
        return storeParameter(row);
    const unsigned short address = row->address;
    if (row->typeData == TypeBits32) {
        for (const WordRegister &word : wordRegisters) {
            if (word.address == address && word.writable)
                return writeParam(word.parameter, toBits(row->value));
        }
        return 1;
    }

    const int value = qRound(row->value);
    if (address == regPwm) {
        if (value < 0 || value >= int(std::size(pwmFrequencies)))
            return 1;
        return writeParam(paramPwmFrequency, pwmFrequencies[value]);
    }
    if (address == regSensorType) {
        if (value < 0 || value >= int(std::size(sensorTypes)))
            return 1;
        return writeParam(paramSensorType, int(sensorTypes[value]));
    }
    if (address == regNormalStart) {
        for (quint16 mode : specialStartModes)
            writeParam(mode, 0);
        return 0;
    }
    if (address >= regClock && address < regClock + 3)
        return setClock(address - regClock, quint16(value));
    for (const SwitchRegister &switch_ : switchRegisters) {
        if (switch_.address == address)
            return writeParam(switch_.parameter, value != 0 ? int(switch_.on) : 0);
    }
    return 1;
}

int ScadaVelmora::setClock(int word, quint16 value)
{
    const quint32 reported = params()->getU32(paramClock);
    const quint32 base = m_clockReported == reported ? m_clockWritten : reported;
    m_clockReported = reported;
    m_clockWritten = clockWithWord(base, word, value);
    return writeParam(paramClock, m_clockWritten);
}

void ScadaVelmora::process()
{
    if (link()) {
        connect(this, &ScadaVelmora::signalScadaRequestCompressLog, link(),
                &SpiDriver::slotSpiRequestLogCompress);
        connect(link(), &SpiDriver::signalSpiResiveLogCompress, this,
                &ScadaVelmora::slotScadaResiveCompressLog, Qt::DirectConnection);
    }
    Scada::process();
}

eMBErrorCode ScadaVelmora::commandLog(unsigned char *buffer, unsigned short value, unsigned short *length)
{
    switch (value) {
    case 1: {
        // The controller is still compressing the log of an earlier command.
        if (params()->getInteger(paramLogState) == 1)
            return MB_EIO;
        writeParam(paramLogCommand, 1);
        unsigned char *out = buffer + (*length - 1);
        out[0] = 0x00;
        out[1] = 0x01;
        *length = quint16(*length + 2);
        return MB_ENOERR;
    }
    case 2:
        writeParam(paramLogCommand, 0);
        writeParam(paramLogSize, 0);
        return MB_ENOERR;
    default:
        return MB_EPORTERR;
    }
}

eMBErrorCode ScadaVelmora::readLog(unsigned char *buffer, unsigned int address, unsigned short count)
{
    if (isLinkLost())
        return MB_ETIMEDOUT;
    const qint64 offset = qint64(address) - 1;
    if (offset < 0 || offset + count > params()->getInteger(paramLogSize))
        return MB_EINVAL;

    clearLog();
    emit signalScadaRequestCompressLog(logDescriptor(quint32(offset), count));
    QByteArray header;
    QByteArray data;
    if (!waitForLog(&header, &data) || header.size() < logHeaderBytes)
        return MB_EINVAL;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    if (qFromLittleEndian<quint32>(bytes + 3) != offset && qFromLittleEndian<quint32>(bytes + 7) != count)
        return MB_EINVAL;

    // Bytes go out as the controller sent them; a short answer leaves the rest 0.
    data = data.leftJustified(count, '\0', true);
    std::memcpy(buffer, data.constData(), count);
    return MB_ENOERR;
}

void ScadaVelmora::slotScadaResiveCompressLog(QByteArray header, QByteArray data)
{
    deliverLog(header, data);
}
