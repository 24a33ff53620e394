/*
 * Runs two timed state machines, jarring and voltage optimisation, over the shared ParameterTable.
 * Each tick advances jarring and then voltage; both read their settings from the table on every
 * call, so a setting changed while the motor turns takes effect at the next phase check. A state
 * change restarts that machine's phase timer and writes its code to the state parameter, while
 * targetFrequency, rampRate and voltageReduction give the rest of the simulator the current effect
 * of each mode.
 */
#include "modesequencer.h"

#include "parametertable.h"

namespace {

// Parameters of the two modes.
enum : quint16
{
    // IDs of the mode switches, their settings and the two state parameters the panel reads.
    JarringMode = 483,
    JarringF1Frequency = 484,
    JarringF2Frequency = 485,
    JarringCycleCount = 486,
    JarringF1Time = 487,
    JarringF2Time = 488,
    JarringRamp = 727,
    JarringStateId = 873,
    VoltageMode = 494,
    VoltageStep = 495,
    VoltagePeriod = 496,
    VoltageStateId = 961,
};

// The mode value that runs the optimisation once instead of over and over
// ("Однократно").
constexpr float modeOnce = 1.0f;

// One optimisation cycle: wait, lower the voltage a step, wait, raise it back.
constexpr ModeSequencer::VoltageState voltageCycle[]
    = { ModeSequencer::VoltagePause, ModeSequencer::VoltageLowering, ModeSequencer::VoltagePause,
        ModeSequencer::VoltageRaising };
// Four steps, so the step index wraps from 3 to 0.
constexpr int voltageCycleLength = int(sizeof voltageCycle / sizeof voltageCycle[0]);

} // namespace

ModeSequencer::ModeSequencer(ParameterTable &parameters)
    : m_parameters(parameters)
{ }

void ModeSequencer::tick(bool motorTurns)
{
    tickJarring(motorTurns);
    tickVoltage(motorTurns);
}

// F1 and F2 are read from the table on every call; waiting and off pass the set-point through.
float ModeSequencer::targetFrequency(float setPoint) const
{
    switch (m_jarring) {
    case JarringF1:
        return m_parameters.value(JarringF1Frequency);
    case JarringF2:
        return m_parameters.value(JarringF2Frequency);
    default:
        return setPoint;
    }
}

float ModeSequencer::rampRate(float normal) const
{
    // A jarring ramp of 0 or less falls back to the normal rate; example: ramp 10 while at F1
    // gives 10, ramp 0 gives `normal`.
    const float jarringRamp = m_parameters.value(JarringRamp);
    const bool jarring = m_jarring == JarringF1 || m_jarring == JarringF2;
    return jarring && jarringRamp > 0.0f ? jarringRamp : normal;
}

bool ModeSequencer::isOn(quint16 modeId) const
{
    // Any positive mode value counts as on.
    return m_parameters.value(modeId) > 0.0f;
}

bool ModeSequencer::phaseOver(const QElapsedTimer &phase, quint16 secondsId) const
{
    // Seconds become milliseconds: 5.0 gives 5000 ms; a value of 0 or less makes the phase over at
    // once.
    return phase.elapsed() >= qint64(m_parameters.value(secondsId) * 1000.0f);
}

void ModeSequencer::tickJarring(bool motorTurns)
{
    // A stopped motor or a switched-off mode drops the machine to off from any state, so the next
    // turning motor starts again from waiting.
    if (!motorTurns || !isOn(JarringMode)) {
        setJarring(JarringOff);
        return;
    }
    switch (m_jarring) {
    case JarringOff:
        // The first turning tick only enters waiting; the wait is timed from here.
        m_jarringCycles = 0;
        setJarring(JarringWaiting);
        break;
    case JarringWaiting:
        if (m_jarringPhase.elapsed() >= jarringWaitMs)
            setJarring(JarringF1);
        break;
    case JarringF1:
        if (phaseOver(m_jarringPhase, JarringF1Time))
            setJarring(JarringF2);
        break;
    case JarringF2:
        if (phaseOver(m_jarringPhase, JarringF2Time))
            endJarringCycle();
        break;
    }
}

void ModeSequencer::endJarringCycle()
{
    // A series of cycles, a pause at the set-point, then the next series.
    ++m_jarringCycles;
    // A cycle count below 1 is treated as 1; with 3, the first two ends go back to F1 and the
    // third returns to waiting.
    if (m_jarringCycles < qMax(1, int(m_parameters.value(JarringCycleCount)))) {
        setJarring(JarringF1);
        return;
    }
    m_jarringCycles = 0;
    setJarring(JarringWaiting);
}

void ModeSequencer::setJarring(JarringState state)
{
    // Only a real change restarts the phase timer and rewrites the state parameter, so repeated
    // calls with the same state change nothing.
    if (state == m_jarring)
        return;
    m_jarring = state;
    m_jarringPhase.start();
    m_parameters.setValue(JarringStateId, float(state));
}

void ModeSequencer::tickVoltage(bool motorTurns)
{
    if (!motorTurns || !isOn(VoltageMode)) {
        // Off always clears the reduction, so the motor voltage returns to its U/f value.
        m_voltageStep = 0;
        m_voltageReduction = 0.0f;
        setVoltage(VoltageOff);
        return;
    }
    // Off starts a cycle at its first pause; a finished single cycle stays done until the motor
    // stops or the mode is switched off.
    if (m_voltage == VoltageOff)
        setVoltage(voltageCycle[0]);
    else if (m_voltage != VoltageCycleDone && phaseOver(m_voltagePhase, VoltagePeriod))
        nextVoltageStep();
}

void ModeSequencer::nextVoltageStep()
{
    m_voltageStep = (m_voltageStep + 1) % voltageCycleLength;
    // With mode 1 the wrap after raising ends the optimisation; any other positive value starts
    // the next cycle at a pause.
    if (m_voltageStep == 0 && m_parameters.value(VoltageMode) == modeOnce) {
        setVoltage(VoltageCycleDone);
        return;
    }
    const VoltageState state = voltageCycle[m_voltageStep];
    // A pause keeps the reduction it inherits, so the pause after lowering holds the voltage down.
    if (state == VoltageLowering)
        m_voltageReduction = m_parameters.value(VoltageStep);
    else if (state == VoltageRaising)
        m_voltageReduction = 0.0f;
    setVoltage(state);
}

void ModeSequencer::setVoltage(VoltageState state)
{
    if (state == m_voltage)
        return;
    m_voltage = state;
    m_voltagePhase.start();
    m_parameters.setValue(VoltageStateId, float(state));
}
