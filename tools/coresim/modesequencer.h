#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

class ParameterTable;

// Runs the technological modes that move while the motor turns: jarring
// switches the output frequency between F1 and F2, and voltage optimisation
// takes the motor voltage down a step and back. Each reports its state to
// the panel in a parameter of its own.
class ModeSequencer
{
public:
    // The state codes the panel turns into texts:
    //   873 jarring:              0 "Откл" (off), 1 "Ожидание" (waiting),
    //                             2 "Частота F1", 3 "Частота F2"
    //   961 voltage optimisation: 0 "Откл" (off), 1 "Пауза" (pause),
    //                             2 "Понижение U" (lowering), 3 "Повышение U"
    //                             (raising), 4 "1 цикл" (its single cycle done)
    enum JarringState : quint8
    {
        JarringOff = 0,
        JarringWaiting = 1,
        JarringF1 = 2,
        JarringF2 = 3
    };
    enum VoltageState : quint8
    {
        VoltageOff = 0,
        VoltagePause = 1,
        VoltageLowering = 2,
        VoltageRaising = 3,
        VoltageCycleDone = 4
    };

    // The motor settles at its set-point before the first jarring cycle and
    // between series of cycles.
    static constexpr int jarringWaitMs = 2000;

    explicit ModeSequencer(ParameterTable &parameters);

    // Advances every mode; `motorTurns` while the station starts or runs.
    void tick(bool motorTurns);
    // The frequency the drive heads for: a jarring frequency while jarring,
    // else `setPoint`.
    float targetFrequency(float setPoint) const;
    // Hz per second of the ramp to the target: jarring has its own.
    float rampRate(float normal) const;
    // How far the optimisation holds the motor voltage below its U/f value,
    // in percent.
    float voltageReduction() const { return m_voltageReduction; }

private:
    void tickJarring(bool motorTurns);
    void endJarringCycle();
    void setJarring(JarringState state);
    void tickVoltage(bool motorTurns);
    void nextVoltageStep();
    void setVoltage(VoltageState state);
    // Whether the time in parameter `secondsId` has passed since `phase` began.
    bool phaseOver(const QElapsedTimer &phase, quint16 secondsId) const;
    bool isOn(quint16 modeId) const;

    ParameterTable &m_parameters;
    JarringState m_jarring = JarringOff;
    int m_jarringCycles = 0;
    QElapsedTimer m_jarringPhase;
    VoltageState m_voltage = VoltageOff;
    // Place in the optimisation cycle: pause, lowering, pause, raising.
    int m_voltageStep = 0;
    QElapsedTimer m_voltagePhase;
    float m_voltageReduction = 0.0f;
};
