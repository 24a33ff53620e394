#pragma once

#include <QHash>
#include <QtGlobal>

// A set-point and the value it leaves the factory with.
struct FactorySetting
{
    quint16 id;
    float value;
};

// The words the factory tables write their values in: switches, and times,
// which the station keeps in seconds.
namespace FactoryUnit {
constexpr float no = 0.0f;
constexpr float yes = 1.0f;
constexpr float minutes = 60.0f;
constexpr float hours = 3600.0f;
} // namespace FactoryUnit

// The value of `id` in a table of factory values; false when it has none.
inline bool findFactoryValue(const QHash<quint16, float> &values, quint16 id, float *value)
{
    const auto it = values.constFind(id);
    if (it == values.constEnd())
        return false;
    *value = it.value();
    return true;
}
