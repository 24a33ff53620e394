/*
 * Runs the Common helpers through data tables. They cover value and unit texts formatted from a
 * ParameterDef, range checks with half a step of tolerance, CRC-16 chaining, hex digit parsing,
 * percent scaling and analog input unit texts. Each _data slot lists rows that its matching slot
 * reads through QFETCH, so a new case needs only a new row.
 */
#include "common.h"

#include <QtTest>

class TstCommon : public QObject
{
    Q_OBJECT

private slots:
    void textValue_data();
    void textValue();
    void checkRange_data();
    void checkRange();
    void crc16();
    void asciiToHex();
    void percentScaling();
    void unitTexts_data();
    void unitTexts();
    void analogInputUnits_data();
    void analogInputUnits();
};

// Sets only physic, unitOut and mask; every other field keeps the default that ParameterDef's
// construction gives it.
static ParameterDef *makeDef(ParameterDef &def, quint8 physic, quint8 unitOut, const QString &mask)
{
    def.physic = physic;
    def.unitOut = unitOut;
    def.mask = mask;
    return &def;
}

void TstCommon::textValue_data()
{
    QTest::addColumn<int>("physic");
    QTest::addColumn<int>("unitOut");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("maskWidth");
    QTest::addColumn<QString>("text");

    // getTextValue takes a raw word, so f turns a float into its bit pattern and the row's physic
    // decides how the word is read.
    auto f = [](float value) { return unTypeData::fromFloat(value).toU32(); };

    // In both invalid rows the text is ---, whatever the word or form.
    QTest::newRow("invalid") << 0 << 0 << "999.99" << f(1.5f) << false << false << "---";
    QTest::newRow("invalid date") << 1 << 1 << "" << 1000u << false << false << "---";
    // The mask's digits after the point set the decimals: 999.99 gives two, so 12.3456 rounds to
    // 12.35.
    QTest::newRow("mask decimals round") << 0 << 0 << "999.99" << f(12.3456f) << true << false << "12.35";
    QTest::newRow("empty mask") << 9 << 0 << "" << f(12.3456f) << true << false << "12";
    // A mask with no point, whether empty or not numeric, gives no decimals.
    QTest::newRow("enumeration mask") << 0 << 0 << "TE9T" << f(12.3456f) << true << false << "12";
    // Only digits after the last point count: 99.99.999 gives three, so 1.0 prints as 1.000.
    QTest::newRow("last point counts") << 0 << 0 << "99.99.999" << f(1.0f) << true << false << "1.000";
    // A date word of 0 prints as empty text.
    QTest::newRow("date word 0") << 1 << 1 << "" << 0u << true << false << "";
    QTest::newRow("date full") << 1 << 1 << "" << 1773326096u << true << false << "2026.03.12 14:34:56";
    QTest::newRow("date only") << 1 << 2 << "" << 1773326096u << true << false << "26.03.12";
    QTest::newRow("date as seconds") << 1 << 0 << "" << 1773326096u << true << false << "1773326096";
    // Words above the signed int range still print unsigned: 0xFFFFFFF0 is 4294967280.
    QTest::newRow("date beyond int range") << 1 << 0 << "" << 0xFFFFFFF0u << true << false << "4294967280";
    // The s:ms form reads the word as milliseconds, so 61005 becomes 61 s and 5 ms; the other time
    // forms below take seconds.
    QTest::newRow("s:ms") << 2 << 3 << "99.999" << f(61005) << true << false << "61:005";
    // 600 s is 10 min; with maskWidth the minutes are padded to the mask's three digits, giving
    // 010.
    QTest::newRow("min") << 2 << 4 << "999" << f(600) << true << false << "10";
    QTest::newRow("min mask width") << 2 << 4 << "999" << f(600) << true << true << "010";
    // 125 s is 2 min 5 s, padded to 02:05.
    QTest::newRow("min:s") << 2 << 5 << "99.99" << f(125) << true << true << "02:05";
    // 7300 s is 2 h with the remaining 100 s dropped.
    QTest::newRow("h") << 2 << 6 << "99" << f(7300) << true << false << "2";
    // 3725 s is 1 h 2 min 5 s; the h:min form shows 1:02.
    QTest::newRow("h:min") << 2 << 7 << "99.99" << f(3725) << true << false << "1:02";
    QTest::newRow("h:min:s") << 2 << 8 << "99.99.99" << f(3725) << true << false << "1:02:05";
    QTest::newRow("h:min:s mask width") << 2 << 8 << "99.99.99" << f(3725) << true << true << "01:02:05";
    // 3724.6 rounds to 3725 before it is split, so the seconds read 05, not 04.
    QTest::newRow("time rounds") << 2 << 8 << "99.99.99" << f(3724.6f) << true << false << "1:02:05";
    // A time value in form 0 falls back to the mask's number format: 12.34 with one decimal.
    QTest::newRow("time other form") << 2 << 0 << "999.9" << f(12.34f) << true << false << "12.3";
}

void TstCommon::textValue()
{
    QFETCH(int, physic);
    QFETCH(int, unitOut);
    QFETCH(QString, mask);
    QFETCH(quint32, word);
    QFETCH(bool, valid);
    QFETCH(bool, maskWidth);
    QFETCH(QString, text);

    ParameterDef def;
    makeDef(def, quint8(physic), quint8(unitOut), mask);
    QCOMPARE(Common::getTextValue(unTypeData::fromWord(word), &def, valid, maskWidth), text);
}

void TstCommon::checkRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<uint>("discret");
    QTest::addColumn<bool>("inRange");

    // With discret 10 the step is 0.1, and the limits widen by half a step, 0.05: 10.04 passes and
    // 10.06 fails. With discret 1 the margin is 0.5.
    QTest::newRow("half step above max") << 10.04 << 0.0 << 10.0 << 10u << true;
    QTest::newRow("beyond half step") << 10.06 << 0.0 << 10.0 << 10u << false;
    QTest::newRow("half step below min") << -0.04 << 0.0 << 10.0 << 10u << true;
    QTest::newRow("below min") << -0.06 << 0.0 << 10.0 << 10u << false;
    QTest::newRow("integer step") << 10.4 << 0.0 << 10.0 << 1u << true;
    QTest::newRow("integer step beyond") << 10.6 << 0.0 << 10.0 << 1u << false;
}

void TstCommon::checkRange()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(uint, discret);
    QFETCH(bool, inRange);
    QCOMPARE(Common::checkRange(value, min, max, discret), inRange);
}

void TstCommon::crc16()
{
    const unsigned char abc[] = { 'a', 'b', 'c' };
    QCOMPARE(Common::crc16(abc, 3, 0xFFFF), static_cast<unsigned short>(0x5749));

    // Continued block by block it equals the CRC over the whole buffer.
    const unsigned short first = Common::crc16(abc, 1, 0xFFFF);
    QCOMPARE(Common::crc16(abc + 1, 2, first), static_cast<unsigned short>(0x5749));

    // The Modbus request 01 03 00 00 00 0A carries the CRC bytes C5 CD.
    const unsigned char request[] = { 0x01, 0x03, 0x00, 0x00, 0x00, 0x0A };
    QCOMPARE(Common::crc16(request, 6, 0xFFFF), static_cast<unsigned short>(0xCDC5));
    // A zero length returns the seed unchanged.
    QCOMPARE(Common::crc16(abc, 0, 0x1234), static_cast<unsigned short>(0x1234));
}

void TstCommon::asciiToHex()
{
    // Only digits and upper-case A–F are decoded. Lower case, other letters, space and 0xFF all
    // give 0, the same result as the digit 0.
    const QByteArray digits("0123456789ABCDEF");
    for (int i = 0; i < digits.size(); ++i)
        QCOMPARE(int(Common::asciiToHex(static_cast<unsigned char>(digits[i]))), i);
    for (unsigned char other : QByteArray("afG \xff"))
        QCOMPARE(int(Common::asciiToHex(other)), 0);
}

void TstCommon::percentScaling()
{
    // A range of zero width gives 0 instead of dividing by zero; 30 in 20..70 is (30 − 20) / 50 =
    // 20 %, and calcPercentToValue turns it back.
    QCOMPARE(Common::calcValueToPercent(5, 5, 5), 0.0f);
    QCOMPARE(Common::calcValueToPercent(30, 20, 70), 20.0f);
    QCOMPARE(Common::calcPercentToValue(20, 20, 70), 30.0f);
    // A round trip over a range crossing zero returns the starting value.
    QCOMPARE(Common::calcPercentToValue(Common::calcValueToPercent(-3, -10, 10), -10, 10), -3.0f);
}

void TstCommon::unitTexts_data()
{
    QTest::addColumn<int>("physic");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");

    // The degree sign is built from its code point, so the expected text does not depend on the
    // source file's encoding.
    const QString degree(QChar(0x00B0));
    QTest::newRow("number") << 0 << 3 << "";
    QTest::newRow("date seconds") << 1 << 0 << "с";
    QTest::newRow("date full") << 1 << 1 << "гггг.мм.дд чч:мм:сс";
    // A date or time form outside the known list gives empty text, while length, frequency and
    // pressure fall back to a base unit.
    QTest::newRow("date other") << 1 << 3 << "";
    QTest::newRow("time h:min:s") << 2 << 8 << "чч:мм:сс";
    QTest::newRow("time beyond forms") << 2 << 9 << "";
    QTest::newRow("length other") << 4 << 7 << "м";
    QTest::newRow("length feet") << 4 << 2 << "фут";
    QTest::newRow("kHz") << 7 << 1 << "кГц";
    QTest::newRow("Hz other") << 7 << 5 << "Гц";
    QTest::newRow("mA") << 9 << 1 << "мА";
    QTest::newRow("angle") << 13 << 0 << degree;
    QTest::newRow("MOhm") << 16 << 2 << "МОм";
    QTest::newRow("psi") << 18 << 4 << "psi";
    QTest::newRow("MPa other") << 18 << 6 << "МПа";
    QTest::newRow("Fahrenheit") << 19 << 1 << degree + "F";
    QTest::newRow("Celsius") << 19 << 0 << degree + "C";
    QTest::newRow("g") << 20 << 0 << "g";
    QTest::newRow("barrel per day") << 23 << 2 << "барр/сут";
    QTest::newRow("power hp") << 24 << 2 << "Л.С.";
    QTest::newRow("kWh") << 25 << 0 << "кВт·ч";
    QTest::newRow("uH") << 29 << 1 << "мкГн";
    QTest::newRow("motor kW") << 32 << 1 << "кВт";
    QTest::newRow("motor W") << 32 << 0 << "Вт";
    // A quantity code beyond the known ones gives empty text.
    QTest::newRow("unknown quantity") << 33 << 0 << "";
}

void TstCommon::unitTexts()
{
    QFETCH(int, physic);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(Common::getTextUnit(quint8(physic), quint8(unit)), text);
}

void TstCommon::analogInputUnits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");

    const QString degree(QChar(0x00B0));
    QTest::newRow("none") << 0 << 1 << "";
    QTest::newRow("pressure kg/cm2") << 1 << 2 << "кг/см2";
    QTest::newRow("pressure bar") << 1 << 3 << "бар";
    // Units outside a kind's list fall back: MPa for pressure, °C for temperature, g for
    // acceleration.
    QTest::newRow("pressure other") << 1 << 7 << "МПа";
    QTest::newRow("line pressure") << 11 << 5 << "кПа";
    QTest::newRow("temperature F") << 2 << 1 << degree + "F";
    QTest::newRow("temperature other") << 2 << 4 << degree + "C";
    QTest::newRow("acceleration mm/s2") << 3 << 2 << "мм/с2";
    QTest::newRow("acceleration other") << 3 << 3 << "g";
    QTest::newRow("vibration speed") << 4 << 7 << "мм/с";
    QTest::newRow("insulation") << 5 << 0 << "кОм";
    QTest::newRow("flow") << 6 << 1 << "м3/ч";
    QTest::newRow("frequency") << 7 << 1 << "Гц";
    QTest::newRow("current") << 8 << 1 << "А";
    QTest::newRow("unknown kind") << 12 << 0 << "";
}

void TstCommon::analogInputUnits()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(Common::getTextAiUnit(static_cast<unsigned char>(kind), static_cast<unsigned char>(unit)), text);
    // Both lookups have to agree; the second takes the kind as unsigned short and the unit as int.
    QCOMPARE(Common::getTextAiParamUnits(static_cast<unsigned short>(kind), unit), text);
}

QTEST_GUILESS_MAIN(TstCommon)
#include "tst_common.moc"
