#pragma once

#include <functional>
#include <QList>
#include <QVector>

// A condition on one parameter under which a row or a menu entry is shown:
// a pure function of that parameter's value, so tables of rows and entries
// can be checked without a window.
struct RowCondition
{
    quint16 param;
    bool (*holds)(qint64 value);
};

using RowConditions = QVector<RowCondition>;
// Reads a parameter's value as an integer.
using ParamReader = std::function<qint64(quint16)>;

// Every condition holds for the values that read gives.
inline bool allConditionsHold(const RowConditions &conditions, const ParamReader &read)
{
    for (const RowCondition &condition : conditions)
        if (!condition.holds(read(condition.param)))
            return false;
    return true;
}

// The parameters that conditions read, each once, appended to params.
inline void appendConditionParams(const RowConditions &conditions, QList<quint16> &params)
{
    for (const RowCondition &condition : conditions)
        if (!params.contains(condition.param))
            params.append(condition.param);
}

// Tests of a condition's value, for the tables.
namespace RowValue {
inline bool nonZero(qint64 value)
{
    return value != 0;
}
inline bool zero(qint64 value)
{
    return value == 0;
}
template<qint64 Expected> bool is(qint64 value)
{
    return value == Expected;
}
template<qint64 Excluded> bool isNot(qint64 value)
{
    return value != Excluded;
}
template<qint64 Least> bool atLeast(qint64 value)
{
    return value >= Least;
}
template<qint64 Greatest> bool atMost(qint64 value)
{
    return value <= Greatest;
}
template<qint64... Values> bool isOneOf(qint64 value)
{
    return ((value == Values) || ...);
}
template<qint64... Values> bool isNoneOf(qint64 value)
{
    return ((value != Values) && ...);
}
// A parameter packing two numbers in one value (the motor type in the low
// 16 bits of 782).
template<qint64 Expected> bool lowWordIs(qint64 value)
{
    return (value & 0xFFFF) == Expected;
}
} // namespace RowValue
