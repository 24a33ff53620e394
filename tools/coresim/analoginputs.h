#pragma once

#include <QVector>

// The controller reports an analog input's value and its protection's
// set-point in the physical quantity measured on the input, so that the
// panel shows them in the unit its operator chose for that quantity.
class AnalogInputs
{
public:
    static constexpr int count = 4;

    // The input (0 to count - 1) whose measured quantity parameter is id;
    // -1 for any other parameter.
    static int inputOfQuantity(quint16 id);
    static quint16 quantityParam(int input);
    // The parameters given in the input's quantity: its value and its
    // protection's minimum set-point.
    static QVector<quint16> scaledParams(int input);
    // The physical quantity of a measured quantity code; 0 (a bare number)
    // for those the panel keeps no display unit for.
    static quint8 physicOf(qint64 quantity);
};
