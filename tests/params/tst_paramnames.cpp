/*
 * Checks how Common::getTextFromId turns a parameter number into its display name. It covers which
 * numbers in 0..65535 get a name, the exact text of a sample of names, and that a value spread
 * over several numbers repeats one name across them. It also checks that unnamed and out-of-range
 * numbers come back as their decimal text, and that the result follows an installed QTranslator
 * and the active Language. namedRanges and namedSet hold the expected named set, which
 * namedNumbers compares with a full scan. StatusTranslator is installed only inside
 * nameIsTranslated and is removed before that slot checks anything, so every other slot sees
 * untranslated names.
 */
#include "common.h"
#include "language.h"

#include <limits>
#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The numbers that have a name, as ranges.
static const char namedRanges[]
    = "1-17, 22-52, 56-65, 68-80, 82-96, 98, 101-108, 110-112, 116-118, 120-127, 131-140, 146-152,"
      "155-157, 161-172, 176-180, 185-187, 190-202, 205-217, 220-232, 235-240, 245-247, 250-262,"
      "265-277, 280-292, 295-307, 310-322, 325-337, 340-352, 355-367, 370-382, 385-390, 395-397,"
      "400-404, 408-410, 413-419, 421-425, 428-434, 438-440, 443-447, 449-476, 478-489, 491-492,"
      "494-507, 509-546, 548-566, 570-575, 578-599, 601-606, 609-632, 634-640, 643-648, 651-659,"
      "661-663, 665-667, 669-680, 682-686, 688-693, 695-700, 702-714, 716-721, 724-729, 731-758, 762,"
      "766, 770-773, 775-783, 785-814, 818-830, 832-849, 851-876, 878-908, 912-928, 930-947, 949-969,"
      "971-974, 976-991, 993-1000, 1003-1020, 1022-1037, 1039-1062, 1065-1066, 1068-1073, 1075-1081,"
      "1084-1089, 1092-1118, 1120-1125, 1127-1139, 1141-1157, 1159-1160, 1162-1180, 1182-1186,"
      "1188-1193, 1195-1200, 1202-1209, 1211-1245, 1247-1250, 1252-1267, 1269-1284, 1286-1301,"
      "1303-1310, 1313-1318, 1320-1324, 1327-1358, 1360-1363, 1365-1368, 1370-1383, 1386-1415, 1417,"
      "1419-1425, 1427-1429, 1431-1437, 1439-1477, 1479-1512, 1514-1517, 1520-1532, 1534-1574,"
      "1576-1647, 1650-1680, 1682-1692, 1694-1728, 1730-1799, 1801-1803, 1805-1821, 1823-1825,"
      "1827-1843, 1845-1847, 1849-1865, 1867-1869, 1871-1887, 1889-1891, 1893-1909, 1911-1913,"
      "1915-1931, 1933-1935, 1937-1953, 1955-1957, 1959-1975, 1977-1979, 1981-1997, 1999-2001,"
      "2003-2019, 2021-2023, 2025-2041, 2043-2045, 2047-2056, 2058-2066, 2068-2072, 2074-2088,"
      "2090-2098, 2100-2111, 2113-2123, 2125-2145, 2147-2151, 2153-2162, 10001-10116, 10118-10128,"
      "10130-10133, 10135-10141, 10143-10154, 10156-10177, 10179-10189, 10191, 10193-10195,"
      "10197-10199, 10201-10213, 10215-10222, 10224, 10226-10234, 10236-10244, 10246-10253,"
      "10255-10256, 10258-10259, 10261-10262, 10264-10265, 10267-10269, 10271-10276, 10278-10304,"
      "10306-10314, 10316-10323, 10325-10331, 10333-10336, 10338-10346, 10348-10357, 10359-10369,"
      "10371-10377, 10379-10383, 10385-10386, 10388-10395, 10397-10403, 10405-10410, 10412-10416,"
      "10418-10429, 10431-10440, 10442-10443, 10445-10448, 10450-10459, 10461-10469, 10471-10481,"
      "10483-10490, 10492-10509, 10511-10520, 10522-10529, 10531-10537, 10539-10545, 10547-10550,"
      "10552-10558, 15001-15036, 15038-15049, 15051-15062, 15064-15084, 15086-15100, 15102-15127,"
      "15129-15133, 15135-15137, 20001-20005, 20007-20012, 20014-20025, 20027-20036, 20038-20041,"
      "20043-20046, 20048-20058";

// Expands namedRanges into a set. Each comma-separated item is trimmed and split on '-'. A lone
// number such as "98" gives a one-element list, so first() and last() are both 98 and it is
// inserted once. "1-17" inserts 1 through 17, which is 17 numbers.
static QSet<int> namedSet()
{
    QSet<int> ids;
    const QStringList items = QString::fromLatin1(namedRanges).split(QLatin1Char(','));
    for (const QString &item : items) {
        const QStringList bounds = item.trimmed().split(QLatin1Char('-'));
        const int first = bounds.first().toInt();
        const int last = bounds.last().toInt();
        for (int id = first; id <= last; ++id)
            ids.insert(id);
    }
    return ids;
}

// Answers "Status" for "Состояние" in the "QObject" context only.
class StatusTranslator : public QTranslator
{
public:
    // Overridden because no translation file is loaded, so the base class would report this
    // translator as empty.
    bool isEmpty() const override { return false; }
    // Returns a null QString for every other text, so the lookup keeps the source text.
    // nameIsTranslated relies on this when it checks that number 1 is unchanged while the
    // translator is installed.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The source text is Cyrillic, so it is compared as UTF-8. Only the "QObject" context
        // matches, so the test only passes if getTextFromId asks for its names in that context.
        if (qstrcmp(context, "QObject") == 0 && QString::fromUtf8(sourceText) == QStringLiteral("Состояние"))
            return QStringLiteral("Status");
        return QString();
    }
};

// QtTest runs the private slots in declaration order, and each _data slot feeds rows to the slot
// of the same name without the suffix.
class TstParamNames : public QObject
{
    Q_OBJECT

private slots:
    void namedNumbers();
    void knownNames_data();
    void knownNames();
    void multiWordValuesShareOneName_data();
    void multiWordValuesShareOneName();
    void numbersWithoutName_data();
    void numbersWithoutName();
    void nameIsTranslated();
    void screenNamesInEveryLanguage_data();
    void screenNamesInEveryLanguage();
    void enumeratedParametersAreNamed();
};

// Scans every 16-bit number and collects those whose text differs from their decimal form; for
// example, 18 yields "18" and is not collected. The sizes are compared first, and then both
// inclusions are checked, so each message names a single offending number.
void TstParamNames::namedNumbers()
{
    const QSet<int> expected = namedSet();
    // Guards namedRanges itself, so a mistyped range fails here rather than in the comparison
    // below.
    QCOMPARE(expected.size(), 2621);

    QSet<int> named;
    for (int id = 0; id <= 0xFFFF; ++id) {
        const QString text = Common::getTextFromId(id);
        // No number may yield empty text, not even an unnamed one.
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(id)));
        if (text != QString::number(id))
            named.insert(id);
    }
    QCOMPARE(named.size(), expected.size());
    for (int id : expected)
        QVERIFY2(named.contains(id), qPrintable(QStringLiteral("%1 has no name").arg(id)));
    for (int id : named)
        QVERIFY2(expected.contains(id), qPrintable(QStringLiteral("%1 should have no name").arg(id)));
}

// Expected names in the default language; no Language object or translator is active while
// knownNames runs.
void TstParamNames::knownNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1 << QStringLiteral("Обороты двиг.");
    QTest::newRow("2") << 2 << QStringLiteral("Ток фазы A");
    QTest::newRow("13") << 13 << QStringLiteral("Состояние");
    QTest::newRow("517") << 517 << QStringLiteral("Номер скважины");
    QTest::newRow("562") << 562 << QStringLiteral("Дата и время");
    QTest::newRow("570") << 570 << QStringLiteral("Язык");
    QTest::newRow("571") << 571 << QStringLiteral("Парольная защита");
    QTest::newRow("572") << 572 << QStringLiteral("Текущий уровень доступа");
    QTest::newRow("573") << 573 << QStringLiteral("Пароль первого уровня");
    QTest::newRow("578") << 578 << QStringLiteral("Протокол");
    QTest::newRow("585") << 585 << QStringLiteral("Давление");
    QTest::newRow("586") << 586 << QStringLiteral("Температура");
    QTest::newRow("594") << 594 << QStringLiteral("Считать архив");
    QTest::newRow("595") << 595 << QStringLiteral("Очистить архив");
    QTest::newRow("685") << 685 << QStringLiteral("Тип ЧРП");
    QTest::newRow("757") << 757 << QStringLiteral("Обновить ПО?");
    QTest::newRow("864") << 864 << QStringLiteral("IP-адрес");
    QTest::newRow("868") << 868 << QStringLiteral("Маска подсети");
    QTest::newRow("1103") << 1103 << QStringLiteral("Ревизия ПО GUI");
    QTest::newRow("1330") << 1330 << QStringLiteral("Нефтяная компания");
    QTest::newRow("1358") << 1358 << QStringLiteral("Адрес NTP сервера");
    QTest::newRow("1367") << 1367 << QStringLiteral("Часовой пояс");
    QTest::newRow("2052") << 2052 << QStringLiteral("Шлюз");
    QTest::newRow("10001") << 10001 << QStringLiteral("Вых. частота");
    QTest::newRow("10015") << 10015 << QStringLiteral("Номинальная мощность ПЭД");
    QTest::newRow("15001") << 15001 << QStringLiteral("Сопр.изоляции");
    QTest::newRow("15002") << 15002 << QStringLiteral("P на приёме");
    // Names the screens' rows used to give themselves
    QTest::newRow("140") << 140 << QStringLiteral("Недогруз: уставка");
    QTest::newRow("1173") << 1173 << QStringLiteral("Активное сопротивление фазы");
    QTest::newRow("1351, once a placeholder") << 1351 << QStringLiteral("Спецалг.: период проверки");
    QTest::newRow("1480") << 1480 << QStringLiteral("Период записи в останове");
    QTest::newRow("10187") << 10187 << QStringLiteral("Пусковое время");
    // Settings of an input, which its screen names without the input
    QTest::newRow("272") << 272 << QStringLiteral("Ан. вх. 1: задержка АПВ");
    QTest::newRow("1239") << 1239 << QStringLiteral("Защита по цифр. вх. 7");
    QTest::newRow("1776") << 1776 << QStringLiteral("Цифр. вх. 15: состояние");
    QTest::newRow("2030") << 2030 << QStringLiteral("Цифр. вх. 24: функция");
}

void TstParamNames::knownNames()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(Common::getTextFromId(id), text);
}

// Each row is a value stored across consecutive numbers; for example, the IP address occupies 864
// to 867, four numbers that share one name.
void TstParamNames::multiWordValuesShareOneName_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("IP address") << 864 << 867;
    QTest::newRow("subnet mask") << 868 << 871;
    QTest::newRow("NTP server") << 1355 << 1358;
    QTest::newRow("gateway") << 2052 << 2055;
    QTest::newRow("well name") << 1661 << 1662;
    QTest::newRow("digital input 1 name") << 2125 << 2126;
    QTest::newRow("digital input 9 name") << 2137 << 2138;
    QTest::newRow("digital input 10 name") << 2139 << 2140;
}

// For the IP address row, 864 must have a real name, 865 to 867 must repeat it, and 863 and 868
// must differ from it. Because subnet mask starts at 868, this also forces adjacent values to
// carry distinct names.
void TstParamNames::multiWordValuesShareOneName()
{
    QFETCH(int, first);
    QFETCH(int, last);
    const QString name = Common::getTextFromId(first);
    QVERIFY(name != QString::number(first));
    for (int id = first + 1; id <= last; ++id)
        QCOMPARE(Common::getTextFromId(id), name);
    QVERIFY(Common::getTextFromId(first - 1) != name);
    QVERIFY(Common::getTextFromId(last + 1) != name);
}

// Rows cover gaps between the named ranges, block markers, numbers above 16 bits, and negative
// numbers. Each must come back as its decimal text, sign included, so -13 must give "-13".
void TstParamNames::numbersWithoutName_data()
{
    QTest::addColumn<int>("id");

    QTest::newRow("block marker 0") << 0;
    QTest::newRow("18") << 18;
    QTest::newRow("21") << 21;
    QTest::newRow("53") << 53;
    QTest::newRow("99") << 99;
    QTest::newRow("633 condition flag") << 633;
    QTest::newRow("2163, after the last station name") << 2163;
    QTest::newRow("block marker 2167") << 2167;
    QTest::newRow("block marker 10000") << 10000;
    QTest::newRow("10117") << 10117;
    QTest::newRow("block marker 10559") << 10559;
    QTest::newRow("15037") << 15037;
    QTest::newRow("block marker 20059") << 20059;
    QTest::newRow("not a parameter") << 30000;
    QTest::newRow("largest number") << 65535;
    // 65549 truncated to 16 bits would be 13, which is named, so this row catches a lookup that
    // narrows its argument.
    QTest::newRow("beyond 16 bits") << 65536 + 13;
    QTest::newRow("negative") << -13;
    // The extremes of int must also print as plain numbers, for example "-2147483648".
    QTest::newRow("lowest int") << std::numeric_limits<int>::min();
    QTest::newRow("highest int") << std::numeric_limits<int>::max();
}

void TstParamNames::numbersWithoutName()
{
    QFETCH(int, id);
    QCOMPARE(Common::getTextFromId(id), QString::number(id));
}

// The translator is removed before any QCOMPARE, because a failing comparison returns from the
// slot and would otherwise leave it installed for later tests. The last check shows that removing
// it takes effect at once, so a translated name is not kept after the translator is gone.
void TstParamNames::nameIsTranslated()
{
    StatusTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = Common::getTextFromId(13);
    const QString untouched = Common::getTextFromId(1);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated, QStringLiteral("Status"));
    QCOMPARE(untouched, QStringLiteral("Обороты двиг."));
    QCOMPARE(Common::getTextFromId(13), QStringLiteral("Состояние"));
}

// Each row names a language code, a number and the exact text expected while that language is
// active.
void TstParamNames::screenNamesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("ru 140") << "ru" << 140 << QStringLiteral("Недогруз: уставка");
    QTest::newRow("en 140") << "en" << 140 << QStringLiteral("Underload: set-point");
    QTest::newRow("es 140") << "es" << 140 << QStringLiteral("Subcarga: consigna");
    QTest::newRow("en 1776") << "en" << 1776 << QStringLiteral("DI 15: state");
    QTest::newRow("es 316") << "es" << 316 << QStringLiteral("EA 4: retardo de disparo");
}

void TstParamNames::screenNamesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(QString, text);
    // The lookup runs while texts is alive, so the expected text depends on the language it was
    // built with.
    const Language texts(language);
    QCOMPARE(Common::getTextFromId(id), text);
}

// A setting offered as a list has a name of its own wherever it shows, never
// its number or a placeholder.
void TstParamNames::enumeratedParametersAreNamed()
{
    // Counts list-valued numbers so that an empty result from hasValueList cannot pass this test
    // with no checks made.
    int enumerated = 0;
    for (int id = 0; id <= 0xFFFF; ++id) {
        // The cast to quint16 is exact because id never goes above 0xFFFF.
        if (!Common::hasValueList(quint16(id)))
            continue;
        ++enumerated;
        const QString name = Common::getTextFromId(id);
        QVERIFY2(name != QString::number(id), qPrintable(QString::number(id)));
        // Rejects names that end in their own number in brackets, for example "...(140)" for
        // number 140.
        QVERIFY2(!name.endsWith(QStringLiteral("(%1)").arg(id)), qPrintable(name));
    }
    QVERIFY(enumerated > 200);
}

// QTEST_GUILESS_MAIN creates the QCoreApplication that installTranslator needs.
QTEST_GUILESS_MAIN(TstParamNames)
#include "tst_paramnames.moc"
