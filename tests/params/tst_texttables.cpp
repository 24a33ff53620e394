/*
 * Checks the text tables of Common against a real parameter store. initTestCase fills an in-memory
 * SQLite parameters table with every id the cases read, builds the Parameters store after that so
 * it reports one parameter per row, and hands the store to Common; cleanupTestCase detaches it
 * before destroying it. Before every row, init() sets each of those ids to 0 and then sets 685 and
 * 702 to 1, so each case starts with nothing flagged. Cases that depend on stored values list them
 * in a Values column, push them with feed(), and only then call the Common function under test.
 */
#include "common.h"
#include "parameters.h"

#include <memory>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Parameter values fed into the store before a case: (number, value word).
using Values = QVector<QPair<quint16, quint32>>;
// Registering Values and Entries with the meta-type system is what lets QTest hold them as data
// columns.
Q_DECLARE_METATYPE(Values)
// The (key, text) pairs of a list, in order.
using Entries = QVector<QPair<int, QString>>;
Q_DECLARE_METATYPE(Entries)

namespace {

// Gives the value word the store receives for a float; word(0) is the reset value in init() and
// word(1) raises a flag.
quint32 word(float value)
{
    return unTypeData::fromFloat(value).toU32();
}

// An operator's name as the controller keeps it: UTF-8, little-endian in two
// value words, padded with NUL.
Values packedName(quint16 nameA, quint16 nameB, const QByteArray &name)
{
    // Pads a short name with NUL and cuts a long one to eight bytes, so both words are always
    // filled from exactly eight bytes.
    QByteArray bytes = name.leftJustified(8, '\0', true);
    quint32 words[2] = { 0, 0 };
    for (int i = 0; i < 8; ++i)
        words[i / 4] |= quint32(quint8(bytes.at(i))) << (8 * (i % 4));
    return { { nameA, words[0] }, { nameB, words[1] } };
}

// Builds expected strings from a parameter's own name, so rows that embed a name do not restate
// its text.
QString name(int id)
{
    return Common::getTextFromId(id);
}

// Flattens a PairList into Entries so QCOMPARE checks keys, texts and their order in one
// comparison.
Entries entries(const PairList &list)
{
    Entries result;
    for (int i = 0; i < list.size(); ++i)
        result.append({ list.key(i), list.value(i) });
    return result;
}

// Every code below 4000 that has a text.
template<typename Text> QSet<int> codesWithText(Text text)
{
    // The 4000 limit reaches past the highest drive code the sets expect (3057).
    QSet<int> codes;
    for (int code = 0; code < 4000; ++code)
        if (!text(code).isEmpty())
            codes.insert(code);
    return codes;
}

// Ranges are inclusive, so {1005, 1005} adds one code; overlapping ranges merge because the result
// is a set.
QSet<int> ranges(std::initializer_list<QPair<int, int>> list)
{
    QSet<int> codes;
    for (const auto &range : list)
        for (int code = range.first; code <= range.second; ++code)
            codes.insert(code);
    return codes;
}

} // namespace

// Every slot reads the shared store through Common, so rows depend on init() clearing what the
// previous row fed.
class TstTextTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fixedTexts_data();
    void fixedTexts();
    void timeZone_data();
    void timeZone();
    void reasonRun_data();
    void reasonRun();
    void reasonStop_data();
    void reasonStop();
    void diParameter_data();
    void diParameter();
    void vsdCodesWithText();
    void vsdSecondMakeCarriesItsNumber();
    void errorSlave();
    void protectionListsRunInStep_data();
    void protectionListsRunInStep();
    void prevent_data();
    void prevent();
    void preventWithoutStore();
    void paramMenuTechnolog_data();
    void paramMenuTechnolog();
    void pairLists();
    void valueLists_data();
    void valueLists();
    void everyValueListIsWellFormed();

private:
    // Applies values in list order, so a later entry for the same id overrides an earlier one.
    void feed(const Values &values);

    // Owns the store; Common only gets its raw pointer, so Common is cleared before this is reset.
    std::unique_ptr<Parameters> m_params;
    // Every id inserted into the table; init() resets exactly these, and ids without a row are
    // never touched.
    QList<quint16> m_ids;
};

void TstTextTables::initTestCase()
{
    // The default connection, open for the whole run; the store is built after the table is
    // filled.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery query;
    QVERIFY(query.exec("CREATE TABLE parameters (id INTEGER PRIMARY KEY, access INTEGER, operation INTEGER,"
                       " physic INTEGER, unitOut INTEGER, mask TEXT, discret INTEGER)"));

    // Each prevention flag needs a row, or getTextPrevent would have nothing to read for it.
    const QList<int> preventIds = Common::preventIdsList();
    QSet<int> ids(preventIds.begin(), preventIds.end());
    // Single ids the rows feed directly: drive type and link (685, 702), drive alarm (843),
    // 845-848, 1359 and 2084.
    ids += { 685, 702, 843, 845, 846, 847, 848, 1359, 2084 };
    // Ids 1231-1238, fed as the function of digital inputs 1 to 10 in the rows below.
    for (int id = 1231; id <= 1238; ++id)
        ids.insert(id);
    // Steps of 22 from 1788 give 12 ids, 1788, 1810, ... 2030, fed as the functions of inputs 13
    // to 24.
    for (int id = 1788; id <= 2030; id += 22)
        ids.insert(id);
    // Sixteen ids forming eight name-word pairs, such as 2125/2126, 2131/2132 and 2133/2134.
    for (int id = 2125; id <= 2140; ++id)
        ids.insert(id);
    // Collecting in a set first means an id that is both a prevent id and listed above is inserted
    // once, so the primary key never collides.
    for (int id : ids) {
        QVERIFY(query.exec(QStringLiteral("INSERT INTO parameters VALUES (%1, 1, 1, 0, 0, '', 1)").arg(id)));
        m_ids.append(quint16(id));
    }

    // Expects the store's debug line about its parameter count and keeps it out of the log.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Number of parameters"));
    m_params = std::make_unique<Parameters>();
    // A count equal to the number of rows shows the store read exactly this table.
    QCOMPARE(m_params->count(), ids.size());
    Common::setParameters(m_params.get());
}

// Every case starts from a station with a drive, linked, and nothing else set.
void TstTextTables::init()
{
    // Resetting every id to 0 keeps values fed by one row from leaking into the next.
    for (quint16 id : qAsConst(m_ids))
        m_params->slotParamUpdated(id, word(0), ParamCmd::Value);
    // With the drive type and link set, getTextPrevent returns "" until a row raises something, as
    // the "nothing" row expects.
    feed({ { 685, word(1) }, { 702, word(1) } });
}

void TstTextTables::cleanupTestCase()
{
    // Detach first so Common never holds a pointer to a destroyed store.
    Common::setParameters(nullptr);
    m_params.reset();
}

void TstTextTables::feed(const Values &values)
{
    for (const auto &value : values)
        m_params->slotParamUpdated(value.first, value.second, ParamCmd::Value);
}

// The fallbacks of the code tables and the texts composed from pieces.
void TstTextTables::fixedTexts_data()
{
    // actual is computed here, once, when the data function runs and not after init(), so each row
    // compares a text fixed before any row executes.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // Codes outside a table fall back to a default text: 0, -1 and 7 all read as stop, while 6 has
    // its own text.
    QTest::newRow("condition 0 is stop") << Common::getTextCondition(0) << "СТОП";
    QTest::newRow("condition -1 is stop") << Common::getTextCondition(-1) << "СТОП";
    QTest::newRow("condition 6") << Common::getTextCondition(6) << "Блокировка";
    QTest::newRow("condition 7 is stop") << Common::getTextCondition(7) << "СТОП";
    QTest::newRow("start mode 12") << Common::getTextRgmRun(12) << "Спецалгоритмы РН";
    QTest::newRow("start mode 13") << Common::getTextRgmRun(13) << "Неизвестный тип пуска";
    QTest::newRow("motor type 2") << Common::getTextTypeMtr(2) << "Неизвестный";
    QTest::newRow("motor inductance 0") << Common::getTextMotorInductance(0) << "Индуктивность";
    QTest::newRow("motor inductance 2") << Common::getTextMotorInductance(2) << "Инд. по осям";
    QTest::newRow("metal 1") << Common::getTextTypeMetal(1) << "Алюминий";
    QTest::newRow("metal 2 is copper") << Common::getTextTypeMetal(2) << "Медь";
    QTest::newRow("analog output 0 is off") << Common::getTextTypeAO(0) << "Откл";
    QTest::newRow("analog output 2") << Common::getTextTypeAO(2) << "4 - 20 мА";
    QTest::newRow("analog output 3 is off") << Common::getTextTypeAO(3) << "Откл";
    QTest::newRow("pin type 0") << Common::getTextPinType(0) << "Pmin";
    QTest::newRow("pin type 2") << Common::getTextPinType(2) << "Pmax критическое";
    QTest::newRow("alarm type 0") << Common::getTextAiAlarmType(0) << "min";
    QTest::newRow("alarm type -1") << Common::getTextAiAlarmType(-1) << "max";

    // Some tables give "" past their end: analog kind 12 is one past listParamAI's keys 0-11, and
    // switching frequency 14 is the last code with text.
    QTest::newRow("protection mode 4") << Common::getTextProtMode(4) << "";
    QTest::newRow("analog kind 12") << Common::getTextAiParameter(12) << "";
    QTest::newRow("switching frequency 14") << Common::getTextSwitchingFreqCode(14) << "16,0 кГц";
    QTest::newRow("switching frequency 15") << Common::getTextSwitchingFreqCode(15) << "";

    // Other tables give the code itself as text: axis 0 reads "0" and -2 reads "-2", while only -1
    // is named.
    QTest::newRow("analog input type 4") << Common::getTextTypeAI(4) << "4";
    QTest::newRow("drive type 4") << Common::getTextVsdType(4) << "4";
    QTest::newRow("scada 12") << Common::getTextScadaType(12) << "Универсал 3";
    QTest::newRow("scada 13") << Common::getTextScadaType(13) << "13";
    QTest::newRow("axis -1") << Common::getTextAiAxisZeroShift(-1) << "Минус";
    QTest::newRow("axis 0") << Common::getTextAiAxisZeroShift(0) << "0";
    QTest::newRow("axis -2") << Common::getTextAiAxisZeroShift(-2) << "-2";
    QTest::newRow("drive channel 4") << Common::getTextChanelVsd(4) << "Резервный";
    QTest::newRow("drive channel 7") << Common::getTextChanelVsd(7) << "Can";
    QTest::newRow("drive channel 5") << Common::getTextChanelVsd(5) << "5";

    // Configurations 1-5 share the pattern "Профиль n", 6 has a name of its own and 7 falls back
    // to the number.
    QTest::newRow("configuration 0") << Common::getTextConfiguration(0) << "Основной";
    QTest::newRow("configuration 1") << Common::getTextConfiguration(1) << "Профиль 1";
    QTest::newRow("configuration 5") << Common::getTextConfiguration(5) << "Профиль 5";
    QTest::newRow("configuration 6") << Common::getTextConfiguration(6) << "Zazuvivi";
    QTest::newRow("configuration 7") << Common::getTextConfiguration(7) << "7";
    QTest::newRow("backlight 7") << Common::getTextBacklight(7) << "70";
    // Sensor system 26 returns "" rather than its number, unlike the tables above.
    QTest::newRow("sensor system 3") << Common::getTextDhsType(3) << "Борец СПТ-1";
    QTest::newRow("sensor system 5") << Common::getTextDhsType(5) << "Электон ТМСН-3";
    QTest::newRow("sensor system 15") << Common::getTextDhsType(15) << "Борец СПТ-2";
    QTest::newRow("sensor system 20") << Common::getTextDhsType(20) << "Zididu";
    QTest::newRow("sensor system 25") << Common::getTextDhsType(25) << "PICv3";
    QTest::newRow("sensor system 26") << Common::getTextDhsType(26) << "";
}

void TstTextTables::fixedTexts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TstTextTables::timeZone_data()
{
    // Only whole hours are shown: 19800 s is 5.5 h and prints "+05", and -1800 s truncates to 0 h
    // but keeps the minus sign, giving "UTC-00:00".
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("-3 h") << -10800 << "UTC-03:00";
    QTest::newRow("+5.5 h keeps whole hours") << 19800 << "UTC+05:00";
    QTest::newRow("zero") << 0 << "UTC+00:00";
    QTest::newRow("half an hour west") << -1800 << "UTC-00:00";
    QTest::newRow("-12 h") << -43200 << "UTC-12:00";
    QTest::newRow("+14 h") << 50400 << "UTC+14:00";
}

void TstTextTables::timeZone()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(Common::getTextTimeZone(seconds), expected);
}

void TstTextTables::reasonRun_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // Restart codes prefix the reason with "АПВ по защите: "; 22 has no reason name and shows the
    // number, while 24 and 157 lie outside every table and give "".
    QTest::newRow("none") << 0 << "";
    QTest::newRow("operator") << 1 << "Оператор";
    QTest::newRow("restart after underload") << 5 << "АПВ по защите: Недогруз двигателя";
    QTest::newRow("restart without a name") << 22 << "АПВ по защите: 22";
    QTest::newRow("restart after power off") << 23 << "АПВ по защите: Отключение питания сети";
    QTest::newRow("not listed below restarts") << 24 << "";
    QTest::newRow("digital input 1") << 108 << "Цифр. вх. 1";
    QTest::newRow("restart after digital input 1") << 112 << "АПВ по защите: Цифр. вх. 1";
    QTest::newRow("auto adaptation") << 120 << "Автоадаптация";
    QTest::newRow("restart after digital input 10") << 124 << "АПВ по защите: Цифр. вх. 10";
    QTest::newRow("digital input 10") << 128 << "Цифр. вх. 10";
    QTest::newRow("delayed start") << 129 << "Отложенный пуск";
    QTest::newRow("restart after sensor link") << 156 << "АПВ по защите: Потеря связи с ТМС";
    QTest::newRow("not listed after the last") << 157 << "";
}

void TstTextTables::reasonRun()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(Common::getTextReasonRun(code), expected);
}

void TstTextTables::reasonStop_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("expected");

    // Drive alarm codes get the "ЧРП. " prefix; 1004 has no drive text and, like the unknown 999,
    // is returned as the bare number.
    QTest::newRow("none") << 0 << Values() << "";
    QTest::newRow("fixed text") << 9 << Values() << "Взлом СУ";
    QTest::newRow("critical intake pressure") << 155 << Values() << "Pmax критическое на приёме насоса";
    QTest::newRow("drive alarm") << 3001 << Values() << "ЧРП. Недогруз";
    QTest::newRow("own drive alarm") << 1109 << Values() << "ЧРП. Аварийная кнопка";
    QTest::newRow("drive code without text") << 1004 << Values() << "1004";
    QTest::newRow("unknown code") << 999 << Values() << "999";

    // Signal codes 130-141 cover inputs 13 to 24 one by one, continuing after the codes for inputs
    // 1 and 10.
    QTest::newRow("signal of input 1") << 59 << Values() << "Сигнал цифр.вх.1";
    QTest::newRow("signal of input 10") << 127 << Values() << "Сигнал цифр.вх.10";
    QTest::newRow("signal of input 13") << 130 << Values() << "Сигнал цифр.вх.13";
    QTest::newRow("signal of input 24") << 141 << Values() << "Сигнал цифр.вх.24";

    // A protection code reads its input's function word: 1231 for input 1, 1238 for input 10, 2030
    // for input 24.
    QTest::newRow("protection of input 1")
        << 107 << Values { { 1231, word(2) } } << "Защита цифр.вх.1. Авария реле контроля фаз";
    // 65540 = 65536 + 4; only the low 16 bits (4) choose the function, the same kind as "emergency
    // stop" in diParameter.
    QTest::newRow("function by its low 16 bits")
        << 123 << Values { { 1238, word(65540) } } << "Защита цифр.вх.10. Аварийное отключение";
    QTest::newRow("unknown function of input 24")
        << 153 << Values { { 2030, word(9) } } << "Защита цифр.вх.24. 9";
    // After init() the function word is 0, the kind that shows the input's own name; input 4 reads
    // the pair 2131/2132.
    QTest::newRow("own name of input 4")
        << 110 << packedName(2131, 2132, "ЭЦН-1") << "Защита цифр.вх.4. ЭЦН-1";
    // Both pairs are fed, and the text still comes from 2133/2134, so input 7 does not borrow
    // input 4's name.
    QTest::newRow("input 7 reads its own name pair")
        << 120 << packedName(2133, 2134, "Люк 1") + packedName(2131, 2132, "ЭЦН-1")
        << "Защита цифр.вх.7. Люк 1";
    // Input 13's function is 0 but no name words were fed, so only the ". " separator remains.
    QTest::newRow("input 13 has no name") << 142 << Values() << "Защита цифр.вх.13. ";
}

void TstTextTables::reasonStop()
{
    QFETCH(int, code);
    QFETCH(Values, values);
    QFETCH(QString, expected);
    feed(values);
    QCOMPARE(Common::getTextReasonStop(code), expected);
}

void TstTextTables::diParameter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("nameB");
    QTest::addColumn<QString>("expected");

    // Kind 0 decodes the name from 2125 and nameB; "Ток1" is seven UTF-8 bytes, so its last byte
    // comes from the second word.
    QTest::newRow("all eight bytes") << 0 << packedName(2125, 2126, "ABCDEFGH") << 2126 << "ABCDEFGH";
    QTest::newRow("up to the first NUL")
        << 0 << packedName(2125, 2126, QByteArray("AB\0CDEF", 7)) << 2126 << "AB";
    QTest::newRow("UTF-8 across both words") << 0 << packedName(2125, 2126, "Ток1") << 2126 << "Ток1";
    // With nameB 0 the name is "" even though both words hold text.
    QTest::newRow("no second name parameter") << 0 << packedName(2125, 2126, "ABCD") << 0 << "";
    // noValue on both words gives ""; noValue only on the second still yields the four bytes of
    // the first.
    QTest::newRow("name never reported")
        << 0 << Values { { 2125, unTypeData::noValue }, { 2126, unTypeData::noValue } } << 2126 << "";
    QTest::newRow("second word never reported")
        << 0 << Values { packedName(2125, 2126, "ABCD").first(), { 2126, unTypeData::noValue } } << 2126
        << "ABCD";
    QTest::newRow("pressure switch") << 1 << Values() << 2126 << "Контактный манометр";
    QTest::newRow("emergency stop") << 4 << Values() << 2126 << "Аварийное отключение";
    QTest::newRow("unknown kind") << 5 << Values() << 2126 << "5";
}

void TstTextTables::diParameter()
{
    QFETCH(int, kind);
    QFETCH(Values, values);
    QFETCH(int, nameB);
    QFETCH(QString, expected);
    feed(values);
    QCOMPARE(Common::getTextDiParameter(quint16(kind), 2125, quint16(nameB)), expected);
    // With nameA 0, kind 0 yields an empty string, while the other kinds never read the name ids
    // and keep their text.
    QCOMPARE(Common::getTextDiParameter(quint16(kind), 0, quint16(nameB)), kind == 0 ? QString() : expected);
}

void TstTextTables::vsdCodesWithText()
{
    // clang-format off
    const QSet<int> alarms = ranges({{1001, 1003}, {1005, 1005}, {1007, 1011}, {1014, 1018}, {1022, 1023},
                                     {1026, 1031}, {1066, 1066}, {1071, 1071}, {1096, 1111}, {2000, 2032},
                                     {2041, 2046}, {2049, 2051}, {2057, 2057}, {2061, 2063}, {2998, 2999},
                                     {3001, 3057}});
    const QSet<int> warnings = ranges({{1007, 1008}, {1018, 1018}, {1022, 1023}, {1031, 1031}, {1097, 1098},
                                       {1100, 1100}, {1105, 1108}, {2000, 2031}, {3014, 3014}, {3017, 3017}});
    // clang-format on
    QCOMPARE(alarms.size(), 145);
    QCOMPARE(warnings.size(), 47);
    // With false, a code without text returns "", which is what lets codesWithText collect exactly
    // the named codes; equality of whole sets fails on any code that gains or loses a text. The
    // size checks guard the range literals: 3001-3057 alone adds 57 of the 145 alarms.
    QCOMPARE(codesWithText([](int code) { return Common::getTextVsdAlarm(code, false); }), alarms);
    QCOMPARE(codesWithText([](int code) { return Common::getTextVsdWarning(code, false); }), warnings);

    // With true, a code without text comes back as its number (1004, -1, 1009), while a named code
    // such as 1001 keeps its text.
    QCOMPARE(Common::getTextVsdAlarm(1004, true), QStringLiteral("1004"));
    QCOMPARE(Common::getTextVsdAlarm(-1, true), QStringLiteral("-1"));
    QCOMPARE(Common::getTextVsdWarning(1009, true), QStringLiteral("1009"));
    QCOMPARE(Common::getTextVsdAlarm(1001, true), QStringLiteral("Неизвестная ошибка"));
    QCOMPARE(Common::getTextVsdAlarm(2014), QStringLiteral("Обрыв фазы питания А4"));
    QCOMPARE(Common::getTextVsdAlarm(3057), QStringLiteral("Авария питания вентиляторов"));
    QCOMPARE(Common::getTextVsdWarning(2015), QStringLiteral("Нет двигателя W3"));
    QCOMPARE(Common::getTextVsdWarning(3017), QStringLiteral("Снижение частоты"));
}

// The second make's texts end with its own alarm or warning number, except
// its service trip and its extended status word.
void TstTextTables::vsdSecondMakeCarriesItsNumber()
{
    // The alarm suffix accepts either a Latin A or a Cyrillic А before the digits.
    const QRegularExpression alarmNumber(QStringLiteral(" [AА]\\d+$"));
    const QRegularExpression warningNumber(QStringLiteral(" W\\d+$"));
    // 2000-2063 spans every second-make code in the alarm set; 2032 and 2031 are the two exempt
    // texts, checked by name below.
    for (int code = 2000; code <= 2063; ++code) {
        const QString alarm = Common::getTextVsdAlarm(code);
        if (!alarm.isEmpty() && code != 2032)
            QVERIFY2(alarmNumber.match(alarm).hasMatch(), qPrintable(alarm));
        const QString warning = Common::getTextVsdWarning(code);
        if (!warning.isEmpty() && code != 2031)
            QVERIFY2(warningNumber.match(warning).hasMatch(), qPrintable(warning));
    }
    QCOMPARE(Common::getTextVsdAlarm(2032), QStringLiteral("Сервисная защита"));
    QCOMPARE(Common::getTextVsdWarning(2031), QStringLiteral("Расширенное слово состояния"));
}

void TstTextTables::errorSlave()
{
    // Each of the codes 1-33 must have its own text instead of the generic "Ошибка!", and exactly
    // the codes listed here span two lines.
    const QSet<int> twoLines { 15, 17, 18, 21, 22, 23, 24, 26, 27 };
    for (int code = 1; code <= 33; ++code) {
        const QString text = Common::getTextErrorSlave(code);
        QVERIFY2(text != QStringLiteral("Ошибка!"), qPrintable(QString::number(code)));
        QCOMPARE(text.count(QLatin1Char('\n')), twoLines.contains(code) ? 1 : 0);
    }
    QCOMPARE(Common::getTextErrorSlave(1), QStringLiteral("Не подключен USB накопитель!"));
    QCOMPARE(Common::getTextErrorSlave(25), QStringLiteral("Проведите автонастройку"));
    QCOMPARE(Common::getTextErrorSlave(33), QStringLiteral("Ошибка запуска обновления ЧРП!"));
    QCOMPARE(Common::getTextErrorSlave(0), QStringLiteral("Ошибка!"));
    QCOMPARE(Common::getTextErrorSlave(34), QStringLiteral("Ошибка!"));
}

void TstTextTables::protectionListsRunInStep_data()
{
    QTest::addColumn<int>("preventId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("delayId");

    QTest::newRow("power off") << 875 << "Отключение питания" << 0;
    QTest::newRow("overvoltage") << 44 << "Превышение питания сети" << 730;
    QTest::newRow("intake pressure") << 209 << "Давление на приёме насоса" << 741;
    QTest::newRow("intake temperature") << 2057 << "Температура на приёме" << 2072;
    QTest::newRow("insulation") << 239 << "Пониженное сопротивление изоляции" << 743;
    QTest::newRow("analog input 4") << 314 << "Ан. вх. 4" << 748;
    QTest::newRow("digital input 4") << 374 << "Защита по цифровому входу 4" << 752;
    QTest::newRow("digital input 7") << 1240 << "Защита по цифровому входу 7" << 1255;
    QTest::newRow("digital input 13") << 1791 << "Защита по цифровому входу 13" << 1806;
    QTest::newRow("digital input 24") << 2033 << "Защита по цифровому входу 24" << 2048;
    QTest::newRow("starts count") << 389 << "Превышение числа пусков" << 753;
    QTest::newRow("drive") << 418 << "ЧРП" << 755;
    QTest::newRow("sensor link") << 2089 << "Потеря связи с ТМС" << 2104;
    QTest::newRow("start block, no delay") << 1360 << "" << -1;
}

void TstTextTables::protectionListsRunInStep()
{
    QFETCH(int, preventId);
    QFETCH(QString, name);
    QFETCH(int, delayId);

    // names, prevents and delays are parallel lists joined by index; delays has one entry fewer,
    // so the last prevent has no delay.
    const QList<QString> names = Common::protectionNamesList();
    const QList<int> prevents = Common::preventIdsList();
    const QList<int> delays = Common::delayIdsList();
    QCOMPARE(names.size(), 51);
    QCOMPARE(prevents.size(), 51);
    QCOMPARE(delays.size(), 50);
    // Distinct prevent ids make indexOf find the one entry of each row; the delay check skips the
    // first entry and requires the other 49 to differ.
    QCOMPARE(QSet<int>(prevents.begin(), prevents.end()).size(), 51);
    QCOMPARE(QSet<int>(delays.begin() + 1, delays.end()).size(), 49);

    const int i = prevents.indexOf(preventId);
    QVERIFY(i >= 0);
    QCOMPARE(names.at(i), name);
    // value(i, -1) returns -1 past the end of delays, which is how the start block row, 1360,
    // shows it has no delay.
    QCOMPARE(delays.value(i, -1), delayId);
}

void TstTextTables::prevent_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << Values() << "";
    // Flags are read in the order of the protection list, not the order fed, and joined with ", ".
    QTest::newRow("list order, not flag order")
        << Values { { 59, word(1) }, { 44, word(1) } } << "Превышение питания сети, Снижение питания сети";
    // The drive messages carry a leading space of their own, so after a protection the join leaves
    // two spaces.
    QTest::newRow("no drive type") << Values { { 685, word(0) } } << " Не выбран тип ЧРП";
    // With no drive type, the missing link is not reported as well.
    QTest::newRow("no drive type hides the link")
        << Values { { 44, word(1) }, { 685, word(0) }, { 702, word(0) } }
        << "Превышение питания сети,  Не выбран тип ЧРП";
    QTest::newRow("no drive link") << Values { { 702, word(0) } } << " Нет связи с ЧРП";

    // Analog input alarms read min while 846 is 0; setting 846 to 1 turns input 2's text to max.
    QTest::newRow("analog input 2 max") << Values { { 284, word(1) }, { 846, word(1) } } << "Ан. вх. 2 max";
    QTest::newRow("analog input 4 min") << Values { { 314, word(1) } } << "Ан. вх. 4 min";
    QTest::newRow("digital input 1 function") << Values { { 329, word(1) }, { 1231, word(1) } }
                                              << "Защита по цифровому входу 1 Контактный манометр";
    QTest::newRow("digital input 10 function") << Values { { 1291, word(1) }, { 1238, word(3) } }
                                               << "Защита по цифровому входу 10 Разрешение на запуск";
    // 65538 = 65536 + 2, so kind 2 is chosen, the same text reasonStop gives for input 1 with word
    // 2.
    QTest::newRow("digital input 13 function by low 16 bits")
        << Values { { 1791, word(1) }, { 1788, word(65538) } }
        << "Защита по цифровому входу 13 Авария реле контроля фаз";
    QTest::newRow("digital input 24 unknown function")
        << Values { { 2033, word(1) }, { 2030, word(7) } } << "Защита по цифровому входу 24 7";
    // The prevention text never reads an input's name words: with kind 0 only the separating space
    // remains, though 2125/2126 hold a name.
    QTest::newRow("digital input own name is not read")
        << Values { { 329, word(1) } } + packedName(2125, 2126, "ЭЦН-1") << "Защита по цифровому входу 1 ";
    QTest::newRow("intake pressure Pmin") << Values { { 209, word(1) } } << "Давление на приёме насоса Pmin";
    QTest::newRow("intake pressure critical")
        << Values { { 209, word(1) }, { 2084, word(1) } } << "Давление на приёме насоса Pmax критическое";
    // A drive alarm in 843 is appended after ". " as in getTextReasonStop, with the bare number
    // when the code has no text.
    QTest::newRow("drive without alarm") << Values { { 418, word(1) } } << "ЧРП";
    QTest::newRow("drive alarm") << Values { { 418, word(1) }, { 843, word(3001) } } << "ЧРП. Недогруз";
    QTest::newRow("drive alarm without text")
        << Values { { 418, word(1) }, { 843, word(1004) } } << "ЧРП. 1004";

    // The value of 1360 selects the start-block text; 1359 defers to the value of 1359, which
    // either names 1359 itself, builds the "value too small" sentence from 1172, 1173 and 698, or
    // names another id to check.
    QTest::newRow("delayed start") << Values { { 1360, word(955) } } << "Отложенный пуск";
    QTest::newRow("mode switch-off") << Values { { 1360, word(1337) } } << "Отключение режима";
    QTest::newRow("running") << Values { { 1360, word(1031) } } << "Идёт: " + name(1031);
    QTest::newRow("check 1359 itself")
        << Values { { 1360, word(1359) }, { 1359, word(1359) } } << " " + name(1359);
    QTest::newRow("value too small") << Values {
        { 1360, word(1359) }, { 1359, word(1172) }
    } << QStringLiteral("Значение %1 < %2, увеличьте %3").arg(name(1172), name(1173), name(698));
    QTest::newRow("check named by 1359")
        << Values { { 1360, word(1359) }, { 1359, word(500) } } << "Проверьте: " + name(500);
    QTest::newRow("check named by 1360") << Values { { 1360, word(600) } } << "Проверьте: " + name(600);
    // Protections come first, then the start block, then the drive message.
    QTest::newRow("protection, start block and link")
        << Values { { 44, word(1) }, { 1360, word(955) }, { 702, word(0) } }
        << "Превышение питания сети, Отложенный пуск,  Нет связи с ЧРП";
}

void TstTextTables::prevent()
{
    QFETCH(Values, values);
    QFETCH(QString, expected);
    feed(values);
    QCOMPARE(Common::getTextPrevent(), expected);
}

// Before the application hands the store over every value reads 0: no drive.
void TstTextTables::preventWithoutStore()
{
    // With no store every value reads 0, so the drive type is missing. The store is restored
    // before QCOMPARE so a failing compare, which returns at once, cannot leave Common without it.
    Common::setParameters(nullptr);
    const QString text = Common::getTextPrevent();
    Common::setParameters(m_params.get());
    QCOMPARE(text, QStringLiteral(" Не выбран тип ЧРП"));
}

void TstTextTables::paramMenuTechnolog_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tag");

    QTest::newRow("1") << 1 << "";
    QTest::newRow("2") << 2 << "ДВИГ";
    QTest::newRow("5") << 5 << "ДВИГ";
    QTest::newRow("6") << 6 << "";
    QTest::newRow("17") << 17 << "ВХОД";
    QTest::newRow("632") << 632 << "ТМПН";
    QTest::newRow("711") << 711 << "ВХОД";
    QTest::newRow("712") << 712 << "";
    QTest::newRow("719") << 719 << "ДВИГ";
    QTest::newRow("1144") << 1144 << "СУ";
    QTest::newRow("1158") << 1158 << "ТМПН";
    QTest::newRow("1162") << 1162 << "ДВИГ";
    QTest::newRow("1166") << 1166 << "СУ";
    QTest::newRow("1170") << 1170 << "ТМПН";
    QTest::newRow("1171") << 1171 << "ДВИГ";
    QTest::newRow("1172") << 1172 << "";
    QTest::newRow("10004") << 10004 << "ЧРП";
    QTest::newRow("10011") << 10011 << "";
    QTest::newRow("10514") << 10514 << "ЧРП";
    QTest::newRow("20008") << 20008 << "";
    QTest::newRow("20009") << 20009 << "ВХОД";
}

void TstTextTables::paramMenuTechnolog()
{
    QFETCH(int, id);
    QFETCH(QString, tag);
    // An id with a tag is shown as its name, a space and the tag; an id without one gives its name
    // unchanged.
    const QString expected = tag.isEmpty() ? name(id) : name(id) + " " + tag;
    QCOMPARE(Common::getTextParamMenuTechnolog(quint16(id)), expected);
}

void TstTextTables::pairLists()
{
    QCOMPARE(entries(Common::listTextOnOff()), (Entries { { 0, "Откл" }, { 1, "Вкл" } }));
    QCOMPARE(entries(Common::listTextProtMode(false)),
             (Entries { { 0, "Откл" }, { 1, "Блок" }, { 2, "АПВ" }, { 3, "Вкл" } }));
    // Passing true drops key 2 (АПВ) and keeps the keys 0, 1 and 3 unchanged.
    QCOMPARE(entries(Common::listTextProtMode(true)),
             (Entries { { 0, "Откл" }, { 1, "Блок" }, { 3, "Вкл" } }));
    QCOMPARE(entries(Common::listTextOnOffRgmMode()), (Entries { { 0, "Откл" }, { 3, "Вкл" } }));
    QCOMPARE(entries(Common::listTextAllRgmMode()),
             (Entries { { 0, "Откл" }, { 1, "Однократно" }, { 2, "Постоянно" }, { 3, "Вкл" } }));
    QCOMPARE(entries(Common::listTextTypeAI()),
             (Entries { { 0, "0 - 10 В" }, { 1, "4 - 20 мА" }, { 2, "0 - 4 В" }, { 3, "0 - 25 мА" } }));
    // The axis list has keys -1 and 1 only; there is no entry for 0.
    QCOMPARE(entries(Common::listSignAxis()), (Entries { { -1, "Минус" }, { 1, "Плюс" } }));
    QCOMPARE(entries(Common::listImgProtMode()),
             (Entries { { 0, ":/images/off_protection" },
                        { 1, ":/images/block_protection" },
                        { 2, ":/images/restart_protection" },
                        { 3, ":/images/on_protection" } }));

    // Keys 0-11 line up with getTextAiParameter, which is why kind 12 gives "" in fixedTexts.
    PairList analogKinds = Common::listParamAI();
    QCOMPARE(analogKinds.size(), 12);
    for (int i = 0; i < analogKinds.size(); ++i) {
        QCOMPARE(analogKinds.key(i), i);
        QCOMPARE(analogKinds.value(i), Common::getTextAiParameter(quint16(i)));
    }
    QCOMPARE(analogKinds.value(11), QStringLiteral("Линейное давление"));
    analogKinds.clear();
    QCOMPARE(analogKinds.size(), 0);
}

void TstTextTables::valueLists_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Entries>("expected");

    const Entries onOff { { 0, "Откл" }, { 1, "Вкл" } };
    QTest::newRow("protection with restart: underload")
        << 133 << Entries { { 0, "Откл" }, { 1, "Блок" }, { 2, "АПВ" }, { 3, "Вкл" } };
    QTest::newRow("protection without restart: phase order")
        << 103 << Entries { { 0, "Откл" }, { 1, "Блок" }, { 3, "Вкл" } };
    QTest::newRow("restart switch: underload") << 1489 << onOff;
    // 670 has no list of its own and still gets the on/off list.
    QTest::newRow("switch without a list of its own: underload restart") << 670 << onOff;
    QTest::newRow("technological mode: periodic") << 447 << Entries { { 0, "Откл" }, { 3, "Вкл" } };
    QTest::newRow("start mode: jog")
        << 673 << Entries { { 0, "Откл" }, { 1, "Однократно" }, { 2, "Постоянно" }, { 3, "Вкл" } };
    QTest::newRow("operating mode") << 15
                                    << Entries { { 0, "Ручной" },
                                                 { 1, "Автоматический" },
                                                 { 2, "По программе" } };
    QTest::newRow("motor temperature sensor") << 1215 << Entries { { 0, "ТМС" }, { 1, "Аналоговый вход" } };
    QTest::newRow("station door action")
        << 10540 << Entries { { 0, "Откл" }, { 1, "Стоп" }, { 2, "Откл. пит." } };
    QTest::newRow("insulation source")
        << 247 << Entries { { 0, "Нет" }, { 1, "Автоматический" }, { 2, "ЧРП" }, { 3, "ТМС" },
                            { 4, "УКИ" }, { 5, "УКИ Velmora" } };
    QTest::newRow("digital input 8 kind") << 1224 << Entries { { 0, "Замыкание" }, { 1, "Размыкание" } };
    QTest::newRow("digital input 15 state") << 1776 << Entries { { 0, "Замкнут" }, { 1, "Разомкнут" } };
    QTest::newRow("jarring state")
        << 873 << Entries { { 0, "Откл" }, { 1, "Ожидание" }, { 2, "Частота F1" }, { 3, "Частота F2" } };
    QTest::newRow("access level")
        << 572
        << Entries { { 0, "Нет" }, { 1, "Оператор" }, { 2, "Технолог" }, { 3, "Сервис" }, { 4, "Супер" } };
    QTest::newRow("axis sign") << 1033 << Entries { { -1, "Минус" }, { 1, "Плюс" } };
    QTest::newRow("pressure unit") << 585 << Entries { { 0, "МПа" }, { 1, "атм" }, { 2, "ат" },
                                                       { 3, "бар" }, { 4, "psi" }, { 5, "кПа" } };
    // Ids without a list give an empty PairList; 1231 has none because its texts come from the
    // input's name, and 0 and 65535 test the ends of the id range.
    QTest::newRow("set-point: underload") << 140 << Entries {};
    QTest::newRow("digital input function, named by the input's own name") << 1231 << Entries {};
    QTest::newRow("block marker 0") << 0 << Entries {};
    QTest::newRow("largest number") << 65535 << Entries {};
}

void TstTextTables::valueLists()
{
    QFETCH(int, id);
    QFETCH(Entries, expected);
    QCOMPARE(entries(Common::valueList(quint16(id))), expected);
    // hasValueList must agree with whether valueList returns any entries.
    QCOMPARE(Common::hasValueList(quint16(id)), !expected.isEmpty());
}

// A list offers each value once and names every value it offers.
void TstTextTables::everyValueListIsWellFormed()
{
    // The counter is an int so the loop ends after 0xFFFF; a quint16 counter would wrap to 0 and
    // never stop.
    for (int id = 0; id <= 0xFFFF; ++id) {
        const PairList list = Common::valueList(quint16(id));
        QCOMPARE(list.size() > 0, Common::hasValueList(quint16(id)));
        QSet<int> keys;
        for (int i = 0; i < list.size(); ++i) {
            // A repeated key means the list offers the same value twice.
            QVERIFY2(!keys.contains(list.key(i)),
                     qPrintable(QStringLiteral("%1: %2").arg(id).arg(list.key(i))));
            keys.insert(list.key(i));
            QVERIFY2(!list.value(i).isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(id).arg(list.key(i))));
        }
    }
}

// Runs the tests under a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_GUILESS_MAIN(TstTextTables)
#include "tst_texttables.moc"
