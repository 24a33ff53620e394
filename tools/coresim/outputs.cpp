/*
 * Drives the station's twelve relay outputs and four analog outputs from the shared
 * ParameterTable. Each tick first runs every relay's delay and hold timing on the condition its
 * action names, then rewrites every analog output's value from its source measurement. Relay state
 * lives only in m_relays; analog outputs and their physic codes are written back into the table,
 * so the setters queue those changes for the panel. followAnalogSources only retags the scale ends
 * and is separate from tick.
 */
#include "outputs.h"

#include "parameterdef.h"
#include "parametertable.h"

#include <QtMath>

namespace {

// A relay output's settings: outputs 1-4 and 5-12 lie in two runs, each
// parameter one place after the same parameter of the output before.
struct RelaySettings
{
    quint16 action;
    quint16 reason;
    quint16 delay;
    quint16 hold;
};
constexpr RelaySettings firstMainBoardRelay { 962, 1738, 1750, 1762 };
constexpr RelaySettings firstExtensionRelay { 1730, 1742, 1754, 1766 };
constexpr int mainBoardRelays = 4;

RelaySettings relaySettings(int index)
{
    // Example: index 5 falls in the extension run with places 1, giving action 1731, reason 1743,
    // delay 1755 and hold 1767; index 2 gives 964, 1740, 1752 and 1764.
    const RelaySettings &first = index < mainBoardRelays ? firstMainBoardRelay : firstExtensionRelay;
    const int places = index < mainBoardRelays ? index : index - mainBoardRelays;
    const auto by = [places](quint16 id) { return quint16(id + places); };
    return { by(first.action), by(first.reason), by(first.delay), by(first.hold) };
}

// What a relay output reports (its action).
enum Action : qint64
{
    ActionNone = 0,
    ActionStopped = 1,
    ActionRunning = 2,
    ActionRestartWait = 3,
    ActionBlocked = 4,
    ActionIgbtHot = 5,
    ActionInputFilter = 6,
    ActionReady = 7,
    ActionAlarm = 8,
    ActionRemoteControl = 9,
    ActionAutomatic = 10,
};

// Analog output k's parameters are these plus k.
constexpr quint16 firstType = 1615;
constexpr quint16 firstSource = 1625;
constexpr quint16 firstScaleMin = 1629;
constexpr quint16 firstScaleMax = 1633;
constexpr quint16 firstValue = 1619;
// Signal types: off, 0-10 V, 4-20 mA. The value is kept in volts (a plain
// number: the output's unit is the milliampere) or in amperes.
constexpr qint64 typeVoltage = 1;
constexpr qint64 typeCurrent = 2;
constexpr float fullVoltage = 10.0f;
constexpr float lowCurrent = 0.004f;
constexpr float fullCurrent = 0.020f;
constexpr quint8 physicNumber = 0;
constexpr quint8 physicCurrent = 9;

// The station's state and what it reads.
constexpr quint16 paramState = 13;
constexpr quint16 paramOperatingMode = 15;
constexpr quint16 paramScadaProtocol = 578;
constexpr quint16 paramLastStopReason = 535;
constexpr quint16 paramConditionFlag = 633;
constexpr quint16 paramInputFilter = 713;
constexpr quint16 paramIgbtTemperature = 10246;
constexpr qint64 stateStopped = 0;
constexpr qint64 stateStarting = 2;
constexpr qint64 stateRunning = 3;
constexpr qint64 stateBlocked = 6;
constexpr qint64 flagRestartWait = 2;
// Stops that are no alarm: by the operator and by remote control.
constexpr qint64 stopByOperator = 1;
constexpr qint64 stopByRemote = 28;
// The IGBT temperature from which the cooling relay closes, °C.
constexpr float igbtHot = 60.0f;

} // namespace

StationOutputs::StationOutputs(ParameterTable &parameters)
    : m_parameters(parameters)
{ }

void StationOutputs::tick(float seconds)
{
    for (int index = 0; index < relayCount; ++index)
        tickRelay(index, seconds);
    for (int index = 0; index < analogCount; ++index)
        updateAnalog(index);
}

bool StationOutputs::isAnalogSource(quint16 id)
{
    // True for ids 1625 to 1628 only.
    return id >= firstSource && id < firstSource + analogCount;
}

void StationOutputs::followAnalogSources()
{
    for (int index = 0; index < analogCount; ++index) {
        const qint64 source = integer(quint16(firstSource + index));
        const ParameterTable::Parameter *measured
            = source > 0 && source <= 0xFFFF ? m_parameters.find(quint16(source)) : nullptr;
        const quint8 physic = measured ? measured->physic : physicNumber;
        m_parameters.setPhysic(quint16(firstScaleMin + index), physic);
        m_parameters.setPhysic(quint16(firstScaleMax + index), physic);
    }
}

void StationOutputs::tickRelay(int index, float seconds)
{
    Relay &relay = m_relays[std::size_t(index)];
    const RelaySettings settings = relaySettings(index);
    const bool holds = conditionHolds(index);
    // heldFor drops to zero the moment the condition fails, so the delay needs an unbroken run of
    // ticks.
    relay.heldFor = holds ? relay.heldFor + seconds : 0.0f;
    relay.closedFor = relay.closed ? relay.closedFor + seconds : 0.0f;
    // Example with delay 3 and one-second ticks: heldFor reaches 1, 2, then 3, and the relay
    // closes on the third tick. Once closed, it stays closed while the condition holds, and after
    // that until closedFor reaches the hold time.
    const bool closed = relay.closed ? holds || relay.closedFor < m_parameters.value(settings.hold)
                                     : holds && relay.heldFor >= m_parameters.value(settings.delay);
    if (closed == relay.closed)
        return;
    relay.closed = closed;
    // Restarted on every change, so the hold time counts from the moment of closing.
    relay.closedFor = 0.0f;
    qInfo("Relay output %d %s", index + 1, closed ? "closed" : "opened");
}

bool StationOutputs::conditionHolds(int index) const
{
    const RelaySettings settings = relaySettings(index);
    const qint64 state = integer(paramState);
    const bool turning = state == stateStarting || state == stateRunning;
    // Only the low 16 bits choose the case; ActionNone and any unknown code leave the relay open.
    switch (integer(settings.action) & 0xFFFF) {
    case ActionStopped:
        return state == stateStopped || state == stateBlocked;
    case ActionRunning:
        return turning;
    case ActionRestartWait:
        return integer(paramConditionFlag) == flagRestartWait;
    case ActionBlocked:
        return state == stateBlocked;
    case ActionIgbtHot:
        return m_parameters.value(paramIgbtTemperature) >= igbtHot;
    case ActionInputFilter:
        return turning && integer(paramInputFilter) != 0;
    case ActionReady:
        return state == stateStopped && integer(paramConditionFlag) == 0;
    case ActionAlarm:
        // The reason comes from the relay's own reason parameter; 0 accepts any protection stop.
        return !turning && stoppedByAlarm(integer(settings.reason));
    case ActionRemoteControl:
        return integer(paramScadaProtocol) != 0;
    case ActionAutomatic:
        return integer(paramOperatingMode) != 0;
    default:
        return false;
    }
}

// The last stop was a protection's with that reason (0: any protection's).
bool StationOutputs::stoppedByAlarm(qint64 reason) const
{
    const qint64 stop = integer(paramLastStopReason);
    // A stop reason of 0 means no stop is recorded.
    const bool alarm = stop != 0 && stop != stopByOperator && stop != stopByRemote;
    return alarm && (reason == 0 || reason == stop);
}

void StationOutputs::updateAnalog(int index)
{
    const qint64 type = integer(quint16(firstType + index));
    const qint64 source = integer(quint16(firstSource + index));
    const quint16 value = quint16(firstValue + index);
    // The physic code is set before the checks, so an output that is off or has a bad source still
    // carries its type's quantity while its value is zeroed.
    m_parameters.setPhysic(value, type == typeVoltage ? physicNumber : physicCurrent);
    if ((type != typeVoltage && type != typeCurrent) || source <= 0 || source > 0xFFFF
        || !m_parameters.contains(quint16(source))) {
        m_parameters.setValue(value, 0.0f);
        return;
    }
    const float low = m_parameters.value(quint16(firstScaleMin + index));
    const float high = m_parameters.value(quint16(firstScaleMax + index));
    const float measured = m_parameters.value(quint16(source));
    // Example: scale 0..10 with a measurement of 2.5 gives share 0.25, so 2.5 V, or 0.004 + 0.25 ×
    // 0.016 = 0.008 A. Readings beyond the ends are clamped, and equal ends give share 0, the
    // bottom of the range.
    const float share = high != low ? qBound(0.0f, (measured - low) / (high - low), 1.0f) : 0.0f;
    m_parameters.setValue(
        value, type == typeVoltage ? share * fullVoltage : lowCurrent + share * (fullCurrent - lowCurrent));
}

qint64 StationOutputs::integer(quint16 id) const
{
    // Every enumeration, mode and state read here goes through the word's integer reading rather
    // than value().
    return unTypeData::fromWord(m_parameters.word(id)).toInteger();
}
