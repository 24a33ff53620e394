/*
 * Works out the transformer ratio and the tap voltages from the parameter table. follow reads the
 * supply code, cable settings and motor rating, computes one conductor's resistance and the
 * recommended tap, copies that into the tap voltage when the selection asks for it, then writes
 * the ratio and the voltage at the tap. Codes outside the tables look up as 0, which stops follow
 * for the supply or makes the cable resistance 0.
 */
#include "transformermodel.h"

#include "parameterdef.h"
#include "parametertable.h"

#include <cmath>

namespace {

constexpr quint16 paramTapSelection = 34;
constexpr quint16 paramCableLength = 35;
constexpr quint16 paramCableCross = 36;
constexpr quint16 paramRecommendedTap = 37;
constexpr quint16 paramTapVoltage = 38;
constexpr quint16 paramSupplyVoltage = 720;
constexpr quint16 paramRatio = 785;
constexpr quint16 paramVoltageAtTap = 808;
constexpr quint16 paramConductorMetal = 1327;
constexpr quint16 paramCrossUnit = 1651;
constexpr quint16 paramMotorVoltage = 10016;
constexpr quint16 paramMotorCurrent = 10017;

// The supply voltages by their code in 720; the last code is a station
// without a step-up transformer, on 380 V.
constexpr float supplyVolts[] = { 380.0f, 400.0f, 415.0f, 440.0f, 480.0f, 380.0f };
constexpr int withoutTransformer = 5;
constexpr int recommendedTap = 1;

// Conductor cross sections in mm2 by their code in 36: the metric sizes,
// and the AWG sizes 8, 6, 4, 2, 1 and 1/0.
constexpr float metricCross[] = { 10.0f, 16.0f, 25.0f, 35.0f, 50.0f, 70.0f };
constexpr float awgCross[] = { 8.37f, 13.3f, 21.15f, 33.6f, 42.4f, 53.5f };
constexpr int awgUnit = 1;

// Resistivity in ohm mm2 / m of copper and of aluminium (code 1 in 1327).
constexpr float copper = 0.0175f;
constexpr float aluminium = 0.028f;

int integerOf(const ParameterTable &parameters, quint16 id)
{
    // The word is decoded through unTypeData and truncated to an int code.
    return int(unTypeData::fromWord(parameters.word(id)).toInteger());
}

template<size_t N> float at(const float (&table)[N], int index)
{
    // An index outside the table gives 0.0f, which callers take as an unknown code.
    return index >= 0 && index < int(N) ? table[index] : 0.0f;
}

} // namespace

bool TransformerModel::isInput(quint16 id)
{
    switch (id) {
    case paramTapSelection:
    case paramCableLength:
    case paramCableCross:
    case paramTapVoltage:
    case paramSupplyVoltage:
    case paramConductorMetal:
    case paramCrossUnit:
    case paramMotorVoltage:
    case paramMotorCurrent:
        return true;
    default:
        return false;
    }
}

float TransformerModel::cableResistance(float lengthMetres, int crossIndex, int crossUnit, int metal)
{
    // Unit 1 is AWG; any other value uses the metric list.
    const float cross = crossUnit == awgUnit ? at(awgCross, crossIndex) : at(metricCross, crossIndex);
    if (cross <= 0.0f)
        return 0.0f;
    // Metal 1 is aluminium, any other copper: 1000 m of copper at 25 mm2 gives 0.0175 × 1000 / 25
    // = 0.7 Ω.
    return (metal == 1 ? aluminium : copper) * lengthMetres / cross;
}

float TransformerModel::recommendedTapVoltage(float motorVolts, float motorAmps, float cableOhms)
{
    // The line voltage drop of a three-phase cable.
    const float drop = std::sqrt(3.0f) * motorAmps * cableOhms;
    return std::ceil((motorVolts + drop) / 10.0f) * 10.0f;
}

void TransformerModel::follow(ParameterTable &parameters)
{
    const int supply = integerOf(parameters, paramSupplyVoltage);
    const float primary = at(supplyVolts, supply);
    // An unknown supply code leaves every output as it was.
    if (primary <= 0.0f)
        return;
    // Without a transformer the cable is ignored and the recommended tap is not updated.
    if (supply == withoutTransformer) {
        parameters.setValue(paramRatio, 1.0f);
        parameters.setValue(paramVoltageAtTap, primary);
        return;
    }
    const float ohms
        = cableResistance(parameters.value(paramCableLength), integerOf(parameters, paramCableCross),
                          integerOf(parameters, paramCrossUnit), integerOf(parameters, paramConductorMetal));
    const float recommended = recommendedTapVoltage(parameters.value(paramMotorVoltage),
                                                    parameters.value(paramMotorCurrent), ohms);
    parameters.setValue(paramRecommendedTap, recommended);
    // Only selection 1 overwrites the tap voltage; any other keeps the hand-set value.
    if (integerOf(parameters, paramTapSelection) == recommendedTap)
        parameters.setValue(paramTapVoltage, recommended);
    const float tap = parameters.value(paramTapVoltage);
    // A 1070 V tap on the 400 V supply gives a ratio of 2.675.
    parameters.setValue(paramRatio, tap / primary);
    parameters.setValue(paramVoltageAtTap, tap);
}
