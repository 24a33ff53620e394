#include "setpointminimums.h"

#include <QHash>

namespace {

// The bounds are kept low: they only shut out values that turn a protection
// into a trip on a healthy station or into one that can never trip, and
// mode settings with which the mode does nothing at all. Where an operator
// might still want a value, however unusual, it stays allowed.
//
// A ramp's resolution is 0.01 Hz/s and a frequency's 0.01 Hz; one hertz is
// below any frequency a submersible motor is driven at.
constexpr float lowestFrequency = 1.0f;
constexpr float lowestRamp = 0.01f;
constexpr float lowestFrequencyStep = 0.01f;

const struct
{
    quint16 id;
    float value;
} minimums[] = {
    // Supply: an overvoltage below the nominal voltage trips on a healthy
    // grid; an undervoltage below half of it is no supply at all.
    { 50, 100.0f }, // overvoltage trip, % of nominal
    { 65, 50.0f }, // undervoltage trip, % of nominal
    // Unbalance at 0 % trips on the first reading: no three phases are equal.
    { 80, 1.0f }, // supply voltage unbalance, %
    { 95, 1.0f }, // supply current unbalance, %
    { 170, 1.0f }, // motor current unbalance, %
    // Motor current in percent of the rated current. A motor chosen loosely
    // for its pump may be protected well below its rating, not at no current.
    { 125, 50.0f }, // overload trip
    { 2077, 50.0f }, // overload second set-point
    { 155, 50.0f }, // motor current limit trip
    // Underload in percent of the rated load: at 0 % it never trips.
    { 140, 10.0f }, // underload trip
    { 2078, 10.0f }, // underload second set-point
    // At 0 the station may never start.
    { 395, 1.0f }, // maximum number of starts
    // Insulation: a trip at 0 ohm never comes; 1 kOhm is a dead short for
    // the monitor already. A correction factor of 0 reads every cable as
    // shorted.
    { 245, 1000.0f }, // insulation trip, ohm
    { 514, 0.1f }, // insulation correction factor

    // Frequencies the motor is driven at by a mode.
    { 456, lowestFrequency }, // frequency alternation F1
    { 460, lowestFrequency }, // frequency alternation F2
    { 484, lowestFrequency }, // jarring F1
    { 485, lowestFrequency }, // jarring F2
    { 500, lowestFrequency }, // gas pumping F1
    { 501, lowestFrequency }, // gas pumping F2
    { 465, lowestFrequency }, // soft frequency change target
    { 2080, lowestFrequency }, // soft frequency change start
    { 690, lowestFrequency }, // maintenance maximum frequency
    { 675, lowestFrequency }, // jogging frequency
    { 787, lowestFrequency }, // jogging frequency (own drive)
    { 682, lowestFrequency }, // swing start frequency
    { 793, lowestFrequency }, // swing start frequency (own drive)
    { 798, lowestFrequency }, // swing start final frequency (own drive)
    { 1331, lowestFrequency }, // high torque start frequency
    { 1034, lowestFrequency }, // flying start search frequency
    { 10098, lowestFrequency }, // flying start frequency (drive)
    { 1397, lowestFrequency }, // auto-adaptation start frequency
    { 1398, lowestFrequency }, // auto-adaptation end frequency
    // Ramps, Hz/s: at 0 the frequency never gets where the mode sends it.
    { 458, lowestRamp }, // frequency alternation ramp to F1
    { 459, lowestRamp }, // frequency alternation ramp to F2
    { 506, lowestRamp }, // current limit frequency reduction
    { 727, lowestRamp }, // jarring ramp
    { 1115, lowestRamp }, // gas pumping ramp
    { 1423, lowestRamp }, // swing start ramp up
    { 1424, lowestRamp }, // swing start ramp down
    { 797, lowestRamp }, // swing start ramp (own drive)
    { 1334, lowestRamp }, // high torque start ramp
    { 10137, lowestRamp }, // flying start ramp (drive)
    { 10264, lowestRamp }, // flying start search speed (drive)
    // Steps of a regulating mode: at 0 it regulates nothing.
    { 481, lowestFrequencyStep }, // maintenance frequency step
    { 1718, lowestFrequencyStep }, // gas pumping frequency drop
    { 495, 0.1f }, // voltage optimisation step, %
    // Voltage optimisation works between these limits, in percent of the
    // U/f voltage: below half of it the motor stalls under load.
    { 497, 50.0f },
    { 498, 50.0f },
    // The current the current limit mode holds to, A.
    { 504, 1.0f },
    // Without a pulse, a swing or a cycle the mode does nothing.
    { 486, 1.0f }, // jarring cycle count
    { 678, 1.0f }, // jogging pulse count
    { 790, 1.0f }, // jogging pulse count (own drive)
    { 683, 1.0f }, // swing start swing count
    { 796, 1.0f }, // swing start swing count (own drive)
};

} // namespace

bool SetPointMinimums::find(quint16 id, float *minimum)
{
    static const QHash<quint16, float> values = [] {
        QHash<quint16, float> values;
        for (const auto &entry : minimums)
            values.insert(entry.id, entry.value);
        return values;
    }();
    const auto it = values.constFind(id);
    if (it == values.constEnd())
        return false;
    *minimum = it.value();
    return true;
}
