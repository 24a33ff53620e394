#pragma once

#include "rowcondition.h"

// The drive the station controls, as the drive screens tell drives and
// motors apart: the drive type (685: 0 none, 1 and 3 the drives whose
// controller the station programs itself, 2 the drive that tunes itself by
// auto-adaptation) and the motor type (low word of 782).
namespace VsdDrive {

constexpr quint16 paramType = 685;
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramAccessLevel = 572;

constexpr qint64 typeNone = 0;
constexpr qint64 typeVelmora = 1;
constexpr qint64 typeDanfoss = 2;
constexpr qint64 typeZididu = 3;

constexpr auto isVelmora = RowValue::is<typeVelmora>;
constexpr auto isDanfoss = RowValue::is<typeDanfoss>;
constexpr auto isZididu = RowValue::is<typeZididu>;
// The drives whose controller settings the station keeps itself.
constexpr auto isOwnController = RowValue::isOneOf<typeVelmora, typeZididu>;
constexpr auto inductionMotor = RowValue::lowWordIs<0>;
constexpr auto permanentMagnetMotor = RowValue::lowWordIs<1>;

} // namespace VsdDrive
