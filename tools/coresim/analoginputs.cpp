#include "analoginputs.h"

namespace {

// Per input the parameters step by these strides from those of input 1.
constexpr quint16 firstQuantity = 822, quantityStride = 4;
constexpr quint16 firstValue = 838;
constexpr quint16 firstMinimum = 275, protectionStride = 15;

// Physical quantity codes of the panel's units.
constexpr quint8 physicPressure = 18;
constexpr quint8 physicTemperature = 19;
constexpr quint8 physicAcceleration = 20;
constexpr quint8 physicFlow = 23;

} // namespace

int AnalogInputs::inputOfQuantity(quint16 id)
{
    for (int input = 0; input < count; ++input)
        if (quantityParam(input) == id)
            return input;
    return -1;
}

quint16 AnalogInputs::quantityParam(int input)
{
    return quint16(firstQuantity + quantityStride * input);
}

QVector<quint16> AnalogInputs::scaledParams(int input)
{
    return { quint16(firstValue + input), quint16(firstMinimum + protectionStride * input) };
}

quint8 AnalogInputs::physicOf(qint64 quantity)
{
    switch (quantity) {
    case 1: // intake pressure, then wellhead, annulus and line pressure
    case 9:
    case 10:
    case 11:
        return physicPressure;
    case 2:
        return physicTemperature;
    case 3:
        return physicAcceleration;
    case 6:
        return physicFlow;
    default:
        return 0;
    }
}
