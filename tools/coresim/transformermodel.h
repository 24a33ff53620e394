#pragma once

#include <QtGlobal>

class ParameterTable;

// The step-up transformer and the cable as the controller works them out:
// the tap voltage it recommends for the motor's rated voltage and current
// over the cable, the tap chosen (by hand, or the recommended one), and the
// transformer ratio from the supply voltage. A station without a step-up
// transformer runs the motor at the supply voltage.
class TransformerModel
{
public:
    // Whether a change of parameter id changes what the model works out.
    static bool isInput(quint16 id);
    // Works the recommended tap, the tap voltage, the ratio and the voltage
    // at the tap out again from the table's present settings.
    static void follow(ParameterTable &parameters);

    // The recommended tap voltage: the motor's rated voltage plus the drop
    // over the cable at rated current, rounded up to 10 V.
    static float recommendedTapVoltage(float motorVolts, float motorAmps, float cableOhms);
    // The resistance of one conductor of the cable, in ohms; 0 for a cross
    // section the lists do not name.
    static float cableResistance(float lengthMetres, int crossIndex, int crossUnit, int metal);
};
