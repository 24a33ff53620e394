#include "units.h"

#include <array>

namespace Units {
namespace {

using Table = std::array<std::array<UnitConversion, unitCount>, physicCount>;

constexpr Table buildTable()
{
    Table table {};
    for (auto &row : table)
        for (auto &entry : row)
            entry = UnitConversion { 1.0f, 0.0f };

    auto set = [&table](int physic, int unit, float coefficient, float offset = 0.0f) {
        table[physic][unit] = UnitConversion { coefficient, offset };
    };
    // Time interval: µs, ms, s:ms, min, h, h:min (min:s and h:min:s keep seconds).
    set(2, 1, 1000000.0f);
    set(2, 2, 1000.0f);
    set(2, 3, 1000.0f);
    set(2, 4, 0.0166667f);
    set(2, 6, 0.000277778f);
    set(2, 7, 0.0166667f);
    set(7, 1, 0.001f); // kHz
    set(8, 1, 0.001f); // kV
    set(9, 1, 1000.0f); // mA
    set(10, 1, 0.001f); // kW
    set(11, 1, 0.001f); // kVA
    set(12, 1, 0.001f); // kvar
    set(15, 1, 3600.0f);
    set(16, 1, 0.001f); // kΩ
    set(16, 2, 0.000001f); // MΩ
    set(16, 3, 1000.0f); // mΩ
    // Pressure from MPa: atm, at, bar, psi, kPa.
    set(18, 1, 9.8692f);
    set(18, 2, 10.197f);
    set(18, 3, 10.0f);
    set(18, 4, 145.04f);
    set(18, 5, 1000.0f);
    set(19, 1, 1.8f, 32.0f); // °F
    set(20, 1, 9.80665f); // m/s2
    set(20, 2, 9806.65f); // mm/s2
    set(21, 1, 1000.0f); // mm/s
    // Flow from m3/day: m3/h, barrel/day, barrel/h.
    set(23, 1, 0.0417f);
    set(23, 2, 6.28978f);
    set(23, 3, 0.262083f);
    for (int physic : { 24, 32 }) {
        set(physic, 1, 0.001f); // kW
        set(physic, 2, 0.00135962f); // hp
    }
    set(29, 1, 1000.0f); // µH
    return table;
}

constexpr Table table = buildTable();

} // namespace

UnitConversion conversion(quint8 physic, quint8 unit)
{
    if (physic >= physicCount)
        return UnitConversion {};
    return table[physic][unit < unitCount ? unit : 0];
}

} // namespace Units
