/*
 * Gathers stateless helpers: a table-driven CRC-16 whose table is computed at compile time, range
 * and percent arithmetic, and the text forms of values and units. getTextValue picks a formatter
 * from the definition's physic code: a date, a time interval split according to unitOut, or a
 * plain number whose decimals come from the mask. getTextUnit dispatches through an array of unit
 * functions indexed by physic; each one maps a unit index to a translated text. The analog-input
 * functions narrow an input's unit to indexes that the general unit functions accept.
 */
#include "common.h"

#include <array>
#include <cmath>
#include <ctime>
#include <QDateTime>
#include <QObject>

namespace {

// Entry i is the CRC of the single byte i processed bit by bit: shift right, and XOR with 0xA001
// whenever the bit shifted out was 1. Entry 0 stays 0.
constexpr std::array<unsigned short, 256> buildCrcTable()
{
    std::array<unsigned short, 256> table {};
    for (unsigned int i = 0; i < 256; ++i) {
        unsigned short crc = static_cast<unsigned short>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<unsigned short>((crc >> 1) ^ 0xA001)
                            : static_cast<unsigned short>(crc >> 1);
        table[i] = crc;
    }
    return table;
}

// Being constexpr, the table is built at compile time, so crc16 needs no setup call.
constexpr std::array<unsigned short, 256> crcTable = buildCrcTable();

QString degreeSign()
{
    return QString(QChar(0x00B0));
}

// Counts the digits after the last point of a mask: "0.00" gives 4 - 1 - 1 = 2, and a mask without
// a point gives 0.
int decimalsOf(const QString &mask)
{
    const int point = mask.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? 0 : mask.size() - point - 1;
}

} // namespace

void Common::sleep(int ms)
{
    struct timespec delay;
    delay.tv_sec = ms / 1000;
    // tv_nsec must stay below one second, so 1500 ms splits into 1 s and 500,000,000 ns.
    delay.tv_nsec = (ms % 1000) * 1000000L;
    nanosleep(&delay, nullptr);
}

unsigned short Common::crc16(const unsigned char *data, unsigned int length, unsigned short start)
{
    unsigned short crc = start;
    for (unsigned int i = 0; i < length; ++i)
        crc = static_cast<unsigned short>(crcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8));
    return crc;
}

bool Common::checkRange(double value, double min, double max, unsigned int discret)
{
    // Scaling by the step makes the 0.5 tolerance equal to half a step. With discret 10 and max 5,
    // a value of 5.04 gives 50.4 and passes, while 5.06 gives 50.6 and fails. With discret 0 both
    // sides are 0, so every value passes.
    const double step = discret;
    return step * value >= step * min - 0.5 && step * value <= step * max + 0.5;
}

unsigned char Common::asciiToHex(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned char>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned char>(c - 'A' + 10);
    return 0;
}

float Common::calcValueToPercent(float value, float min, float max)
{
    // Equal bounds would divide by zero, so 0 is returned; otherwise a value of 25 in 0..50 gives
    // 50.
    if (max == min)
        return 0.0f;
    return (value - min) * 100.0f / (max - min);
}

float Common::calcPercentToValue(float percent, float min, float max)
{
    // The inverse of calcValueToPercent: 50 in 0..50 gives 25. There is no division, so equal
    // bounds simply return min.
    return (max - min) * percent / 100.0f + min;
}

QString Common::getTextValue(unTypeData value, const ParameterDef *def, bool valid, bool maskWidth)
{
    if (!valid)
        return QStringLiteral("---");
    // Physic 1 treats the raw 32-bit value as seconds with unitOut as the form, physic 2 treats it
    // as an interval, and any other code prints a number with the mask's decimals: 3.14159 with
    // mask "0.0" gives "3.1".
    switch (static_cast<quint8>(def->physic)) {
    case 1:
        return getTextDateTime(value.toU32(), def->unitOut);
    case 2:
        return getTextTimeInterval(value.toFloat(), def, maskWidth);
    default:
        return QString::number(value.toFloat(), 'f', decimalsOf(def->mask));
    }
}

QString Common::getTextDateTime(quint32 seconds, quint8 form)
{
    // Zero seconds gives empty text rather than the epoch.
    if (seconds == 0)
        return QString();
    // A zero offset from UTC shows the time as stored, with no local time-zone shift.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, 0);
    switch (form) {
    case 1:
        return time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    case 2:
        return time.toString(QStringLiteral("yy.MM.dd"));
    default:
        return QString::number(seconds);
    }
}

QString Common::getTextTimeInterval(float value, const ParameterDef *def, bool maskWidth)
{
    QString mask = def->mask;
    // Points become colons, so the colon's index in the mask gives the width of the leading field.
    mask.replace(QLatin1Char('.'), QLatin1Char(':'));
    // The value is rounded first; unitOut 3 reads it as milliseconds, and 4 to 8 read it as
    // seconds.
    const long n = lroundf(value);
    const QChar zero(QLatin1Char('0'));
    // Width 0 means no padding in QString::arg; a mask without a colon also gives 0 through qMax.
    const int colonWidth = maskWidth ? qMax(0, mask.indexOf(QLatin1Char(':'))) : 0;
    const int fullWidth = maskWidth ? mask.size() : 0;

    switch (def->unitOut) {
    case 3:
        return QStringLiteral("%1:%2").arg(n / 1000, colonWidth, 10, zero).arg(n % 1000, 3, 10, zero);
    case 4:
        return QStringLiteral("%1").arg(n / 60, fullWidth, 10, zero);
    case 5:
        return QStringLiteral("%1:%2").arg(n / 60, colonWidth, 10, zero).arg(n % 60, 2, 10, zero);
    case 6:
        return QStringLiteral("%1").arg(n / 3600, fullWidth, 10, zero);
    case 7:
        return QStringLiteral("%1:%2").arg(n / 3600, colonWidth, 10, zero).arg((n / 60) % 60, 2, 10, zero);
    case 8:
        // 3725 s gives "1:02:05", or "01:02:05" with maskWidth and mask "00.00.00", whose colon
        // sits at index 2.
        return QStringLiteral("%1:%2:%3")
            .arg(n / 3600, colonWidth, 10, zero)
            .arg((n / 60) % 60, 2, 10, zero)
            .arg(n % 60, 2, 10, zero);
    default:
        // Any other output unit prints the unrounded value as a plain number.
        return QString::number(value, 'f', decimalsOf(def->mask));
    }
}

QString Common::getTextUnit(quint8 physic, quint8 unit)
{
    using UnitText = QString (*)(quint8);
    // Each function's position is its physic code, so reordering the entries changes which unit
    // each code shows.
    static const UnitText byPhysic[] = {
        getTextUnitNumeric,       getTextUnitDateTime,     getTextUnitTime,
        getTextUnitPercent,       getTextUnitLenght,       getTextUnitDensity,
        getTextUnitSpace,         getTextUnitFreq,         getTextUnitVoltage,
        getTextUnitCurrent,       getTextUnitActivePower,  getTextUnitFullPower,
        getTextUnitReactivePower, getTextUnitAnglePower,   getTextUnitRPM,
        getTextUnitTemp,          getTextUnitResistance,   getTextUnitResistCable,
        getTextUnitPressure,      getTextUnitTemperature,  getTextUnitAcceleration,
        getTextUnitSpeed,         getTextUnitViscosity,    getTextUnitFlow,
        getTextUnitPower,         getTextUnitActiveEnergy, getTextUnitReactiveEnergy,
        getTextUnitFullEnergy,    getTextUnitRate,         getTextUnitIndunc,
        getTextUnitCapacity,      getTextUnitEmfSpecific,  getTextUnitPowerMotor,
    };
    // Codes past the end of the array give empty text instead of reading beyond the array.
    if (physic >= std::size(byPhysic))
        return QString();
    return byPhysic[physic](unit);
}

QString Common::getTextUnitNumeric(quint8)
{
    return QString();
}

QString Common::getTextUnitDateTime(quint8 unit)
{
    switch (unit) {
    case 0:
        return QObject::tr("с");
    case 1:
        return QObject::tr("гггг.мм.дд чч:мм:сс");
    case 2:
        return QObject::tr("гг.мм.дд");
    default:
        return QString();
    }
}

QString Common::getTextUnitTime(quint8 unit)
{
    switch (unit) {
    case 0:
        return QObject::tr("с");
    case 1:
        return QObject::tr("мкс");
    case 2:
        return QObject::tr("мс");
    case 3:
        return QObject::tr("сс:мс");
    case 4:
        return QObject::tr("мин");
    case 5:
        return QObject::tr("мм:сс");
    case 6:
        return QObject::tr("ч");
    case 7:
        return QObject::tr("чч:мм");
    case 8:
        return QObject::tr("чч:мм:сс");
    default:
        return QString();
    }
}

QString Common::getTextUnitPercent(quint8)
{
    return QObject::tr("%");
}

// Any index other than 1 and 2 takes the default branch here, whereas the date-time and time
// functions return empty text for unlisted indexes.
QString Common::getTextUnitLenght(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("мл");
    case 2:
        return QObject::tr("фут");
    default:
        return QObject::tr("м");
    }
}

QString Common::getTextUnitDensity(quint8)
{
    return QObject::tr("кг/м3");
}

QString Common::getTextUnitSpace(quint8)
{
    return QObject::tr("мм2");
}

QString Common::getTextUnitFreq(quint8 unit)
{
    // Unit 1 selects the first text and any other value the second; the other two-way functions in
    // this file follow the same rule.
    return unit == 1 ? QObject::tr("кГц") : QObject::tr("Гц");
}

QString Common::getTextUnitVoltage(quint8 unit)
{
    return unit == 1 ? QObject::tr("кВ") : QObject::tr("В");
}

QString Common::getTextUnitCurrent(quint8 unit)
{
    return unit == 1 ? QObject::tr("мА") : QObject::tr("А");
}

QString Common::getTextUnitActivePower(quint8 unit)
{
    return unit == 1 ? QObject::tr("кВт") : QObject::tr("Вт");
}

QString Common::getTextUnitFullPower(quint8 unit)
{
    return unit == 1 ? QObject::tr("кВА") : QObject::tr("ВА");
}

QString Common::getTextUnitReactivePower(quint8 unit)
{
    return unit == 1 ? QObject::tr("кВАр") : QObject::tr("ВАр");
}

QString Common::getTextUnitAnglePower(quint8)
{
    return degreeSign();
}

QString Common::getTextUnitRPM(quint8)
{
    return QObject::tr("Об/мин");
}

QString Common::getTextUnitTemp(quint8)
{
    return QObject::tr("Гц/с");
}

QString Common::getTextUnitResistance(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("кОм");
    case 2:
        return QObject::tr("МОм");
    case 3:
        return QObject::tr("мОм");
    default:
        return QObject::tr("Ом");
    }
}

QString Common::getTextUnitResistCable(quint8)
{
    return QObject::tr("Ом/км");
}

QString Common::getTextUnitPressure(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("атм");
    case 2:
        return QObject::tr("ат");
    case 3:
        return QObject::tr("бар");
    case 4:
        return QObject::tr("psi");
    case 5:
        return QObject::tr("кПа");
    default:
        return QObject::tr("МПа");
    }
}

QString Common::getTextUnitTemperature(quint8 unit)
{
    return unit == 1 ? QObject::tr("%1F").arg(degreeSign()) : QObject::tr("%1C").arg(degreeSign());
}

QString Common::getTextUnitAcceleration(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("м/с2");
    case 2:
        return QObject::tr("мм/с2");
    default:
        return QObject::tr("g");
    }
}

QString Common::getTextUnitSpeed(quint8 unit)
{
    return unit == 1 ? QObject::tr("мм/с") : QObject::tr("м/с");
}

QString Common::getTextUnitViscosity(quint8)
{
    return QObject::tr("МПа/с");
}

QString Common::getTextUnitFlow(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("м3/ч");
    case 2:
        return QObject::tr("барр/сут");
    case 3:
        return QObject::tr("барр/ч");
    default:
        return QObject::tr("м3/сут");
    }
}

QString Common::getTextUnitPower(quint8 unit)
{
    // Power and motor power share one set of texts.
    return getTextUnitPowerMotor(unit);
}

QString Common::getTextUnitActiveEnergy(quint8)
{
    return QObject::tr("кВт·ч");
}

QString Common::getTextUnitReactiveEnergy(quint8)
{
    return QObject::tr("кВАр·ч");
}

QString Common::getTextUnitFullEnergy(quint8)
{
    return QObject::tr("кВ·А·ч");
}

QString Common::getTextUnitRate(quint8)
{
    return QObject::tr("Н·м");
}

QString Common::getTextUnitIndunc(quint8 unit)
{
    return unit == 1 ? QObject::tr("мкГн") : QObject::tr("мГн");
}

QString Common::getTextUnitCapacity(quint8)
{
    return QObject::tr("мкФ");
}

QString Common::getTextUnitEmfSpecific(quint8)
{
    return QObject::tr("В/Об/мин");
}

QString Common::getTextUnitPowerMotor(quint8 unit)
{
    switch (unit) {
    case 1:
        return QObject::tr("кВт");
    case 2:
        return QObject::tr("Л.С.");
    default:
        return QObject::tr("Вт");
    }
}

QString Common::getTextUnitCableCross(quint8 unit)
{
    return unit == 1 ? QObject::tr("AWG") : QObject::tr("мм2");
}

QString Common::getTextAiUnitPressure(quint8 unit)
{
    // Unit 2 has its own text here; 1, 3, 4 and 5 reuse getTextUnitPressure, and 0 or any unlisted
    // index gets that function's default.
    switch (unit) {
    case 2:
        return QObject::tr("кг/см2");
    case 1:
    case 3:
    case 4:
    case 5:
        return getTextUnitPressure(unit);
    default:
        return getTextUnitPressure(0);
    }
}

QString Common::getTextAiUnitTemp(quint8 unit)
{
    // Any unit other than 1 is mapped to 0 before the call.
    return getTextUnitTemperature(unit == 1 ? 1 : 0);
}

QString Common::getTextAiUnitVibrAcceler(quint8 unit)
{
    // Indexes other than 1 and 2 become 0, which selects the default text.
    return getTextUnitAcceleration(unit == 1 || unit == 2 ? unit : 0);
}

QString Common::getTextAiUnitVibrSpeed(quint8 unit)
{
    // Any nonzero unit selects text 1.
    return getTextUnitSpeed(unit != 0 ? 1 : 0);
}

QString Common::getTextAiUnitResistIsol(quint8)
{
    // Insulation resistance, frequency and current inputs ignore the unit and always show one
    // fixed text.
    return getTextUnitResistance(1);
}

QString Common::getTextAiUnitFreq(quint8)
{
    return getTextUnitFreq(0);
}

QString Common::getTextAiUnitConsumption(quint8 unit)
{
    return getTextUnitFlow(unit);
}

QString Common::getTextAiUnitCurrent(quint8)
{
    return getTextUnitCurrent(0);
}

QString Common::getTextAiParamUnits(unsigned short kind, int unit)
{
    // A kind above 255 becomes 0, which getTextAiUnit answers with empty text. The unit keeps only
    // its low byte, so 257 acts as 1.
    return getTextAiUnit(kind > 0xFF ? 0 : static_cast<unsigned char>(kind),
                         static_cast<unsigned char>(unit));
}

QString Common::getTextAiUnit(unsigned char kind, unsigned char unit)
{
    // Kinds 9 to 11 share the pressure units of kind 1; unlisted kinds give empty text.
    switch (kind) {
    case 1:
    case 9:
    case 10:
    case 11:
        return getTextAiUnitPressure(unit);
    case 2:
        return getTextAiUnitTemp(unit);
    case 3:
        return getTextAiUnitVibrAcceler(unit);
    case 4:
        return getTextAiUnitVibrSpeed(unit);
    case 5:
        return getTextAiUnitResistIsol(unit);
    case 6:
        return getTextAiUnitConsumption(unit);
    case 7:
        return getTextAiUnitFreq(unit);
    case 8:
        return getTextAiUnitCurrent(unit);
    default:
        return QString();
    }
}
