#include "bypass.h"

#include "parameterdef.h"
#include "parametertable.h"

namespace {

constexpr quint16 paramStationState = 13;
constexpr qint64 stateStarting = 2;
constexpr qint64 stateRunning = 3;
constexpr qint64 commandGiven = 1;

} // namespace

BypassSync::BypassSync(ParameterTable &parameters)
    : m_parameters(parameters)
{ }

void BypassSync::command(quint16 id)
{
    if (unTypeData::fromWord(m_parameters.word(id)).toInteger() != commandGiven)
        return;
    // A command given while another runs ends the other where it stands.
    if (m_command != 0 && m_command != id)
        m_parameters.setValue(m_command, 0.0f);
    m_command = id;
    m_steps = stepsTo(id);
    m_stepFor = stepSeconds;
    qInfo("Bypass: %s", id == paramDirectSync ? "synchronising with the mains" : "changing over");
}

void BypassSync::tick(float seconds)
{
    if (m_command == 0)
        return;
    // Whoever writes the command meanwhile cancels the steps left.
    if (unTypeData::fromWord(m_parameters.word(m_command)).toInteger() != commandGiven) {
        m_command = 0;
        return;
    }
    m_stepFor += seconds;
    if (m_stepFor < stepSeconds)
        return;
    m_stepFor = 0.0f;
    m_parameters.setValue(paramState, float(m_steps.takeFirst()));
    if (!m_steps.isEmpty())
        return;
    qInfo("Bypass: state %d reached", int(m_parameters.value(paramState)));
    m_parameters.setValue(m_command, 0.0f);
    m_command = 0;
}

// A stopped motor has nothing to hand over. On the mains the change-over
// takes the motor back to the drive; on the drive it goes to the mains.
QVector<BypassSync::State> BypassSync::stepsTo(quint16 command) const
{
    if (!motorTurns())
        return { DriveNotReady };
    const bool onMains = unTypeData::fromWord(m_parameters.word(paramState)).toInteger() == Normal;
    if (command == paramTransition && onMains)
        return { SyncOff, Rotation, VoltageSettling, DriveMode };
    return { BaseFrequency, BaseVoltage, PhaseOrder, Normal };
}

bool BypassSync::motorTurns() const
{
    const qint64 state = unTypeData::fromWord(m_parameters.word(paramStationState)).toInteger();
    return state == stateStarting || state == stateRunning;
}
