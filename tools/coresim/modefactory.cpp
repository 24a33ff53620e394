#include "modefactory.h"

#include <QHash>

namespace {

using namespace FactoryUnit;

// Frequencies in Hz, ramps in Hz/s, voltages and torques in percent of the
// motor's rating, currents in A, resistances in ohm, unless a comment says
// otherwise.
//
// The station's factory motor is a 1000 V, 45 A, 50 Hz submersible motor on a
// centrifugal pump, so a start mode works between a few hertz and the
// mains frequency, and the technological modes keep the pump between 35 and
// 55 Hz, where its head-flow curve is usable.
QVector<ModeFactory::Mode> buildModes()
{
    return {
        // Jogging: short pulses of high torque to free a pump stuck with sand
        // or scale, then the normal start.
        { "jogging",
          673,
          { { 675, 25.0f }, // jogging frequency
            { 676, 2.0f }, // jogging pulse time
            { 677, 3.0f }, // jogging pause time: lets the shaft settle back
            { 679, 20.0f }, // jogging voltage boost
            { 678, 5.0f }, // jogging pulse count
            { 1370, 150.0f }, // jogging torque
            { 787, 25.0f }, // jogging frequency (own drive)
            { 788, 2.0f }, // jogging pulse time (own drive)
            { 789, 3.0f }, // jogging pause time (own drive)
            { 790, 5.0f }, // jogging pulse count (own drive)
            { 791, 20.0f }, // jogging torque boost (own drive)
            { 792, 0.0f } } }, // jogging direction change (own drive): never reverses
        // Swing start: the shaft is rocked back and forth with a growing
        // amplitude until it turns freely.
        { "swing start",
          680,
          { { 682, 10.0f }, // swing start frequency
            { 1419, 2.0f }, // swing start frequency step: amplitude growth per swing
            { 1425, 4.0f }, // swing start period
            { 1423, 20.0f }, // swing start ramp up
            { 1424, 20.0f }, // swing start ramp down
            { 684, 30.0f }, // swing start amplitude
            { 683, 5.0f }, // swing start swing count
            { 793, 10.0f }, // swing start frequency (own drive)
            { 794, 30.0f }, // swing start amplitude (own drive)
            { 795, 4.0f }, // swing start period (own drive)
            { 796, 5.0f }, // swing start swing count (own drive)
            { 797, 20.0f }, // swing start ramp (own drive)
            { 798, 30.0f } } }, // swing start final frequency (own drive): then the normal ramp
        // Auto-tuning measures the motor at standstill: a motor coupled to
        // its pump down the well cannot run the rotating test. The measured
        // values (1464-1469) are results and start empty.
        { "auto-tuning",
          1447,
          { { 10105, 5.0f }, // auto-tuning: test frequency
            { 10106, 50.0f }, // auto-tuning: test current, percent of rated
            { 10541, no }, // auto-tuning: rotating test
            { 1440, 5.0f }, // auto-tuning test frequency
            { 1442, 20.0f }, // auto-tuning test current
            { 1441, 100.0f }, // auto-tuning test voltage, V
            { 1443, 10.0f }, // auto-tuning test time
            { 1470, 1.0f }, // auto-tuning speed loop gain
            { 1471, 0.1f }, // auto-tuning speed loop integral time
            { 1472, 1.0f } } }, // auto-tuning current loop gain
        // Flying start: a pump turned backwards by the falling fluid column
        // after a stop is caught by a frequency search from the top down
        // instead of being braked against.
        { "flying start",
          691,
          { { 1034, 50.0f }, // flying start search frequency
            { 1035, 10.0f }, // flying start search current
            { 1036, 2.0f }, // flying start search time
            { 1037, 10.0f }, // flying start voltage
            { 10264, 10.0f }, // flying start: search speed (drive type 3)
            { 10098, 50.0f }, // flying start: start frequency
            { 10137, 5.0f }, // flying start: ramp
            { 10495, 10.0f }, // flying start: detection threshold
            { 10096, 10.0f }, // flying start: voltage
            { 10062, 2.0f }, // flying start: search time
            { 10061, 30.0f }, // flying start: current set-point
            { 1214, 10.0f } } }, // turbine rotation check time before start
        // Start with synchronisation: the drive brings the motor to the mains
        // frequency and hands it over to the bypass contactor.
        { "start with synchronisation",
          1020,
          { { 1022, 50.0f }, // synchronisation frequency
            { 1023, 5.0f } } }, // synchronisation time
        // Resonance skipping: the ramp crosses a band where the string of
        // tubing resonates quickly and never stays in it.
        { "resonance frequency skipping",
          1012,
          { { 1014, 38.0f }, // resonance band lower frequency
            { 1015, 42.0f }, // resonance band upper frequency
            { 1016, 5.0f } } }, // resonance band ramp
        // Direct and soft start have no settings of their own.
        { "direct start", 1057, {} },
        { "soft start", 1122, {} },
        // High torque start: a voltage boost at low frequency breaks a
        // heavy-fluid or waxed pump loose.
        { "high torque start",
          1336,
          { { 1331, 10.0f }, // high torque start frequency
            { 1332, 20.0f }, // high torque start voltage boost
            { 1333, 5.0f }, // high torque start boost time
            { 1334, 1.0f }, // high torque start ramp
            { 1335, 150.0f }, // high torque start current limit, percent of rated
            { 1479, 30.0f } } }, // high torque start duration
        // Auto-adaptation fits the vector control to the step-up
        // transformer and cable by a current test over a frequency range.
        { "auto-adaptation",
          783,
          { { 1218, 0.0f }, // auto-adaptation method
            { 1396, yes }, // auto-adaptation result check
            { 1397, 10.0f }, // auto-adaptation start frequency
            { 1398, 50.0f }, // auto-adaptation end frequency
            { 1399, 10.0f }, // auto-adaptation test current
            { 1400, 60.0f }, // auto-adaptation test time
            { 1401, 5.0f }, // auto-adaptation resistance limit
            { 1219, 0.01f }, // auto-adaptation resistance step
            { 1474, 0.0f } } }, // auto-adaptation type
        // Periodic operation for a well that gives less than the pump takes:
        // pump the annulus down, then let it fill again.
        { "periodic operation",
          447,
          { { 449, 2 * hours }, // periodic mode run time
            { 450, 1 * hours }, // periodic mode pause time
            { 878, 5 * minutes } } }, // guaranteed start time
        // Frequency alternation between two working points.
        { "frequency alternation",
          455,
          { { 456, 45.0f }, // frequency alternation frequency F1
            { 457, 30 * minutes }, // frequency alternation time at F1
            { 458, 0.5f }, // frequency alternation ramp to F1
            { 459, 0.5f }, // frequency alternation ramp to F2
            { 460, 50.0f }, // frequency alternation frequency F2
            { 461, 30 * minutes }, // frequency alternation time at F2
            { 462, 10.0f }, // frequency alternation transition delay
            { 463, 0.0f } } }, // frequency alternation cycle count: 0, without end
        // Soft frequency change brings a new well to its working point
        // slowly, so that the fluid level falls without a gas break-out.
        { "soft frequency change",
          464,
          { { 465, 50.0f }, // soft frequency change target frequency
            { 466, 5.0f / hours }, // soft frequency change ramp: 5 Hz an hour
            { 2082, 10 * minutes }, // soft frequency change step time
            { 2080, 35.0f }, // soft frequency change start frequency
            { 672, 30 * minutes } } }, // soft frequency change hold time
        // Parameter maintenance: the pump intake pressure held by the
        // frequency, between the low-speed limit and 55 Hz.
        { "parameter maintenance",
          474,
          { { 1683, 0.0f }, // maintenance or following: maintenance
            { 475, 1.0f }, // maintained quantity: pressure
            { 476, 0.0f }, // maintenance dependence: direct, more pressure more speed
            { 478, 4.0f }, // maintenance set-point: 4 MPa at the intake
            { 479, 1.0f }, // maintenance proportional gain
            { 480, 60.0f }, // maintenance integral time
            { 481, 0.5f }, // maintenance frequency step
            { 482, 60.0f }, // maintenance control period
            { 690, 55.0f }, // maintenance maximum frequency
            { 1519, 0.0f } } }, // motor current source
        // Jarring shakes a pump loose by switching between two frequencies
        // for a few seconds each, a few times over.
        { "jarring",
          483,
          { { 484, 30.0f }, // jarring frequency F1
            { 727, 10.0f }, // jarring ramp
            { 485, 50.0f }, // jarring frequency F2
            { 487, 5.0f }, // jarring time at F1
            { 488, 5.0f }, // jarring time at F2
            { 486, 3.0f } } }, // jarring cycle count
        // Voltage optimisation looks for the lowest current at the load the
        // pump asks for: a lightly loaded motor is over-fluxed at its U/f
        // voltage.
        { "voltage optimisation",
          494,
          { { 497, 80.0f }, // voltage optimisation lower limit
            { 498, 100.0f }, // voltage optimisation upper limit
            { 495, 2.0f }, // voltage optimisation step
            { 496, 10.0f }, // voltage optimisation period
            { 1134, -1.0f }, // voltage optimisation direction: down first
            { 1132, yes }, // voltage optimisation by current
            { 1133, no }, // voltage optimisation by power
            { 1141, 2.0f }, // voltage optimisation current tolerance
            { 1142, 2.0f }, // voltage optimisation power tolerance
            { 1143, 5.0f }, // voltage optimisation settling time
            { 1623, no }, // voltage optimisation by motor temperature
            { 1624, 120.0f }, // voltage optimisation temperature limit, degrees C
            { 1665, 40.0f }, // voltage optimisation minimum frequency
            { 1682, no } } }, // voltage optimisation at start
        // Gas pumping: when free gas at the intake makes the current fall,
        // the frequency drops to F1 to let the gas through, then returns.
        { "gas pumping",
          499,
          { { 1716, 0.0f }, // gas pumping detection method: by current
            { 1726, no }, // gas pumping by load
            { 1728, 60.0f }, // gas pumping time at F1 (by load)
            { 1121, 30.0f }, // gas pumping current set-point: two thirds of rated
            { 1114, 60.0f }, // gas pumping time at F1
            { 1718, 5.0f }, // gas pumping frequency drop
            { 1115, 1.0f }, // gas pumping ramp
            { 500, 40.0f }, // gas pumping frequency F1
            { 501, 50.0f }, // gas pumping frequency F2
            { 1113, 5 * minutes }, // gas pumping pause time
            { 1727, no }, // gas pumping return to F1
            { 502, 2 * minutes }, // gas pumping time at F2
            { 1712, 25.0f }, // gas pumping current threshold
            { 1713, 40.0f }, // gas pumping load threshold, percent
            { 1714, 30.0f }, // gas pumping detection time
            { 1715, 5.0f } } }, // gas pumping repeat limit
        // Current limit: above a tenth over the rated current the frequency
        // backs off instead of the overload protection tripping.
        { "current limit",
          503,
          { { 504, 50.0f }, // current limit set-point
            { 506, 0.5f } } }, // current limit frequency reduction rate
        // Delayed start: after the supply returns, wells of one pad start
        // one after the other, not all at once.
        { "delayed start", 955, { { 914, 10 * minutes } } }, // delayed start time
    };
}

} // namespace

const QVector<ModeFactory::Mode> &ModeFactory::modes()
{
    static const QVector<Mode> modes = buildModes();
    return modes;
}

bool ModeFactory::factoryValue(quint16 id, float *value)
{
    static const QHash<quint16, float> values = [] {
        QHash<quint16, float> values;
        for (const Mode &mode : modes()) {
            values.insert(mode.modeId, 0.0f);
            for (const Setting &setting : mode.settings)
                values.insert(setting.id, setting.value);
        }
        return values;
    }();
    return findFactoryValue(values, id, value);
}
