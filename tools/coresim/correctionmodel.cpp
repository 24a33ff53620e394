#include "correctionmodel.h"

#include "parametertable.h"

namespace {

constexpr int phases = 3;

// Each run of three parameters takes its phases from the run it follows.
const struct
{
    quint16 first;
    quint16 source;
} followedPhases[] = {
    { 1144, 10008 }, // station output currents A-C: the drive's U, V, W
    { 1152, 2 }, // transformer output currents: the motor's
    { 1155, 716 }, // transformer output voltages AB-CA: the motor's
};
constexpr quint16 outputVoltageAB = 1147;
constexpr quint16 driveOutputVoltage = 10004;

// A gain that was never set reads as none.
float gainOf(const ParameterTable &parameters, quint16 id)
{
    if (parameters.value(CorrectionModel::paramCorrections) == 0.0f)
        return 1.0f;
    const float gain = parameters.value(id);
    return gain > 0.0f ? gain : 1.0f;
}

} // namespace

float CorrectionModel::currentGain(const ParameterTable &parameters, int phase)
{
    return gainOf(parameters, quint16(firstCurrentGain + phase));
}

float CorrectionModel::voltageGain(const ParameterTable &parameters)
{
    return gainOf(parameters, voltageGainParam);
}

void CorrectionModel::followOutputs(ParameterTable &parameters)
{
    for (const auto &run : followedPhases)
        for (int phase = 0; phase < phases; ++phase)
            parameters.setValue(quint16(run.first + phase), parameters.value(quint16(run.source + phase)));
    // The drive reports one output voltage, the line voltage of all three.
    for (int phase = 0; phase < phases; ++phase)
        parameters.setValue(quint16(outputVoltageAB + phase), parameters.value(driveOutputVoltage));
}
