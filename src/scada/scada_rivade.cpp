#include "scada_rivade.h"

#include "parameters.h"

#include <algorithm>
#include <iterator>

namespace {

// clang-format off
// The protections behind the trip-action registers 780..813.
const ScadaRiVade::TripAction tripActions[] = {
    { 780, 43, 0, true }, // Overvoltage
    { 781, 58, 0, true }, // Undervoltage
    { 782, 73, 0, true }, // Supply voltage unbalance
    { 783, 88, 0, true }, // Supply current unbalance
    { 784, 103, 0, false }, // Phase rotation
    { 785, 1476, 0, true }, // Supply power-off
    { 786, 118, 0, true }, // Motor overload
    { 787, 133, 0, true }, // Motor underload
    { 788, 148, 0, true }, // Motor current limit
    { 789, 163, 0, true }, // Motor current unbalance
    { 790, 178, 0, false }, // Turbine rotation
    { 791, 193, 0, true }, // PM motor out of sync
    { 792, 223, 0, true }, // Motor temperature
    { 793, 238, 0, true }, // Insulation resistance
    { 794, 253, 0, true }, // Motor vibration
    { 795, 208, 0, true }, // Pump intake pressure
    { 796, 936, 0, true }, // Pump discharge pressure
    { 797, 918, 0, true }, // Minimum flow
    { 798, 2056, 0, true }, // Intake temperature
    { 799, 2088, 0, true }, // Downhole sensor link loss
    { 800, 268, 277, true }, // Analog input 1
    { 801, 283, 292, true }, // Analog input 2
    { 802, 298, 307, true }, // Analog input 3
    { 803, 313, 322, true }, // Analog input 4
    { 804, 328, 0, true }, // Digital input 1
    { 805, 343, 0, true }, // Digital input 2
    { 806, 358, 0, true }, // Digital input 3
    { 807, 373, 0, true }, // Digital input 4
    { 808, 388, 0, false }, // Number of starts
    { 809, 402, 0, false }, // Station door
    { 810, 417, 0, true }, // Drive hardware protections
    { 811, 778, 0, false }, // Drive link loss
    { 812, 967, 0, true }, // Filter overheat
    { 813, 1560, 0, true }, // Radiator overheat
};
// clang-format on

// Registers computed from the store.
constexpr unsigned short regRunStatus = 412;
constexpr unsigned short regTripCode = 413;
constexpr unsigned short regLastStopTime = 2079;
constexpr unsigned short regLastStartTime = 2082;
constexpr unsigned short regClock = 2207;

constexpr quint16 paramState = 13;
constexpr quint16 paramLastStartTime = 532;
constexpr quint16 paramLastStopTime = 534;
constexpr quint16 paramLastStopReason = 535;
constexpr quint16 paramClock = 562;

// The controller's protection modes.
enum ProtectionMode
{
    ModeOff = 0,
    ModeBlock = 1,
    ModeRestart = 2,
    ModeOn = 3,
};

// The controller's analog-input protection actions.
enum AiAction
{
    AiWarning = 0,
    AiStop = 1,
};

// Run status by station state (13): stopped, braking, starting, running,
// trip delay (still running), waiting for a restart, blocked.
enum RunStatus : quint8
{
    RunStopped = 0,
    RunRunning = 1,
    RunStarting = 2,
    RunStopping = 3,
    RunWaitingRestart = 4,
    RunLockedOut = 5,
};
constexpr RunStatus runStatusOfState[]
    = { RunStopped, RunStopping, RunStarting, RunRunning, RunRunning, RunWaitingRestart, RunLockedOut };

// The protocol's trip codes (register 413) for the controller's stop
// reasons (535).
enum TripCause : quint8
{
    CauseNone = 0,
    CauseOperator = 1,
    CauseRemote = 2,
    CauseOverload = 3,
    CauseUnderload = 4,
    CauseOvervoltage = 5,
    CauseUndervoltage = 6,
    CauseVoltageUnbalance = 7,
    CauseCurrentUnbalance = 8,
    CauseInsulation = 9,
    CauseMotorTemperature = 10,
    CauseIntakePressure = 11,
    CauseVibration = 12,
    CauseDrive = 13,
    CausePowerLoss = 14,
    CausePhaseRotation = 15,
    CauseDigitalInput = 16,
    CauseAnalogInput = 17,
    CauseProgram = 18,
    CauseOther = 255,
};

struct ReasonRange
{
    quint16 first;
    quint16 last;
    TripCause code;
};

// Reasons outside every range are CauseOther.
constexpr ReasonRange tripCauses[] = {
    { 0, 0, CauseNone },
    { 1, 1, CauseOperator },
    { 2, 2, CauseInsulation },
    { 3, 3, CauseUnderload },
    { 4, 4, CauseOverload },
    { 5, 5, CauseUndervoltage },
    { 6, 6, CauseOvervoltage },
    { 13, 13, CauseIntakePressure },
    { 14, 14, CauseMotorTemperature },
    { 16, 16, CauseVibration },
    { 20, 20, CauseCurrentUnbalance },
    { 21, 21, CauseVoltageUnbalance },
    { 24, 24, CauseProgram },
    { 26, 27, CauseAnalogInput },
    { 28, 28, CauseRemote },
    { 30, 30, CausePowerLoss },
    { 41, 42, CauseAnalogInput },
    { 59, 62, CauseDigitalInput },
    { 100, 103, CauseAnalogInput },
    { 106, 106, CauseDrive },
    { 107, 110, CauseDigitalInput },
    { 111, 111, CauseDrive },
    { 112, 112, CauseCurrentUnbalance },
    { 113, 113, CauseDrive },
    { 119, 119, CausePhaseRotation },
    { 120, 127, CauseDigitalInput },
    { 130, 153, CauseDigitalInput },
    { 155, 155, CauseIntakePressure },
    // The drive's own alarms.
    { 1001, 3999, CauseDrive },
};

RunStatus runStatus(qint64 state)
{
    const bool known = state >= 0 && state < qint64(std::size(runStatusOfState));
    return known ? runStatusOfState[state] : RunStopped;
}

TripCause tripCause(qint64 reason)
{
    for (const ReasonRange &range : tripCauses) {
        if (reason >= range.first && reason <= range.last)
            return range.code;
    }
    return CauseOther;
}

const ScadaRiVade::TripAction *tripActionAt(unsigned short address)
{
    const auto *end = std::end(tripActions);
    const auto *found
        = std::find_if(std::begin(tripActions), end,
                       [address](const ScadaRiVade::TripAction &trip) { return trip.address == address; });
    return found == end ? nullptr : found;
}

} // namespace

ScadaRiVade::ScadaRiVade(Parameters *parameters, SpiDriver *link, QObject *parent)
    : Scada(parameters, link, parent)
{ }

void ScadaRiVade::calcParams()
{
    setValue(regRunStatus, float(runStatus(params()->getInteger(paramState))));
    setValue(regTripCode, float(tripCause(params()->getInteger(paramLastStopReason))));
    for (const TripAction &trip : tripActions)
        setValue(trip.address, float(getCodeTripAction(trip)));
    setDateTime(regLastStopTime, paramLastStopTime);
    setDateTime(regLastStartTime, paramLastStartTime);
    setDateTime(regClock, paramClock);
}

void ScadaRiVade::setDateTime(unsigned short address, quint16 id)
{
    const std::array<quint16, 3> words = dateTimeWords(params()->getU32(id));
    for (int i = 0; i < 3; ++i)
        setValue(quint16(address + i), words[i]);
}

int ScadaRiVade::setNewValue(ScadaParameter *row)
{
    if (row->id > 0)
        return storeParameter(row);
    const TripAction *trip = tripActionAt(row->address);
    if (!trip)
        return 1;
    return setCodeTripAction(*trip, int(row->value));
}

int ScadaRiVade::setCodeTripAction(const TripAction &trip, int code)
{
    ProtectionMode mode;
    switch (code) {
    case TripOff:
        // The action of a protection that is off does not matter.
        return writeParam(trip.modeId, int(ModeOff));
    case TripAlarmOnly:
        // Only the analog inputs can warn without stopping the motor.
        if (trip.actionId == 0)
            return 1;
        mode = ModeOn;
        break;
    case Trip:
        mode = ModeBlock;
        break;
    case TripRestart:
        if (!trip.restart)
            return 1;
        mode = ModeRestart;
        break;
    default:
        return 1;
    }
    if (trip.actionId != 0)
        writeParam(trip.actionId, getCodeAIAction(code));
    return writeParam(trip.modeId, int(mode));
}

int ScadaRiVade::getCodeTripAction(const TripAction &trip) const
{
    const qint64 mode = params()->getInteger(trip.modeId);
    if (mode == ModeOff)
        return TripOff;
    if (trip.actionId != 0 && params()->getInteger(trip.actionId) == AiWarning)
        return TripAlarmOnly;
    return mode == ModeRestart ? TripRestart : Trip;
}

int ScadaRiVade::getCodeAIAction(int code)
{
    return code == TripAlarmOnly ? AiWarning : AiStop;
}
