#pragma once

#include <QtGlobal>

class ParameterTable;

// The station's output-side measurements with their corrections: the
// drive's current sensors (one gain per phase) and its DC-voltage sensor
// scale every current and voltage the station works out from them, while
// the measurement corrections are on. The station's output and the
// transformer's output are read off the drive's and the motor's values.
class CorrectionModel
{
public:
    static constexpr quint16 paramCorrections = 2085;
    static constexpr quint16 firstCurrentGain = 10164;
    static constexpr quint16 voltageGainParam = 10167;

    // The gain of the current sensor of phase (0 to 2); 1 while the
    // corrections are off.
    static float currentGain(const ParameterTable &parameters, int phase);
    // The gain of the DC-voltage sensor; 1 while the corrections are off.
    static float voltageGain(const ParameterTable &parameters);

    // The station's output currents and voltages from the drive's, and the
    // transformer's output from the motor's (the cable in between carries
    // the same current; its drop is left out).
    static void followOutputs(ParameterTable &parameters);
};
