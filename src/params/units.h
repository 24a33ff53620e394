#pragma once

#include <QtGlobal>

// Linear conversion between a parameter's own unit and one display unit:
// display = own * coefficient + offset.
struct UnitConversion
{
    float coefficient = 1.0f;
    float offset = 0.0f;

    float toDisplay(float own) const { return own * coefficient + offset; }
    float fromDisplay(float display) const { return (display - offset) / coefficient; }
};

namespace Units {

constexpr int physicCount = 33;
constexpr int unitCount = 9;

// The conversion for a physical quantity and a unit index. A unit index of
// 9 or more is taken as 0; pairs that need no conversion (and unknown
// quantities) give the identity.
UnitConversion conversion(quint8 physic, quint8 unit);

} // namespace Units
