/*
 * Turns the numeric codes held in device parameters into translated display texts, and into
 * code-text option lists for menus. Most getters index a dense table of literals marked with
 * QT_TRANSLATE_NOOP. When a code has no entry, each getter picks its own result: an empty string,
 * the code's number or a default text. Start, stop and drive-alarm reasons use sparse tables kept
 * sorted by code. Texts that depend on live values read them through a Parameters store set by
 * Common::setParameters, and every such read gives 0 until it is set. The protections table feeds
 * three index-aligned lists of names, start-prevent flags and delay counters; getTextPrevent walks
 * the first two and adds details found through the analog and digital input tables.
 */
#include "codetext.h"
#include "common.h"
#include "parameters.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <QCoreApplication>
#include <QObject>

namespace {

// Every value read goes through this store. It stays null until Common::setParameters is called,
// and until then the readers below answer 0 rather than fail, so texts built from live values show
// their zero-value form.
const Parameters *store = nullptr;

// Reads a parameter as a signed integer by id. With no store it returns 0, which callers treat as
// "flag not set" or as code 0.
qint64 valueInteger(quint16 id)
{
    return store ? store->getInteger(id) : 0;
}

// Reads the raw 32-bit word of a parameter, used only to unpack the bytes of an operator's name.
// It returns 0 when no store is set.
quint32 valueWord(quint16 id)
{
    return store ? store->getU32(id) : 0;
}

// Low 16 bits of a value read as integer: the kind or function stored in a
// parameter.
quint16 valueLow16(quint16 id)
{
    // The cast keeps only the low 16 bits, so a stored value of 65537 reads as kind 1.
    return static_cast<quint16>(valueInteger(id));
}

// Looks the literal up in the "QObject" context, the same context that the QT_TRANSLATE_NOOP
// markers in this file record and that QObject::tr uses. Table texts and tr texts therefore share
// one catalogue. The argument must be one of the marked literals, not a built string, or no
// translation is found.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Dense tables indexed by code; a null entry is a code without text.
template<std::size_t N> const char *textAt(const char *const (&texts)[N], qint64 code)
{
    // The bounds test runs on a signed 64-bit value, so negative int codes (which getTextCondition
    // and getTextErrorSlave can pass) fall outside just like codes past the end, and both give
    // null. For a four-entry table, code 3 gives the last text and code 4 gives null.
    return code >= 0 && code < static_cast<qint64>(N) ? texts[code] : nullptr;
}

// A null entry means the code has no text, and the result is then an empty string.
QString orEmpty(const char *text)
{
    return text ? translated(text) : QString();
}

// An unknown code is shown as its own number: getTextTypeAI(7) finds no entry and returns "7".
QString orNumber(const char *text, qint64 code)
{
    return text ? translated(text) : QString::number(code);
}

// The found text and the default both go through translation. getTextTypeAO(0) hits the null first
// entry and so returns the translated default.
QString orText(const char *text, const char *other)
{
    return translated(text ? text : other);
}

// Sparse tables sorted by code.

template<typename Code> PairList listOf(QString (*text)(Code), std::initializer_list<Code> codes)
{
    // Builds the pairs in the order the codes are given, not sorted, so the caller's list sets the
    // menu order. Each text comes from the same getter that shows a stored value, so menu entries
    // and displayed values stay identical.
    PairList list;
    for (Code code : codes)
        list.append(code, text(code));
    return list;
}

// The digital inputs with a protection: the flag that prevents a start, the
// function parameter, the two parameters of the operator's name and the codes
// of the stop reasons for the input's signal and for its protection.
struct DigitalInput
{
    // The input number shown in stop-reason texts. The table holds inputs 1-4, 7-10 and 13-24.
    int number;
    // Equals the preventId of one protections entry; both preventDetail and getTextDelayDetail
    // find the input through this match.
    quint16 preventId;
    // Parameter whose low 16 bits give the kind that is passed to getTextDiParameter.
    quint16 functionId;
    // First of the two parameter ids holding the packed operator's name. Both are 0 for inputs 13
    // to 24, so those inputs never show a name.
    quint16 nameA;
    quint16 nameB;
    // Stop-reason codes that getTextReasonStop checks after its own table. Signal codes and
    // protection codes form two sets that share no value.
    int signalStopCode;
    int protectionStopCode;
};

// clang-format off
constexpr DigitalInput digitalInputs[] = {
    { 1,  329, 1231, 2125, 2126,  59, 107}, { 2,  344, 1232, 2127, 2128,  60, 108},
    { 3,  359, 1233, 2129, 2130,  61, 109}, { 4,  374, 1234, 2131, 2132,  62, 110},
    { 7, 1240, 1235, 2133, 2134, 124, 120}, { 8, 1257, 1236, 2135, 2136, 125, 121},
    { 9, 1274, 1237, 2137, 2138, 126, 122}, {10, 1291, 1238, 2139, 2140, 127, 123},
    {13, 1791, 1788, 0, 0, 130, 142}, {14, 1813, 1810, 0, 0, 131, 143},
    {15, 1835, 1832, 0, 0, 132, 144}, {16, 1857, 1854, 0, 0, 133, 145},
    {17, 1879, 1876, 0, 0, 134, 146}, {18, 1901, 1898, 0, 0, 135, 147},
    {19, 1923, 1920, 0, 0, 136, 148}, {20, 1945, 1942, 0, 0, 137, 149},
    {21, 1967, 1964, 0, 0, 138, 150}, {22, 1989, 1986, 0, 0, 139, 151},
    {23, 2011, 2008, 0, 0, 140, 152}, {24, 2033, 2030, 0, 0, 141, 153},
};

// Protections: name, start-prevent flag, delay counter (0 = none).
struct Protection
{
    // Untranslated literal; protectionNamesList translates it when the list is built.
    const char *name;
    // Parameter whose nonzero value means this protection currently prevents a start;
    // getTextPrevent reads it.
    int preventId;
    // Only the first entry has 0 here, and getTextDelayDetail treats 0 as having no detail.
    int delayId;
};

// The order of this table fixes the positions in protectionNamesList, preventIdsList and
// delayIdsList, so an entry added, moved or removed here shifts all three at once. The input
// tables find their protection by preventId, not by position.
constexpr Protection protections[] = {
    {QT_TRANSLATE_NOOP("QObject", "Отключение питания"), 875, 0},
    {QT_TRANSLATE_NOOP("QObject", "Превышение питания сети"), 44, 730},
    {QT_TRANSLATE_NOOP("QObject", "Снижение питания сети"), 59, 731},
    {QT_TRANSLATE_NOOP("QObject", "Дисбаланс напряжения"), 74, 732},
    {QT_TRANSLATE_NOOP("QObject", "Дисбаланс входных токов"), 89, 733},
    {QT_TRANSLATE_NOOP("QObject", "Чередование фаз"), 104, 734},
    {QT_TRANSLATE_NOOP("QObject", "Перегруз двигателя"), 119, 735},
    {QT_TRANSLATE_NOOP("QObject", "Недогруз двигателя"), 134, 736},
    {QT_TRANSLATE_NOOP("QObject", "Предел тока двигателя"), 149, 737},
    {QT_TRANSLATE_NOOP("QObject", "Дисбаланс токов ПЭД"), 164, 738},
    {QT_TRANSLATE_NOOP("QObject", "Турбинное вращение"), 179, 739},
    {QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД"), 194, 740},
    {QT_TRANSLATE_NOOP("QObject", "Давление на приёме насоса"), 209, 741},
    {QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя"), 224, 742},
    {QT_TRANSLATE_NOOP("QObject", "Температура на приёме"), 2057, 2072},
    {QT_TRANSLATE_NOOP("QObject", "Пониженное сопротивление изоляции"), 239, 743},
    {QT_TRANSLATE_NOOP("QObject", "Превышение вибрации"), 254, 744},
    {QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1"), 269, 745},
    {QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2"), 284, 746},
    {QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3"), 299, 747},
    {QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4"), 314, 748},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 1"), 329, 749},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 2"), 344, 750},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 3"), 359, 751},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 4"), 374, 752},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 7"), 1240, 1255},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 8"), 1257, 1272},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 9"), 1274, 1289},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 10"), 1291, 1306},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 13"), 1791, 1806},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 14"), 1813, 1828},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 15"), 1835, 1850},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 16"), 1857, 1872},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 17"), 1879, 1894},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 18"), 1901, 1916},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 19"), 1923, 1938},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 20"), 1945, 1960},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 21"), 1967, 1982},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 22"), 1989, 2004},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 23"), 2011, 2026},
    {QT_TRANSLATE_NOOP("QObject", "Защита по цифровому входу 24"), 2033, 2048},
    {QT_TRANSLATE_NOOP("QObject", "Превышение числа пусков"), 389, 753},
    {QT_TRANSLATE_NOOP("QObject", "Блокировка двери"), 403, 754},
    {QT_TRANSLATE_NOOP("QObject", "ЧРП"), 418, 755},
    {QT_TRANSLATE_NOOP("QObject", "Контроль УКИ"), 433, 756},
    {QT_TRANSLATE_NOOP("QObject", "Минимальный расход"), 919, 933},
    {QT_TRANSLATE_NOOP("QObject", "Pmax на выкиде насоса"), 937, 951},
    {QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра"), 968, 982},
    {QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора"), 1561, 1576},
    {QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС"), 2089, 2104},
};
// clang-format on

// The flag that prevents a start for a reason other than a protection; the
// reason is its value (see startBlockText). It ends the prevent list with an
// empty name and has no delay counter.
constexpr quint16 startBlockId = 1360;

// The flags of the analog-input protections and the parameters that say
// whether the minimum or the maximum tripped.
struct AnalogInput
{
    // Equals the preventId of one of the "Ан. вх." entries in the protections table.
    int preventId;
    // Parameter that getTextAiAlarmType reads as 0 for min and any other value for max.
    quint16 alarmTypeId;
};

// Entries are paired by value, not position: the protection with prevent flag 269 reads min or max
// from 845, and so on up to 314 and 848.
constexpr AnalogInput analogInputs[] = { { 269, 845 }, { 284, 846 }, { 299, 847 }, { 314, 848 } };

// Narrows the id to int and asks Common::getTextFromId for that parameter's name.
QString parameterName(qint64 id)
{
    return Common::getTextFromId(static_cast<int>(id));
}

QString startBlockText(qint64 reason)
{
    // The reason is the value stored in parameter startBlockId. Three values map to fixed
    // messages. Any other value is taken as a parameter id to check, so reason 500 gives
    // "Проверьте: " followed by the name of parameter 500.
    switch (reason) {
    case 955:
        return QObject::tr("Отложенный пуск");
    case 1337:
        return QObject::tr("Отключение режима");
    case 1031:
        return QObject::tr("Идёт: %1").arg(parameterName(1031));
    // This case depends on a second read, the value of parameter 1359 itself. If that value equals
    // 1359, the parameter's name follows a space. If it is 1172, a message is built from the names
    // of 1172, 1173 and 698. Otherwise the value is again used as the id to check.
    case 1359: {
        const qint64 check = valueInteger(1359);
        if (check == 1359)
            return QStringLiteral(" %1").arg(parameterName(1359));
        if (check == 1172)
            return QObject::tr("Значение %1 < %2, увеличьте %3")
                .arg(parameterName(1172), parameterName(1173), parameterName(698));
        return QObject::tr("Проверьте: %1").arg(parameterName(check));
    }
    default:
        return QObject::tr("Проверьте: %1").arg(parameterName(reason));
    }
}

// What follows the name of a protection that prevents a start.
QString preventDetail(int preventId)
{
    // Returns text that is appended directly after a protection's name, so every non-empty result
    // starts with a space or ". ". Three prevent ids are handled first; the others are looked up
    // in the analog input table, then the digital one, and any id in neither adds nothing.
    switch (preventId) {
    case 209:
        // Uses the same low-16-bit read of 2084 as getTextDelayDetail does for delay counter 741,
        // so the start prevent and the delay show the same Pmin or Pmax text.
        return QStringLiteral(" %1").arg(Common::getTextPinType(valueLow16(2084)));
    case 418: {
        // The drive protection reads its alarm code from 843. Zero means no alarm and adds
        // nothing. Passing true makes a code unknown to getTextVsdAlarm still appear as its
        // number.
        const qint64 alarm = valueInteger(843);
        if (alarm == 0)
            return QString();
        return QStringLiteral(". %1").arg(Common::getTextVsdAlarm(static_cast<int>(alarm), true));
    }
    case startBlockId:
        // The start-block entry has an empty name in protectionNamesList, so this text is all that
        // getTextPrevent shows for it.
        return startBlockText(valueInteger(startBlockId));
    default:
        break;
    }
    // Appends " min" or " max" according to the input's alarm type parameter.
    for (const AnalogInput &input : analogInputs)
        if (input.preventId == preventId)
            return QStringLiteral(" %1").arg(
                Common::getTextAiAlarmType(static_cast<int>(valueInteger(input.alarmTypeId))));
    // Both name ids are passed as 0, so a kind-0 input adds only the leading space here; named
    // kinds add their fixed text and unknown kinds their number.
    for (const DigitalInput &input : digitalInputs)
        if (input.preventId == preventId)
            return QStringLiteral(" %1").arg(Common::getTextDiParameter(valueLow16(input.functionId), 0, 0));
    return QString();
}

// The operator's name of a digital input: the eight bytes of two value words,
// little-endian, up to the first NUL, as UTF-8. A word never reported holds
// no name (its no-value marker is no text).
QString packedName(quint16 nameA, quint16 nameB)
{
    // Collects the bytes of the two words, at most eight.
    QByteArray bytes;
    for (const quint32 word : { valueWord(nameA), valueWord(nameB) }) {
        // A no-value word ends the name. If the first word has no value the result is empty; if
        // only the second lacks one, the name comes from the first four bytes.
        if (unTypeData::fromWord(word).isNoValue())
            break;
        // The lowest byte comes first, so a word 0x00434241 contributes 'A', 'B', 'C' and then a
        // NUL that ends the text.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((word >> shift) & 0xFF));
    }
    // If no NUL is found, all collected bytes form the name.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace

void Common::setParameters(const Parameters *parameters)
{
    // Only the pointer is kept, so the store has to stay alive for as long as texts are requested.
    // Passing nullptr makes every read give 0 again.
    store = parameters;
}

// Codes 1-6 have their own text. Code 0, negative codes and codes past the table all give "СТОП",
// because the null first entry and out-of-range codes both yield null.
QString Common::getTextCondition(int code)
{
    // clang-format off
    static const char *const texts[] = {
        nullptr,
        QT_TRANSLATE_NOOP("QObject", "ТОРМОЖЕНИЕ"),
        QT_TRANSLATE_NOOP("QObject", "ЗАПУСК"),
        QT_TRANSLATE_NOOP("QObject", "РАБОТА"),
        QT_TRANSLATE_NOOP("QObject", "ЗАДЕРЖКА СРАБАТЫВАНИЯ"),
        QT_TRANSLATE_NOOP("QObject", "ОЖИДАНИЕ АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Блокировка"),
    };
    // clang-format on
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "СТОП"));
}

// A dense getter: the code is the table index, and any code past the end gives an empty string.
// Code 2 gives "АПВ" and code 4 gives "".
QString Common::getTextProtMode(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Блок"),
            QT_TRANSLATE_NOOP("QObject", "АПВ"), QT_TRANSLATE_NOOP("QObject", "Вкл") };
    return orEmpty(textAt(texts, code));
}

// Only codes 0-2 exist; code 3 and above give an empty string.
QString Common::getTextAlarmVSDMode(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Предупреждение"),
            QT_TRANSLATE_NOOP("QObject", "Авария") };
    return orEmpty(textAt(texts, code));
}

// listTextOnOffRgmMode offers only codes 0 and 3 from this table, while listTextAllRgmMode offers
// all four.
QString Common::getTextRgmMode(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Однократно"),
            QT_TRANSLATE_NOOP("QObject", "Постоянно"), QT_TRANSLATE_NOOP("QObject", "Вкл") };
    return orEmpty(textAt(texts, code));
}

// Codes 0-2 only; any other stored value shows as empty text.
QString Common::getTextOperatingMode(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Ручной"), QT_TRANSLATE_NOOP("QObject", "Автоматический"),
            QT_TRANSLATE_NOOP("QObject", "По программе") };
    return orEmpty(textAt(texts, code));
}

// Unknown start types, including every code above 12, get a translated "unknown start type" text
// instead of an empty string.
QString Common::getTextRgmRun(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Откл"),
        QT_TRANSLATE_NOOP("QObject", "Плавный"),
        QT_TRANSLATE_NOOP("QObject", "Толчковый"),
        QT_TRANSLATE_NOOP("QObject", "Раскачкой"),
        QT_TRANSLATE_NOOP("QObject", "С синхронизацией"),
        QT_TRANSLATE_NOOP("QObject", "Подхват"),
        QT_TRANSLATE_NOOP("QObject", "Пропуск F"),
        QT_TRANSLATE_NOOP("QObject", "Автоадаптация"),
        QT_TRANSLATE_NOOP("QObject", "Прямой пуск"),
        QT_TRANSLATE_NOOP("QObject", "\"Мягкий\" пуск"),
        QT_TRANSLATE_NOOP("QObject", "C увел. моментом"),
        QT_TRANSLATE_NOOP("QObject", "Автонастройка"),
        QT_TRANSLATE_NOOP("QObject", "Спецалгоритмы РН"),
    };
    // clang-format on
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "Неизвестный тип пуска"));
}

// Every code other than 0 or 1 shows the translated "unknown" text.
QString Common::getTextTypeMtr(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Асинхронный"), QT_TRANSLATE_NOOP("QObject", "Вентильный") };
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "Неизвестный"));
}

// The four codes are the ones listTextTypeAI offers; any other stored code shows as its number.
QString Common::getTextTypeAI(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "0 - 10 В"), QT_TRANSLATE_NOOP("QObject", "4 - 20 мА"),
            QT_TRANSLATE_NOOP("QObject", "0 - 4 В"), QT_TRANSLATE_NOOP("QObject", "0 - 25 мА") };
    return orNumber(textAt(texts, code), code);
}

// Code 0 has no entry of its own, so code 0 and every code above 2 show "Откл".
QString Common::getTextTypeAO(quint16 code)
{
    static const char *const texts[]
        = { nullptr, QT_TRANSLATE_NOOP("QObject", "0 - 10 В"), QT_TRANSLATE_NOOP("QObject", "4 - 20 мА") };
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "Откл"));
}

QString Common::getTextConnect(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Потеряна"), QT_TRANSLATE_NOOP("QObject", "Восстановлена") };
    return orEmpty(textAt(texts, code));
}

// Only code 1 gives aluminium; every other code, unknown ones included, shows copper.
QString Common::getTextTypeMetal(quint16 code)
{
    return code == 1 ? QObject::tr("Алюминий") : QObject::tr("Медь");
}

// Code 0 and codes past 2 give the generic inductance text.
QString Common::getTextMotorInductance(quint16 code)
{
    static const char *const texts[] = { nullptr, QT_TRANSLATE_NOOP("QObject", "Инд. сопр. фазы"),
                                         QT_TRANSLATE_NOOP("QObject", "Инд. по осям") };
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "Индуктивность"));
}

// Zero means min and any other value means max. preventDetail and getTextDelayDetail pass the raw
// value of an analog input's alarm type parameter here.
QString Common::getTextAiAlarmType(int code)
{
    return code == 0 ? QObject::tr("min") : QObject::tr("max");
}

QString Common::getTextRotation(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Прямое"), QT_TRANSLATE_NOOP("QObject", "Обратное") };
    return orEmpty(textAt(texts, code));
}

// Codes 0 and 1 are the ones listTextOnOff offers; other codes give an empty string.
QString Common::getTextOnOff(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Вкл") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextSourceVoltage(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "ZCU"), QT_TRANSLATE_NOOP("QObject", "Счётчик") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextSourceCurrent(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "ZCU"), QT_TRANSLATE_NOOP("QObject", "ЧРП") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMotorProfile(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "3000 Об/мин"), QT_TRANSLATE_NOOP("QObject", "ВДМ"),
            QT_TRANSLATE_NOOP("QObject", "ВВД"), QT_TRANSLATE_NOOP("QObject", "3000 Об/мин 150Гц") };
    return orEmpty(textAt(texts, code));
}

// Unknown drive types show as their number rather than as empty text.
QString Common::getTextVsdType(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Нет"), QT_TRANSLATE_NOOP("QObject", "Velmora"),
            QT_TRANSLATE_NOOP("QObject", "Danfoss"), QT_TRANSLATE_NOOP("QObject", "Zididu") };
    return orNumber(textAt(texts, code), code);
}

// Works like getTextVsdType: codes 6 and up show as their number.
QString Common::getTextEmType(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Откл"),
        QT_TRANSLATE_NOOP("QObject", "СЭТ-4ТМ03"),
        QT_TRANSLATE_NOOP("QObject", "ABB"),
        QT_TRANSLATE_NOOP("QObject", "ABB A44"),
        QT_TRANSLATE_NOOP("QObject", "ГРАН СС-301-5.1"),
        QT_TRANSLATE_NOOP("QObject", "ПСЧ-4ТМ"),
    };
    // clang-format on
    return orNumber(textAt(texts, code), code);
}

QString Common::getTextDhsInterface(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "RS-485"), QT_TRANSLATE_NOOP("QObject", "RS-232") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMotorControl(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "U/f"), QT_TRANSLATE_NOOP("QObject", "Векторное") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextVectType(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Угол"), QT_TRANSLATE_NOOP("QObject", "Мин.ток") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextTypeStop(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Плавный"), QT_TRANSLATE_NOOP("QObject", "Выбегом") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextPhaseRotation(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "ABC"), QT_TRANSLATE_NOOP("QObject", "CBA") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextUfType(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Линейная"), QT_TRANSLATE_NOOP("QObject", "Квадратичная"),
            QT_TRANSLATE_NOOP("QObject", "Обр. квадр."), QT_TRANSLATE_NOOP("QObject", "По точкам") };
    return orNumber(textAt(texts, code), code);
}

QString Common::getTextLanguage(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Русский"), QT_TRANSLATE_NOOP("QObject", "English"),
            QT_TRANSLATE_NOOP("QObject", "Español") };
    return orNumber(textAt(texts, code), code);
}

// Codes 13 and up show as their number.
QString Common::getTextScadaType(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Откл"),
        QT_TRANSLATE_NOOP("QObject", "Velmora"),
        QT_TRANSLATE_NOOP("QObject", "Регион 3.0"),
        QT_TRANSLATE_NOOP("QObject", "Регион 2000"),
        QT_TRANSLATE_NOOP("QObject", "ZUZ-Udedaduzu"),
        QT_TRANSLATE_NOOP("QObject", "ZODIZA-VE"),
        QT_TRANSLATE_NOOP("QObject", "Zuvuvezidedade"),
        QT_TRANSLATE_NOOP("QObject", "Zeduzuzovidede"),
        QT_TRANSLATE_NOOP("QObject", "ZO-VAD"),
        QT_TRANSLATE_NOOP("QObject", "BP-Iraq"),
        QT_TRANSLATE_NOOP("QObject", "Zariduv-Uvored"),
        QT_TRANSLATE_NOOP("QObject", "DNO"),
        QT_TRANSLATE_NOOP("QObject", "Универсал 3"),
    };
    // clang-format on
    return orNumber(textAt(texts, code), code);
}

QString Common::getTextScadaParity(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "None"), QT_TRANSLATE_NOOP("QObject", "Odd"),
            QT_TRANSLATE_NOOP("QObject", "Even") };
    return orNumber(textAt(texts, code), code);
}

// Only -1 and 1 have words; 0 and every other value show as their number. listSignAxis offers just
// these two signed codes.
QString Common::getTextAiAxisZeroShift(int code)
{
    switch (code) {
    case -1:
        return QObject::tr("Минус");
    case 1:
        return QObject::tr("Плюс");
    default:
        return QString::number(code);
    }
}

// Codes 0-11 are exactly the ones listParamAI offers; larger codes give an empty string.
QString Common::getTextAiParameter(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Не выбран"),
        QT_TRANSLATE_NOOP("QObject", "Давление"),
        QT_TRANSLATE_NOOP("QObject", "Температура"),
        QT_TRANSLATE_NOOP("QObject", "Виброускорение"),
        QT_TRANSLATE_NOOP("QObject", "Виброскорость"),
        QT_TRANSLATE_NOOP("QObject", "Сопротивление изоляции"),
        QT_TRANSLATE_NOOP("QObject", "Расход"),
        QT_TRANSLATE_NOOP("QObject", "Частота"),
        QT_TRANSLATE_NOOP("QObject", "Ток"),
        QT_TRANSLATE_NOOP("QObject", "Устьевое давление"),
        QT_TRANSLATE_NOOP("QObject", "Затрубное давление"),
        QT_TRANSLATE_NOOP("QObject", "Линейное давление"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

QString Common::getTextDiType(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Замыкание"), QT_TRANSLATE_NOOP("QObject", "Размыкание") };
    return orEmpty(textAt(texts, code));
}

// Codes 0-7 only; a larger stored action shows as empty text.
QString Common::getTextDiAction(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Нет"),
        QT_TRANSLATE_NOOP("QObject", "Стоп"),
        QT_TRANSLATE_NOOP("QObject", "Пуск"),
        QT_TRANSLATE_NOOP("QObject", "Реверс"),
        QT_TRANSLATE_NOOP("QObject", "Защита"),
        QT_TRANSLATE_NOOP("QObject", "Кнопка оператора"),
        QT_TRANSLATE_NOOP("QObject", "Предупреждение"),
        QT_TRANSLATE_NOOP("QObject", "Manual/Auto"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

// Codes 0-10 only; a larger stored action shows as empty text.
QString Common::getTextRoAction(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Нет"),
        QT_TRANSLATE_NOOP("QObject", "Стоп"),
        QT_TRANSLATE_NOOP("QObject", "Работа"),
        QT_TRANSLATE_NOOP("QObject", "АПВ"),
        QT_TRANSLATE_NOOP("QObject", "Блок"),
        QT_TRANSLATE_NOOP("QObject", "Tемпер. igbt 1"),
        QT_TRANSLATE_NOOP("QObject", "Входной фильтр"),
        QT_TRANSLATE_NOOP("QObject", "СУ готова к запуску"),
        QT_TRANSLATE_NOOP("QObject", "Авария"),
        QT_TRANSLATE_NOOP("QObject", "Удалённое управление"),
        QT_TRANSLATE_NOOP("QObject", "Ручной/Авто"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMaintenanceModeParamType(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Ток"),
        QT_TRANSLATE_NOOP("QObject", "Давление"),
        QT_TRANSLATE_NOOP("QObject", "Температура"),
        QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1"),
        QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2"),
        QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3"),
        QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4"),
        QT_TRANSLATE_NOOP("QObject", "Загрузка"),
        QT_TRANSLATE_NOOP("QObject", "Мощность"),
        QT_TRANSLATE_NOOP("QObject", "Расход"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMaintenanceModeParamDepend(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Прямая"), QT_TRANSLATE_NOOP("QObject", "Обратная") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMaintenanceModeParamTypeControl(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Поддержание"), QT_TRANSLATE_NOOP("QObject", "Следование") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextSourceR(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Нет"),
        QT_TRANSLATE_NOOP("QObject", "Автоматический"),
        QT_TRANSLATE_NOOP("QObject", "ЧРП"),
        QT_TRANSLATE_NOOP("QObject", "ТМС"),
        QT_TRANSLATE_NOOP("QObject", "УКИ"),
        QT_TRANSLATE_NOOP("QObject", "УКИ Velmora"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

QString Common::getTextTypeVolt(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Фазное"), QT_TRANSLATE_NOOP("QObject", "Линейное") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextOilCompany(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "По умолчанию"),
        QT_TRANSLATE_NOOP("QObject", "ZO-VAD"),
        QT_TRANSLATE_NOOP("QObject", "Zazuvivi"),
        QT_TRANSLATE_NOOP("QObject", "BP"),
        QT_TRANSLATE_NOOP("QObject", "Самаранефтегаз"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

// The stored code counts in tens, so 7 shows "70". The multiplication is done in int, so even code
// 65535 does not wrap.
QString Common::getTextBacklight(quint16 code)
{
    return QString::number(code * 10);
}

// Shows whole hours only, truncated toward zero and padded to two digits. -10800 gives
// "UTC-03:00", 0 gives "UTC+00:00", and 19800 gives "UTC+05:00" without the remaining half hour.
QString Common::getTextTimeZone(int seconds)
{
    const QChar zero(QLatin1Char('0'));
    if (seconds < 0)
        return QStringLiteral("UTC-%1:00").arg(-seconds / 3600, 2, 10, zero);
    return QStringLiteral("UTC+%1:00").arg(seconds / 3600, 2, 10, zero);
}

// Codes 0-14 follow the listed order. The steps are not even, so code 7 is "5,0 кГц" and code 12
// is "12,0 кГц".
QString Common::getTextSwitchingFreqCode(quint16 code)
{
    // clang-format off
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "1,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "1,5 кГц"),
        QT_TRANSLATE_NOOP("QObject", "2,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "2,5 кГц"),
        QT_TRANSLATE_NOOP("QObject", "3,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "3,5 кГц"),
        QT_TRANSLATE_NOOP("QObject", "4,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "5,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "6,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "7,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "8,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "9,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "12,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "14,0 кГц"),
        QT_TRANSLATE_NOOP("QObject", "16,0 кГц"),
    };
    // clang-format on
    return orEmpty(textAt(texts, code));
}

QString Common::getTextActionUsbConnect(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Отображение запроса"),
            QT_TRANSLATE_NOOP("QObject", "Копирование архивов") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextSensorPosition(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "На входе"), QT_TRANSLATE_NOOP("QObject", "На выходе") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextVSdDoor(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Стоп"),
            QT_TRANSLATE_NOOP("QObject", "Откл. пит.") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextMenuTechnolog(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Карусель"),
            QT_TRANSLATE_NOOP("QObject", "Основное"), QT_TRANSLATE_NOOP("QObject", "Единственное") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextUseInduct(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Суммарная"), QT_TRANSLATE_NOOP("QObject", "Раздельная") };
    return orEmpty(textAt(texts, code));
}

// Only 2, 4, 6 and 7 have names, and 6 and 7 share one. Code 0 and every other code show as their
// number.
QString Common::getTextChanelVsd(quint16 code)
{
    switch (code) {
    case 2:
        return QObject::tr("Основной");
    case 4:
        return QObject::tr("Резервный");
    case 6:
    case 7:
        return QObject::tr("Can");
    default:
        return QString::number(code);
    }
}

// Zero means Pmin and any other value the critical Pmax text. This getter serves preventId 209 and
// delay counter 741.
QString Common::getTextPinType(quint16 code)
{
    return code == 0 ? QObject::tr("Pmin") : QObject::tr("Pmax критическое");
}

// Code 0 is the base configuration and codes 1-5 are numbered profiles ("Профиль 3" for code 3).
// Code 6 has its own name, and codes 7 and up show as their number.
QString Common::getTextConfiguration(quint16 code)
{
    if (code == 0)
        return QObject::tr("Основной");
    if (code <= 5)
        return QObject::tr("Профиль") + QLatin1Char(' ') + QString::number(code);
    if (code == 6)
        return QObject::tr("Zazuvivi");
    return QString::number(code);
}

QString Common::getTextCalibType(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Коэффициент"), QT_TRANSLATE_NOOP("QObject", "Значение") };
    return orEmpty(textAt(texts, code));
}

QString Common::getTextLockButton(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Откл"), QT_TRANSLATE_NOOP("QObject", "Start"),
            QT_TRANSLATE_NOOP("QObject", "Start/Stop") };
    return orEmpty(textAt(texts, code));
}

QString Common::temperatureModeText(quint16 code)
{
    static const char *const texts[]
        = { QT_TRANSLATE_NOOP("QObject", "Только все"), QT_TRANSLATE_NOOP("QObject", "До последнего"),
            QT_TRANSLATE_NOOP("QObject", "Критический") };
    return orEmpty(textAt(texts, code));
}

// Codes index the makes directly. One make can take several codes, told apart by an untranslated
// suffix: codes 3 and 15 show the same translated make followed by "-1" and "-2". Codes past the
// last entry give an empty string, and an empty suffix appends nothing.
QString Common::getTextDhsType(quint16 typeDHS)
{
    // Some makes have several protocols: the make, then the protocol suffix.
    struct Make
    {
        const char *name;
        const char *suffix;
    };
    // clang-format off
    static const Make makes[] = {
        {QT_TRANSLATE_NOOP("QObject", "Нет"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Velmora"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Алмаз"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Борец СПТ"), "-1"},
        {QT_TRANSLATE_NOOP("QObject", "Электон ТМСН"), "-2"},
        {QT_TRANSLATE_NOOP("QObject", "Электон ТМСН"), "-3"},
        {QT_TRANSLATE_NOOP("QObject", "Zididu"), ""},
        {QT_TRANSLATE_NOOP("QObject", "ИРЗ"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Орион"), ""},
        {QT_TRANSLATE_NOOP("QObject", "PICv2"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Скад"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Скан"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Триол"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Zenith"), ""},
        {QT_TRANSLATE_NOOP("QObject", "СНГ"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Борец СПТ"), "-2"},
        {QT_TRANSLATE_NOOP("QObject", "РН-Transfer"), ""},
        {QT_TRANSLATE_NOOP("QObject", "ЛУКОЙЛ"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Baker Huges"), ""},
        {QT_TRANSLATE_NOOP("QObject", "SPY PRO 11"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Zididu"), ""},
        {QT_TRANSLATE_NOOP("QObject", "GRS"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Oxford"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Zenith 2.48"), ""},
        {QT_TRANSLATE_NOOP("QObject", "Ace"), ""},
        {QT_TRANSLATE_NOOP("QObject", "PICv3"), ""},
    };
    // clang-format on
    if (typeDHS >= std::size(makes))
        return QString();
    // Only the make is translated; the suffix is appended as Latin-1, exactly as written.
    return translated(makes[typeDHS].name) + QLatin1String(makes[typeDHS].suffix);
}

PairList Common::listTextOnOff()
{
    return listOf<quint16>(getTextOnOff, { 0, 1 });
}

// The short list leaves out code 2, so a menu built from it cannot choose that mode. Both lists
// take their labels from getTextProtMode.
PairList Common::listTextProtMode(bool shortList)
{
    if (shortList)
        return listOf<quint16>(getTextProtMode, { 0, 1, 3 });
    return listOf<quint16>(getTextProtMode, { 0, 1, 2, 3 });
}

PairList Common::listTextOnOffRgmMode()
{
    return listOf<quint16>(getTextRgmMode, { 0, 3 });
}

PairList Common::listTextAllRgmMode()
{
    return listOf<quint16>(getTextRgmMode, { 0, 1, 2, 3 });
}

PairList Common::listTextTypeAI()
{
    return listOf<quint16>(getTextTypeAI, { 0, 1, 2, 3 });
}

// Only the two signed codes, minus first; 0 is never offered.
PairList Common::listSignAxis()
{
    return listOf<int>(getTextAiAxisZeroShift, { -1, 1 });
}

PairList Common::listParamAI()
{
    return listOf<quint16>(getTextAiParameter, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
}

// Uses the same codes 0-3 as the full protection-mode list, paired with Qt resource paths instead
// of texts. Each path must exist among the application's resources.
PairList Common::listImgProtMode()
{
    PairList list;
    list.append(0, QStringLiteral(":/images/off_protection"));
    list.append(1, QStringLiteral(":/images/block_protection"));
    list.append(2, QStringLiteral(":/images/restart_protection"));
    list.append(3, QStringLiteral(":/images/on_protection"));
    return list;
}

// Looks in the reasons table first and returns its text alone; then looks in the restarts table
// and returns a restart prefix plus the protection. Code 14 gives "АПВ по защите: Pmin на приёме
// насоса". Code 22 has no name there and gives "АПВ по защите: 22". A code in neither table gives
// an empty string. Both tables must keep the code order that sortedByCode checks, or the build
// stops.
QString Common::getTextReasonRun(int code)
{
    // clang-format off
    static constexpr CodeText reasons[] = {
        {1, QT_TRANSLATE_NOOP("QObject", "Оператор")},
        {2, QT_TRANSLATE_NOOP("QObject", "Автоматический")},
        {3, QT_TRANSLATE_NOOP("QObject", "Телеуправление")},
        {4, QT_TRANSLATE_NOOP("QObject", "По программе")},
        {108, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 1")},
        {109, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 2")},
        {110, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 3")},
        {111, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 4")},
        {120, QT_TRANSLATE_NOOP("QObject", "Автоадаптация")},
        {125, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 7")},
        {126, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 8")},
        {127, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 9")},
        {128, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 10")},
        {129, QT_TRANSLATE_NOOP("QObject", "Отложенный пуск")},
    };
    // Automatic restarts after a protection, by the protection; the one
    // without a name shows its code.
    static constexpr CodeText restarts[] = {
        {5, QT_TRANSLATE_NOOP("QObject", "Недогруз двигателя")},
        {6, QT_TRANSLATE_NOOP("QObject", "Перегруз двигателя")},
        {7, QT_TRANSLATE_NOOP("QObject", "Дисбаланс токов ПЭД")},
        {8, QT_TRANSLATE_NOOP("QObject", "Снижение питания сети")},
        {9, QT_TRANSLATE_NOOP("QObject", "Превышение питания сети")},
        {10, QT_TRANSLATE_NOOP("QObject", "Дисбаланс напряжения")},
        {11, QT_TRANSLATE_NOOP("QObject", "Турбинное вращение")},
        {12, QT_TRANSLATE_NOOP("QObject", "Чередование фаз")},
        {13, QT_TRANSLATE_NOOP("QObject", "Блокировка двери")},
        {14, QT_TRANSLATE_NOOP("QObject", "Pmin на приёме насоса")},
        {15, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
        {16, QT_TRANSLATE_NOOP("QObject", "Превышение вибрации")},
        {17, QT_TRANSLATE_NOOP("QObject", "Снижение давления")},
        {18, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1 Мин.")},
        {19, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1 Макс.")},
        {20, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2 Мин.")},
        {21, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2 Макс.")},
        {22, nullptr},
        {23, QT_TRANSLATE_NOOP("QObject", "Отключение питания сети")},
        {100, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3 Мин.")},
        {101, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4 Мин.")},
        {102, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3 Макс.")},
        {103, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4 Макс.")},
        {104, QT_TRANSLATE_NOOP("QObject", "Предел тока двигателя")},
        {105, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД")},
        {106, QT_TRANSLATE_NOOP("QObject", "Сопротивление изоляции")},
        {107, QT_TRANSLATE_NOOP("QObject", "Аппаратные защиты ЧРП")},
        {112, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 1")},
        {113, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 2")},
        {114, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 3")},
        {115, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 4")},
        {116, QT_TRANSLATE_NOOP("QObject", "Дисбаланс входных токов")},
        {117, QT_TRANSLATE_NOOP("QObject", "Минимальный расход")},
        {118, QT_TRANSLATE_NOOP("QObject", "Pmax на выкиде насоса")},
        {119, QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра")},
        {121, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 7")},
        {122, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 8")},
        {123, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 9")},
        {124, QT_TRANSLATE_NOOP("QObject", "Цифр. вх. 10")},
        {130, QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора")},
        {155, QT_TRANSLATE_NOOP("QObject", "Температура на приёме")},
        {156, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС")},
    };
    // clang-format on
    static_assert(sortedByCode(reasons) && sortedByCode(restarts));

    // The two tables are searched one after the other, so a code listed in both would return the
    // plain reason.
    if (const CodeText *reason = findCode(reasons, code))
        return translated(reason->text);
    if (const CodeText *restart = findCode(restarts, code))
        return QObject::tr("АПВ по защите") + QStringLiteral(": ") + orNumber(restart->text, code);
    return QString();
}

// Resolves a stop reason in four steps: 0 gives empty text, then the fixed table, then the digital
// inputs' signal and protection codes, then drive alarms with a "ЧРП" prefix. A code matching none
// shows as its number. Code 1005 gives "ЧРП. " plus the radiator overheat alarm text, while code 7
// falls through every step and gives "7".
QString Common::getTextReasonStop(int code)
{
    // clang-format off
    static constexpr CodeText reasons[] = {
        {1, QT_TRANSLATE_NOOP("QObject", "Оператор")},
        {2, QT_TRANSLATE_NOOP("QObject", "Сопротивление изоляции")},
        {3, QT_TRANSLATE_NOOP("QObject", "Недогруз двигателя")},
        {4, QT_TRANSLATE_NOOP("QObject", "Перегруз двигателя")},
        {5, QT_TRANSLATE_NOOP("QObject", "Снижение питания сети")},
        {6, QT_TRANSLATE_NOOP("QObject", "Превышение питания сети")},
        {9, QT_TRANSLATE_NOOP("QObject", "Взлом СУ")},
        {12, QT_TRANSLATE_NOOP("QObject", "Контактный манометр")},
        {13, QT_TRANSLATE_NOOP("QObject", "Pmin на приёме насоса")},
        {14, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
        {16, QT_TRANSLATE_NOOP("QObject", "Превышение вибрации")},
        {20, QT_TRANSLATE_NOOP("QObject", "Дисбаланс токов ПЭД")},
        {21, QT_TRANSLATE_NOOP("QObject", "Дисбаланс напряжения")},
        {24, QT_TRANSLATE_NOOP("QObject", "По программе")},
        {26, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1 Макс.")},
        {27, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2 Макс.")},
        {28, QT_TRANSLATE_NOOP("QObject", "Телеуправление")},
        {30, QT_TRANSLATE_NOOP("QObject", "Отключение питания сети")},
        {41, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1 Мин.")},
        {42, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2 Мин.")},
        {100, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3 Мин.")},
        {101, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4 Мин.")},
        {102, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3 Макс.")},
        {103, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4 Макс.")},
        {104, QT_TRANSLATE_NOOP("QObject", "Предел тока двигателя")},
        {105, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД")},
        {106, QT_TRANSLATE_NOOP("QObject", "Аппаратные защиты ЧРП")},
        {111, QT_TRANSLATE_NOOP("QObject", "ЧРП. Нет связи")},
        {112, QT_TRANSLATE_NOOP("QObject", "Дисбаланс входных токов")},
        {113, QT_TRANSLATE_NOOP("QObject", "ЧРП. Ошибка управления")},
        {114, QT_TRANSLATE_NOOP("QObject", "Превышение числа пусков")},
        {115, QT_TRANSLATE_NOOP("QObject", "Минимальный расход")},
        {116, QT_TRANSLATE_NOOP("QObject", "Pmax на выкиде насоса")},
        {117, QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра")},
        {118, QT_TRANSLATE_NOOP("QObject", "Автоадаптация")},
        {119, QT_TRANSLATE_NOOP("QObject", "Чередование фаз")},
        {128, QT_TRANSLATE_NOOP("QObject", "Автонастройка")},
        {129, QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора")},
        {154, QT_TRANSLATE_NOOP("QObject", "Температура на приёме")},
        {155, QT_TRANSLATE_NOOP("QObject", "Pmax критическое на приёме насоса")},
        {156, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС")},
    };
    // clang-format on
    static_assert(sortedByCode(reasons));

    if (code == 0)
        return QString();
    if (const CodeText *reason = findCode(reasons, code))
        return translated(reason->text);
    // For the first input row, code 59 gives "Сигнал цифр.вх.1". Code 107 gives "Защита цифр.вх.1.
    // " plus that input's function text, which for kind 0 is the operator's name read from
    // parameters 2125 and 2126.
    for (const DigitalInput &input : digitalInputs) {
        if (code == input.signalStopCode)
            return QObject::tr("Сигнал цифр.вх.") + QString::number(input.number);
        if (code == input.protectionStopCode)
            return QStringLiteral("%1. %2").arg(
                QObject::tr("Защита цифр.вх.") + QString::number(input.number),
                getTextDiParameter(valueLow16(input.functionId), input.nameA, input.nameB));
    }
    // Passing false makes an unknown code come back empty, so the bare number below is shown
    // without the drive prefix.
    const QString alarm = getTextVsdAlarm(code, false);
    if (alarm.isEmpty())
        return QString::number(code);
    return QStringLiteral("%1. %2").arg(QObject::tr("ЧРП"), alarm);
}

// kind is the low 16 bits of an input's function parameter. Kind 0 is a name entered by the
// operator and is read only when both name ids are nonzero. Kinds 1-4 have fixed texts, and any
// other kind shows as its number.
QString Common::getTextDiParameter(quint16 kind, quint16 nameA, quint16 nameB)
{
    switch (kind) {
    case 0:
        return nameA != 0 && nameB != 0 ? packedName(nameA, nameB) : QString();
    case 1:
        return QObject::tr("Контактный манометр");
    case 2:
        return QObject::tr("Авария реле контроля фаз");
    case 3:
        return QObject::tr("Разрешение на запуск");
    case 4:
        return QObject::tr("Аварийное отключение");
    default:
        return QString::number(kind);
    }
}

// All alarm families share one table sorted by code. For codes not listed, numberIfUnknown chooses
// between the number and an empty string: getTextReasonStop asks for empty to detect an unknown
// code, while preventDetail asks for the number so something is always shown.
QString Common::getTextVsdAlarm(int code, bool numberIfUnknown)
{
    // 1001-1111 the station's own drive; 2000-2063 the alarm word bits of
    // the second drive make, with that drive's alarm number; 2998-3057 the
    // third drive make.
    // clang-format off
    static constexpr CodeText alarms[] = {
        {1001, QT_TRANSLATE_NOOP("QObject", "Неизвестная ошибка")},
        {1002, QT_TRANSLATE_NOOP("QObject", "Перегрузка по току")},
        {1003, QT_TRANSLATE_NOOP("QObject", "Перегрузка инвертора")},
        {1005, QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора")},
        {1007, QT_TRANSLATE_NOOP("QObject", "Токоограничение")},
        {1008, QT_TRANSLATE_NOOP("QObject", "Ограничение напряжения")},
        {1009, QT_TRANSLATE_NOOP("QObject", "Перегрузка двигателя")},
        {1010, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение шины")},
        {1011, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение шины")},
        {1014, QT_TRANSLATE_NOOP("QObject", "Обрыв выходной фазы")},
        {1015, QT_TRANSLATE_NOOP("QObject", "Замыкание на землю")},
        {1016, QT_TRANSLATE_NOOP("QObject", "Ошибка датчика тока")},
        {1017, QT_TRANSLATE_NOOP("QObject", "Перегрев платы управления")},
        {1018, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы питания")},
        {1022, QT_TRANSLATE_NOOP("QObject", "Нет связи с платой управления")},
        {1023, QT_TRANSLATE_NOOP("QObject", "Ошибка параметров ЧРП")},
        {1026, QT_TRANSLATE_NOOP("QObject", "Авария IGBT фазы U")},
        {1027, QT_TRANSLATE_NOOP("QObject", "Авария IGBT фазы V")},
        {1028, QT_TRANSLATE_NOOP("QObject", "Авария IGBT фазы W")},
        {1029, QT_TRANSLATE_NOOP("QObject", "Ошибка заряда шины")},
        {1030, QT_TRANSLATE_NOOP("QObject", "Авария вентилятора")},
        {1031, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
        {1066, QT_TRANSLATE_NOOP("QObject", "Ошибка памяти EEPROM")},
        {1071, QT_TRANSLATE_NOOP("QObject", "Ошибка по КЗ на инверторе")},
        {1096, QT_TRANSLATE_NOOP("QObject", "Ошибка датчика температуры")},
        {1097, QT_TRANSLATE_NOOP("QObject", "Низкая температура радиатора")},
        {1098, QT_TRANSLATE_NOOP("QObject", "Дисбаланс выходных токов")},
        {1099, QT_TRANSLATE_NOOP("QObject", "Ошибка тормозного ключа")},
        {1100, QT_TRANSLATE_NOOP("QObject", "Превышение частоты")},
        {1101, QT_TRANSLATE_NOOP("QObject", "Ошибка автонастройки")},
        {1102, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация двигателя")},
        {1103, QT_TRANSLATE_NOOP("QObject", "Ошибка входного фильтра")},
        {1104, QT_TRANSLATE_NOOP("QObject", "Перегрев входного фильтра")},
        {1105, QT_TRANSLATE_NOOP("QObject", "Тестовый режим")},
        {1106, QT_TRANSLATE_NOOP("QObject", "Ошибка синхронизации")},
        {1107, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение питания")},
        {1108, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение питания")},
        {1109, QT_TRANSLATE_NOOP("QObject", "Аварийная кнопка")},
        {1110, QT_TRANSLATE_NOOP("QObject", "Открыта дверь ЧРП")},
        {1111, QT_TRANSLATE_NOOP("QObject", "Ошибка внутреннего питания")},
        {2000, QT_TRANSLATE_NOOP("QObject", "Проверка тормоза A28")},
        {2001, QT_TRANSLATE_NOOP("QObject", "Перегрев силовой платы A69")},
        {2002, QT_TRANSLATE_NOOP("QObject", "Пробой на землю A14")},
        {2003, QT_TRANSLATE_NOOP("QObject", "Перегрев платы управления A65")},
        {2004, QT_TRANSLATE_NOOP("QObject", "Тайм-аут слова управления A18")},
        {2005, QT_TRANSLATE_NOOP("QObject", "Перегрузка по току A13")},
        {2006, QT_TRANSLATE_NOOP("QObject", "Предел момента A12")},
        {2007, QT_TRANSLATE_NOOP("QObject", "Перегрев термистора двигателя A11")},
        {2008, QT_TRANSLATE_NOOP("QObject", "Тепловая перегрузка двигателя A10")},
        {2009, QT_TRANSLATE_NOOP("QObject", "Перегрузка инвертора A9")},
        {2010, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение звена ПТ A8")},
        {2011, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение звена ПТ A7")},
        {2012, QT_TRANSLATE_NOOP("QObject", "Короткое замыкание A16")},
        {2013, QT_TRANSLATE_NOOP("QObject", "Ошибка цепи заряда A33")},
        {2014, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы питания А4")},
        {2015, QT_TRANSLATE_NOOP("QObject", "Ошибка адаптации двигателя A50")},
        {2016, QT_TRANSLATE_NOOP("QObject", "Нет сигнала 4-20 мА A2")},
        {2017, QT_TRANSLATE_NOOP("QObject", "Внутренняя ошибка A38")},
        {2018, QT_TRANSLATE_NOOP("QObject", "Перегрузка тормоза A26")},
        {2019, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы U двигателя A30")},
        {2020, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы V двигателя A31")},
        {2021, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы W двигателя A32")},
        {2022, QT_TRANSLATE_NOOP("QObject", "Ошибка полевой шины A34")},
        {2023, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение 24 В A47")},
        {2024, QT_TRANSLATE_NOOP("QObject", "Отказ сети A36")},
        {2025, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение 1,8 В A48")},
        {2026, QT_TRANSLATE_NOOP("QObject", "Тормозной резистор A25")},
        {2027, QT_TRANSLATE_NOOP("QObject", "Тормозной ключ A27")},
        {2028, QT_TRANSLATE_NOOP("QObject", "Замена опции A67")},
        {2029, QT_TRANSLATE_NOOP("QObject", "ЧРП инициализирован A80")},
        {2030, QT_TRANSLATE_NOOP("QObject", "Безопасный останов A68")},
        {2031, QT_TRANSLATE_NOOP("QObject", "Низкий ток мех. тормоза A63")},
        {2032, QT_TRANSLATE_NOOP("QObject", "Сервисная защита")},
        {2041, QT_TRANSLATE_NOOP("QObject", "Сухой ход насоса A93")},
        {2042, QT_TRANSLATE_NOOP("QObject", "Конец характеристики A94")},
        {2043, QT_TRANSLATE_NOOP("QObject", "Обрыв ремня A95")},
        {2044, QT_TRANSLATE_NOOP("QObject", "Нет потока A92")},
        {2045, QT_TRANSLATE_NOOP("QObject", "Ошибка пуска A99")},
        {2046, QT_TRANSLATE_NOOP("QObject", "Предел скорости A49")},
        {2049, QT_TRANSLATE_NOOP("QObject", "Ошибка обратной связи A61")},
        {2050, QT_TRANSLATE_NOOP("QObject", "Ошибка энкодера A90")},
        {2051, QT_TRANSLATE_NOOP("QObject", "Перегрев датчика PTC A74")},
        {2057, QT_TRANSLATE_NOOP("QObject", "Внешняя блокировка A60")},
        {2061, QT_TRANSLATE_NOOP("QObject", "Несовместимость оборудования A15")},
        {2062, QT_TRANSLATE_NOOP("QObject", "Ошибка питания платы A46")},
        {2063, QT_TRANSLATE_NOOP("QObject", "Ошибка безопасного останова A71")},
        {2998, QT_TRANSLATE_NOOP("QObject", "Нет связи с ЧРП")},
        {2999, QT_TRANSLATE_NOOP("QObject", "Ошибка ЧРП")},
        {3001, QT_TRANSLATE_NOOP("QObject", "Недогруз")},
        {3002, QT_TRANSLATE_NOOP("QObject", "Перегруз")},
        {3003, QT_TRANSLATE_NOOP("QObject", "Перегрузка по току")},
        {3004, QT_TRANSLATE_NOOP("QObject", "Превышение напряжения")},
        {3005, QT_TRANSLATE_NOOP("QObject", "Снижение напряжения")},
        {3006, QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора")},
        {3007, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
        {3008, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы питания")},
        {3009, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы двигателя")},
        {3010, QT_TRANSLATE_NOOP("QObject", "Замыкание на землю")},
        {3011, QT_TRANSLATE_NOOP("QObject", "КЗ на выходе")},
        {3012, QT_TRANSLATE_NOOP("QObject", "Авария IGBT")},
        {3013, QT_TRANSLATE_NOOP("QObject", "Перенапряжение при торможении")},
        {3014, QT_TRANSLATE_NOOP("QObject", "Токоограничение")},
        {3015, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение шины")},
        {3016, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение шины")},
        {3017, QT_TRANSLATE_NOOP("QObject", "Снижение частоты")},
        {3018, QT_TRANSLATE_NOOP("QObject", "Ошибка датчика тока")},
        {3019, QT_TRANSLATE_NOOP("QObject", "Ошибка памяти EEPROM")},
        {3020, QT_TRANSLATE_NOOP("QObject", "Ошибка связи")},
        {3021, QT_TRANSLATE_NOOP("QObject", "Дисбаланс токов")},
        {3022, QT_TRANSLATE_NOOP("QObject", "Дисбаланс напряжения")},
        {3023, QT_TRANSLATE_NOOP("QObject", "Сопротивление изоляции")},
        {3024, QT_TRANSLATE_NOOP("QObject", "Турбинное вращение")},
        {3025, QT_TRANSLATE_NOOP("QObject", "Чередование фаз")},
        {3026, QT_TRANSLATE_NOOP("QObject", "Открыта дверь")},
        {3027, QT_TRANSLATE_NOOP("QObject", "Авария вентилятора")},
        {3028, QT_TRANSLATE_NOOP("QObject", "Ошибка автонастройки")},
        {3029, QT_TRANSLATE_NOOP("QObject", "Перегрузка ЧРП")},
        {3030, QT_TRANSLATE_NOOP("QObject", "Перегрузка двигателя")},
        {3031, QT_TRANSLATE_NOOP("QObject", "Внешняя авария")},
        {3032, QT_TRANSLATE_NOOP("QObject", "Потеря сигнала задания")},
        {3033, QT_TRANSLATE_NOOP("QObject", "Ошибка ПИД-регулятора")},
        {3034, QT_TRANSLATE_NOOP("QObject", "Ошибка параметров ЧРП")},
        {3035, QT_TRANSLATE_NOOP("QObject", "Ошибка платы управления")},
        {3036, QT_TRANSLATE_NOOP("QObject", "Ошибка заряда шины")},
        {3037, QT_TRANSLATE_NOOP("QObject", "Ошибка тормозного ключа")},
        {3038, QT_TRANSLATE_NOOP("QObject", "Превышение частоты")},
        {3039, QT_TRANSLATE_NOOP("QObject", "По количеству АПВ")},
        {3040, QT_TRANSLATE_NOOP("QObject", "Давление на приёме насоса")},
        {3041, QT_TRANSLATE_NOOP("QObject", "Перегрев масла двигателя")},
        {3042, QT_TRANSLATE_NOOP("QObject", "Превышение вибрации")},
        {3043, QT_TRANSLATE_NOOP("QObject", "Низкое давление")},
        {3044, QT_TRANSLATE_NOOP("QObject", "Высокое давление")},
        {3045, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС")},
        {3046, QT_TRANSLATE_NOOP("QObject", "Ошибка ТМС")},
        {3047, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация двигателя")},
        {3048, QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра")},
        {3049, QT_TRANSLATE_NOOP("QObject", "Перегрев трансформатора")},
        {3050, QT_TRANSLATE_NOOP("QObject", "Ошибка контактора")},
        {3051, QT_TRANSLATE_NOOP("QObject", "Аварийная кнопка")},
        {3052, QT_TRANSLATE_NOOP("QObject", "Ошибка питания 24 В")},
        {3053, QT_TRANSLATE_NOOP("QObject", "Ошибка питания 15 В")},
        {3054, QT_TRANSLATE_NOOP("QObject", "Перегрев платы управления")},
        {3055, QT_TRANSLATE_NOOP("QObject", "Ошибка часов")},
        {3056, QT_TRANSLATE_NOOP("QObject", "Ошибка программы ЧРП")},
        {3057, QT_TRANSLATE_NOOP("QObject", "Авария питания вентиляторов")},
    };
    // clang-format on
    static_assert(sortedByCode(alarms) && std::size(alarms) == 145);

    // The table must stay ordered by code and hold exactly 145 entries, so adding or removing an
    // alarm also means updating that count, or the build stops.
    if (const CodeText *alarm = findCode(alarms, code))
        return translated(alarm->text);
    return numberIfUnknown ? QString::number(code) : QString();
}

// Same lookup scheme as getTextVsdAlarm with its own table. A code can have different alarm and
// warning texts: code 2012 is a short-circuit alarm but a low-voltage warning. Code 3014 reads the
// same in both tables.
QString Common::getTextVsdWarning(int code, bool numberIfUnknown)
{
    // The families of getTextVsdAlarm; the second make's texts carry its own
    // warning number.
    // clang-format off
    static constexpr CodeText warnings[] = {
        {1007, QT_TRANSLATE_NOOP("QObject", "Токоограничение")},
        {1008, QT_TRANSLATE_NOOP("QObject", "Ограничение напряжения")},
        {1018, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы питания")},
        {1022, QT_TRANSLATE_NOOP("QObject", "Нет связи с платой управления")},
        {1023, QT_TRANSLATE_NOOP("QObject", "Ошибка параметров ЧРП")},
        {1031, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
        {1097, QT_TRANSLATE_NOOP("QObject", "Низкая температура радиатора")},
        {1098, QT_TRANSLATE_NOOP("QObject", "Дисбаланс выходных токов")},
        {1100, QT_TRANSLATE_NOOP("QObject", "Превышение частоты")},
        {1105, QT_TRANSLATE_NOOP("QObject", "Тестовый режим")},
        {1106, QT_TRANSLATE_NOOP("QObject", "Ошибка синхронизации")},
        {1107, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение питания")},
        {1108, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение питания")},
        {2000, QT_TRANSLATE_NOOP("QObject", "Проверка тормоза W28")},
        {2001, QT_TRANSLATE_NOOP("QObject", "Перегрев силовой платы W69")},
        {2002, QT_TRANSLATE_NOOP("QObject", "Пробой на землю W14")},
        {2003, QT_TRANSLATE_NOOP("QObject", "Перегрев платы управления W65")},
        {2004, QT_TRANSLATE_NOOP("QObject", "Тайм-аут слова управления W18")},
        {2005, QT_TRANSLATE_NOOP("QObject", "Перегрузка по току W13")},
        {2006, QT_TRANSLATE_NOOP("QObject", "Предел момента W12")},
        {2007, QT_TRANSLATE_NOOP("QObject", "Перегрев термистора двигателя W11")},
        {2008, QT_TRANSLATE_NOOP("QObject", "Тепловая перегрузка двигателя W10")},
        {2009, QT_TRANSLATE_NOOP("QObject", "Перегрузка инвертора W9")},
        {2010, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение звена ПТ W8")},
        {2011, QT_TRANSLATE_NOOP("QObject", "Высокое напряжение звена ПТ W7")},
        {2012, QT_TRANSLATE_NOOP("QObject", "Пониженное напряжение звена ПТ W6")},
        {2013, QT_TRANSLATE_NOOP("QObject", "Повышенное напряжение звена ПТ W5")},
        {2014, QT_TRANSLATE_NOOP("QObject", "Обрыв фазы питания W4")},
        {2015, QT_TRANSLATE_NOOP("QObject", "Нет двигателя W3")},
        {2016, QT_TRANSLATE_NOOP("QObject", "Нет сигнала 4-20 мА W2")},
        {2017, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение 10 В W1")},
        {2018, QT_TRANSLATE_NOOP("QObject", "Предел мощности торможения W26")},
        {2019, QT_TRANSLATE_NOOP("QObject", "КЗ тормозного резистора W25")},
        {2020, QT_TRANSLATE_NOOP("QObject", "Тормозной ключ W27")},
        {2021, QT_TRANSLATE_NOOP("QObject", "Предел скорости W49")},
        {2022, QT_TRANSLATE_NOOP("QObject", "Ошибка полевой шины W34")},
        {2023, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение 24 В W47")},
        {2024, QT_TRANSLATE_NOOP("QObject", "Отказ сети W36")},
        {2025, QT_TRANSLATE_NOOP("QObject", "Предел тока W59")},
        {2026, QT_TRANSLATE_NOOP("QObject", "Низкая температура W66")},
        {2027, QT_TRANSLATE_NOOP("QObject", "Предел напряжения W64")},
        {2028, QT_TRANSLATE_NOOP("QObject", "Потеря энкодера W90")},
        {2029, QT_TRANSLATE_NOOP("QObject", "Предел выходной частоты W62")},
        {2030, QT_TRANSLATE_NOOP("QObject", "Ошибка обратной связи W61")},
        {2031, QT_TRANSLATE_NOOP("QObject", "Расширенное слово состояния")},
        {3014, QT_TRANSLATE_NOOP("QObject", "Токоограничение")},
        {3017, QT_TRANSLATE_NOOP("QObject", "Снижение частоты")},
    };
    // clang-format on
    static_assert(sortedByCode(warnings) && std::size(warnings) == 47);

    // As with the alarms, the order and the entry count of 47 are checked at compile time, so the
    // count must change with the table.
    if (const CodeText *warning = findCode(warnings, code))
        return translated(warning->text);
    return numberIfUnknown ? QString::number(code) : QString();
}

// Index 0 has no message, so code 0, negative codes and codes past the last message all show the
// generic "Ошибка!" text. Several messages contain "\n" and therefore display on two lines.
QString Common::getTextErrorSlave(int code)
{
    // clang-format off
    static const char *const texts[] = {
        nullptr,
        QT_TRANSLATE_NOOP("QObject", "Не подключен USB накопитель!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка записи файла!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка закрытия файла!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка создания каталога!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка открытия файла!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка открытия каталога!"),
        QT_TRANSLATE_NOOP("QObject", "Файл прошивки не найден!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка CRC файла прошивки!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка в заголовке файла прошивки!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка сохранения файла прошивки GUI!"),
        QT_TRANSLATE_NOOP("QObject", "Тайм-аут сохранения файла прошивки GUI!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка инициализации архиватора MiniLZO!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка архиватора MiniLZO!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка конфигурирования ЧРП!"),
        QT_TRANSLATE_NOOP("QObject", "Отпайка ТМПН ниже рекомендуемой!\nПроверьте настройки ТМПН"),
        QT_TRANSLATE_NOOP("QObject", "Файл конфигурации не найден"),
        QT_TRANSLATE_NOOP("QObject", "Найдено несколько файлов конфигурации!\nОставьте на накопителе один файл"),
        QT_TRANSLATE_NOOP("QObject", "Файл конфигурации не подходит к СУ!\nПроверьте тип СУ и ЧРП"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка CRC файла конфигурации"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка сжатия архива"),
        QT_TRANSLATE_NOOP("QObject", "Рекомендуемая отпайка ТМПН выше текущей!\nПроверьте настройки ТМПН"),
        QT_TRANSLATE_NOOP("QObject", "Рекомендуемая отпайка ТМПН ниже текущей!\nПроверьте настройки ТМПН"),
        QT_TRANSLATE_NOOP("QObject", "Частота пуска ограничена!\nПроверьте уставку частоты пуска"),
        QT_TRANSLATE_NOOP("QObject", "Частота пуска выше максимальной!\nУменьшите частоту пуска"),
        QT_TRANSLATE_NOOP("QObject", "Проведите автонастройку"),
        QT_TRANSLATE_NOOP("QObject", "Разомкните автоматический выключатель!\nЗатем повторите команду"),
        QT_TRANSLATE_NOOP("QObject", "Автоматический выключатель не разомкнут!\nКоманда отменена"),
        QT_TRANSLATE_NOOP("QObject", "Файл прошивки ЧРП не найден!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка передачи файла прошивки ЧРП!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка передачи размера прошивки ЧРП!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка записи прошивки ЧРП во Flash!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка перезагрузки ЧРП!"),
        QT_TRANSLATE_NOOP("QObject", "Ошибка запуска обновления ЧРП!"),
    };
    // clang-format on
    return orText(textAt(texts, code), QT_TRANSLATE_NOOP("QObject", "Ошибка!"));
}

// Translated protection names in table order, plus one empty name at the end. That empty name
// matches the startBlockId that ends preventIdsList, which keeps the two lists index-aligned.
QList<QString> Common::protectionNamesList()
{
    QList<QString> names;
    for (const Protection &protection : protections)
        names.append(translated(protection.name));
    names.append(QString());
    return names;
}

// Prevent flags in the same order as protectionNamesList, ending with startBlockId. getTextPrevent
// relies on both lists having the same length and order.
QList<int> Common::preventIdsList()
{
    QList<int> ids;
    for (const Protection &protection : protections)
        ids.append(protection.preventId);
    ids.append(startBlockId);
    return ids;
}

// One delay counter per protection, with no entry for the start block, so this list is one shorter
// than the other two. Its first entry is 0.
QList<int> Common::delayIdsList()
{
    QList<int> ids;
    for (const Protection &protection : protections)
        ids.append(protection.delayId);
    return ids;
}

// Gives the detail text for a protection's delay counter. Two counters have their own readings.
// For the rest, the protection owning the counter is found, and its prevent flag is matched
// against the input tables. Counter 749 belongs to flag 329, digital input 1, so its text comes
// from getTextDiParameter with the low 16 bits of 1231 and name ids 2125 and 2126.
QString Common::getTextDelayDetail(int delayId)
{
    switch (delayId) {
    case 741:
        return getTextPinType(valueLow16(2084));
    case 755:
        // The drive counter shows the warning code from 844, not the alarm code from 843 that
        // preventDetail uses.
        return getTextVsdWarning(static_cast<int>(valueInteger(844)));
    default:
        break;
    }
    // The inputs are found by their protection's prevent flag.
    const auto protection = std::find_if(std::begin(protections), std::end(protections),
                                         [delayId](const Protection &p) { return p.delayId == delayId; });
    // delayId 0 would match the first protection, whose counter is 0, so it is rejected here. An
    // id that belongs to no protection finds nothing and also gives empty text.
    if (delayId == 0 || protection == std::end(protections))
        return QString();
    for (const AnalogInput &input : analogInputs)
        if (input.preventId == protection->preventId)
            return getTextAiAlarmType(static_cast<int>(valueInteger(input.alarmTypeId)));
    // Unlike preventDetail, this call passes the name ids, so a kind-0 input can show the
    // operator's name here.
    for (const DigitalInput &input : digitalInputs)
        if (input.preventId == protection->preventId)
            return getTextDiParameter(valueLow16(input.functionId), input.nameA, input.nameB);
    return QString();
}

// Builds the comma-separated list of everything currently preventing a start. Both lists are
// rebuilt on every call and walked by index. Each flag with a nonzero value adds its name plus
// preventDetail. With flags 44 and 1360 set and 1360 holding 955, the text is "Превышение питания
// сети, Отложенный пуск".
QString Common::getTextPrevent()
{
    const QList<QString> names = protectionNamesList();
    const QList<int> ids = preventIdsList();
    QString text;
    // Adds ", " only between entries, so the text never starts or ends with a separator.
    const auto appendSeparator = [&text] {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
    };
    for (int i = 0; i < ids.size(); ++i) {
        // The narrowing to quint16 is exact, because every id in the list is below 65536.
        if (valueInteger(static_cast<quint16>(ids.at(i))) == 0)
            continue;
        appendSeparator();
        text += names.at(i) + preventDetail(ids.at(i));
    }
    // The drive type and the link to the drive (parameters 685 and 702).
    if (valueInteger(685) == 0) {
        // A zero at 685 is reported alone, and the link check at 702 runs only when 685 is
        // nonzero. With no store set, every read is 0, so the whole result is " Не выбран тип
        // ЧРП".
        appendSeparator();
        text += QStringLiteral(" %1").arg(QObject::tr("Не выбран тип ЧРП"));
    } else if (valueInteger(702) == 0) {
        appendSeparator();
        text += QStringLiteral(" %1").arg(QObject::tr("Нет связи с ЧРП"));
    }
    return text;
}

// Returns the parameter's name with an optional group tag. The ranges are inclusive and do not
// overlap, so at most one tag applies. Id 1153 falls in 1152-1158 and gives the name followed by "
// ТМПН"; id 1 matches no range and gives the bare name.
QString Common::getTextParamMenuTechnolog(quint16 id)
{
    struct TaggedRange
    {
        quint16 first;
        quint16 last;
        const char *tag;
    };
    // clang-format off
    static constexpr TaggedRange ranges[] = {
        {2, 5, QT_TRANSLATE_NOOP("QObject", "ДВИГ")},
        {8, 9, QT_TRANSLATE_NOOP("QObject", "ДВИГ")},
        {16, 17, QT_TRANSLATE_NOOP("QObject", "ВХОД")},
        {632, 632, QT_TRANSLATE_NOOP("QObject", "ТМПН")},
        {706, 711, QT_TRANSLATE_NOOP("QObject", "ВХОД")},
        {716, 719, QT_TRANSLATE_NOOP("QObject", "ДВИГ")},
        {857, 859, QT_TRANSLATE_NOOP("QObject", "ВХОД")},
        {1144, 1151, QT_TRANSLATE_NOOP("QObject", "СУ")},
        {1152, 1158, QT_TRANSLATE_NOOP("QObject", "ТМПН")},
        {1159, 1162, QT_TRANSLATE_NOOP("QObject", "ДВИГ")},
        {1163, 1166, QT_TRANSLATE_NOOP("QObject", "СУ")},
        {1167, 1170, QT_TRANSLATE_NOOP("QObject", "ТМПН")},
        {1171, 1171, QT_TRANSLATE_NOOP("QObject", "ДВИГ")},
        {10004, 10004, QT_TRANSLATE_NOOP("QObject", "ЧРП")},
        {10008, 10010, QT_TRANSLATE_NOOP("QObject", "ЧРП")},
        {10013, 10014, QT_TRANSLATE_NOOP("QObject", "ЧРП")},
        {10514, 10514, QT_TRANSLATE_NOOP("QObject", "ЧРП")},
        {20007, 20007, QT_TRANSLATE_NOOP("QObject", "ВХОД")},
        {20009, 20009, QT_TRANSLATE_NOOP("QObject", "ВХОД")},
    };
    // clang-format on
    const QString name = getTextFromId(id);
    // Ranges are checked in order and the first match returns, so any new range must not overlap
    // an earlier one.
    for (const TaggedRange &range : ranges)
        if (id >= range.first && id <= range.last)
            return name + QLatin1Char(' ') + translated(range.tag);
    return name;
}
