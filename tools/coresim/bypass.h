#pragma once

#include <QtGlobal>
#include <QVector>

class ParameterTable;

// The bypass contactors of a drive of type 3: on the operator's command the
// drive brings the turning motor to the mains' frequency, voltage and phase
// order and hands it over (10504 = 1), or takes it back from the mains
// (10505 = 1). The state word 10507 goes through the steps, a step at a
// time, and the command reads back 0 once the last one is reached.
class BypassSync
{
public:
    // The states of 10507.
    enum State : quint8
    {
        NotSynchronised = 0,
        Normal = 1,
        DriveMode = 2,
        BaseFrequency = 3,
        SyncOff = 4,
        Rotation = 5,
        PhaseOrder = 6,
        VoltageSettling = 7,
        DriveNotReady = 8,
        BaseVoltage = 9,
    };

    static constexpr quint16 paramDirectSync = 10504;
    static constexpr quint16 paramTransition = 10505;
    static constexpr quint16 paramState = 10507;
    // How long each step takes.
    static constexpr float stepSeconds = 0.5f;

    explicit BypassSync(ParameterTable &parameters);

    static bool isCommand(quint16 id) { return id == paramDirectSync || id == paramTransition; }
    // The command id was written: 1 starts its steps; any other value
    // (10504 = 5 sets the drive to start direct) is kept as it is.
    void command(quint16 id);
    void tick(float seconds);

private:
    QVector<State> stepsTo(quint16 command) const;
    bool motorTurns() const;

    ParameterTable &m_parameters;
    quint16 m_command = 0;
    QVector<State> m_steps;
    float m_stepFor = 0.0f;
};
