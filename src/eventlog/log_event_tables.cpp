// The fixed tables of the event texts: protection names, the parameters
// that format trip values and the single service events. Set-point changes
// of enumerated settings are shown in the words of the parameter's own value
// list (Common::valueList), the list its combo box offers.

#include "codetext.h"
#include "common.h"
#include "log_event.h"

#include <QObject>

namespace {

// Ties one protection name to an inclusive range of identifiers. Entries for a single identifier
// have first equal to last, and the same name can appear for several separate ranges.
struct IdRange
{
    // The lowest identifier the entry covers.
    unsigned short first;
    // The highest identifier the entry covers, itself included, because getTextEvent tests first
    // <= id <= last.
    unsigned short last;
    // The untranslated source text, marked with QT_TRANSLATE_NOOP under the QObject context so
    // that QObject::tr can translate it at lookup time.
    const char *name;
};

// clang-format off
const IdRange protectionNames[] = {
    {23233, 23233, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 8")},
    {25006, 25009, QT_TRANSLATE_NOOP("QObject", "Повышенное напряжение")},
    {25010, 25013, QT_TRANSLATE_NOOP("QObject", "Пониженное напряжение")},
    {25014, 25017, QT_TRANSLATE_NOOP("QObject", "Дисбаланс напряжения")},
    {25018, 25021, QT_TRANSLATE_NOOP("QObject", "Перегруз двигателя")},
    {25022, 25025, QT_TRANSLATE_NOOP("QObject", "Недогруз двигателя")},
    {25026, 25029, QT_TRANSLATE_NOOP("QObject", "Предел тока двигателя")},
    {25030, 25033, QT_TRANSLATE_NOOP("QObject", "Дисбаланс токов ПЭД")},
    {25034, 25037, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД")},
    {25040, 25043, QT_TRANSLATE_NOOP("QObject", "Перегрев двигателя")},
    {25044, 25047, QT_TRANSLATE_NOOP("QObject", "Давление на приёме насоса")},
    {25048, 25051, QT_TRANSLATE_NOOP("QObject", "Сопротивление изоляции")},
    {25052, 25053, QT_TRANSLATE_NOOP("QObject", "Блокировка двери")},
    {25054, 25057, QT_TRANSLATE_NOOP("QObject", "Аппаратные защиты ЧРП")},
    {25076, 25076, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 1")},
    {25077, 25077, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 2")},
    {25078, 25078, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 3")},
    {25079, 25079, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 4")},
    {25080, 25083, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 1")},
    {25084, 25087, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 2")},
    {25088, 25091, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 3")},
    {25092, 25095, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 4")},
    {25097, 25099, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 1")},
    {25101, 25103, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 2")},
    {25105, 25107, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 3")},
    {25109, 25111, QT_TRANSLATE_NOOP("QObject", "Ан. вх. 4")},
    {25112, 25115, QT_TRANSLATE_NOOP("QObject", "Дисбаланс входных токов")},
    {25116, 25118, QT_TRANSLATE_NOOP("QObject", "Нет питания сети")},
    {25120, 25120, QT_TRANSLATE_NOOP("QObject", "Превышение числа пусков")},
    {25124, 25127, QT_TRANSLATE_NOOP("QObject", "Вибрация двигателя")},
    {25128, 25131, QT_TRANSLATE_NOOP("QObject", "Минимальный расход")},
    {25132, 25135, QT_TRANSLATE_NOOP("QObject", "Давление на выкиде насоса")},
    {25138, 25139, QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра")},
    {25203, 25204, QT_TRANSLATE_NOOP("QObject", "Перегрев фильтра")},
    {25224, 25224, QT_TRANSLATE_NOOP("QObject", "Чередование фаз")},
    {25225, 25225, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД")},
    {25226, 25229, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 7")},
    {25230, 25232, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 8")},
    {25234, 25237, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 9")},
    {25238, 25241, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 10")},
    {25242, 25242, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 7")},
    {25243, 25243, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 8")},
    {25244, 25244, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 9")},
    {25245, 25245, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 10")},
    {25252, 25252, QT_TRANSLATE_NOOP("QObject", "Чередование фаз")},
    {25253, 25253, QT_TRANSLATE_NOOP("QObject", "Перегруз двигателя (защита ЧРП)")},
    {25254, 25254, QT_TRANSLATE_NOOP("QObject", "Пониженное напряжение (защита ЧРП)")},
    {25255, 25255, QT_TRANSLATE_NOOP("QObject", "Предел тока двигателя (защита ЧРП)")},
    {25256, 25256, QT_TRANSLATE_NOOP("QObject", "Повышенное напряжение (защита ЧРП)")},
    {25257, 25257, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД")},
    {25266, 25269, QT_TRANSLATE_NOOP("QObject", "Перегрев радиатора")},
    {25275, 25275, QT_TRANSLATE_NOOP("QObject", "Низкое напряжение шины (защита ЧРП)")},
    {25277, 25281, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 13")},
    {25282, 25286, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 14")},
    {25287, 25291, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 15")},
    {25292, 25296, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 16")},
    {25297, 25301, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 17")},
    {25302, 25306, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 18")},
    {25307, 25311, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 19")},
    {25312, 25316, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 20")},
    {25317, 25321, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 21")},
    {25322, 25326, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 22")},
    {25327, 25331, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 23")},
    {25332, 25336, QT_TRANSLATE_NOOP("QObject", "Цифровой вход 24")},
    {25338, 25341, QT_TRANSLATE_NOOP("QObject", "Температура на приёме")},
    {25342, 25343, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД (защита ЧРП)")},
    {25345, 25348, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС")},
    {25349, 25349, QT_TRANSLATE_NOOP("QObject", "Рассинхронизация ПВЭД (защита ЧРП)")},
    {25351, 25351, QT_TRANSLATE_NOOP("QObject", "Турбинное вращение")},
};

// Maps a trip identifier to the parameter whose definition supplies the conversion, format and
// unit of that trip's two values in getTextValueProtection. Its 20 entries are exactly the
// identifiers of messageById's '>' and '<' trip lists. Each one is the first identifier of its
// protection range, so 25006 maps to 50 while 25007..25009 have no entry.
const struct { unsigned short id; quint16 param; } tripParameters[] = {
    {25006, 50}, {25010, 65}, {25014, 80}, {25018, 125}, {25022, 140}, {25026, 155}, {25030, 170},
    {25034, 10017}, {25040, 230}, {25044, 215}, {25048, 245}, {25112, 95}, {25124, 260}, {25128, 925},
    {25132, 943}, {25225, 1177}, {25257, 200}, {25266, 1567}, {25338, 2063}, {25342, 2083},
};

// Holds the fixed texts of service events that show no values, looked up through findCode. The
// entries must stay in ascending order of identifier, because the static_assert below rejects the
// build otherwise. Identifiers that need values, such as 25064 or 25158, are handled earlier in
// analogAndServiceMessage and do not appear here. This table is consulted last, after the
// identifier lists of messageById and the sensor failures.
constexpr CodeText serviceTexts[] = {
    {25002, QT_TRANSLATE_NOOP("QObject", "Включение питания")},
    {25003, QT_TRANSLATE_NOOP("QObject", "Отключение питания")},
    {25004, QT_TRANSLATE_NOOP("QObject", "Перезагрузка ПО")},
    {25005, QT_TRANSLATE_NOOP("QObject", "Обновление ПО")},
    {25038, QT_TRANSLATE_NOOP("QObject", "Турбинное вращение. Начало")},
    {25039, QT_TRANSLATE_NOOP("QObject", "Турбинное вращение. Окончание")},
    {25058, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ЧРП")},
    {25059, QT_TRANSLATE_NOOP("QObject", "Восстановление связи с ЧРП")},
    {25060, QT_TRANSLATE_NOOP("QObject", "Потеря связи с ТМС")},
    {25061, QT_TRANSLATE_NOOP("QObject", "Восстановление связи с ТМС")},
    {25062, QT_TRANSLATE_NOOP("QObject", "Потеря связи со счётчиком")},
    {25063, QT_TRANSLATE_NOOP("QObject", "Восстановление связи со счётчиком")},
    {25065, QT_TRANSLATE_NOOP("QObject", "Отключение ТМС")},
    {25067, QT_TRANSLATE_NOOP("QObject", "Отключение ЧРП")},
    {25069, QT_TRANSLATE_NOOP("QObject", "Отключение СЭ")},
    {25070, QT_TRANSLATE_NOOP("QObject", "Установка даты и времени")},
    {25071, QT_TRANSLATE_NOOP("QObject", "Синхронизация времени с NTP сервером")},
    {25072, QT_TRANSLATE_NOOP("QObject", "Копирование архивов")},
    {25073, QT_TRANSLATE_NOOP("QObject", "Удаление архивов")},
    {25074, QT_TRANSLATE_NOOP("QObject", "Удаление служебных архивов")},
    {25075, QT_TRANSLATE_NOOP("QObject", "Запись аварийного архива")},
    {25121, QT_TRANSLATE_NOOP("QObject", "Режим работы: Ручной")},
    {25122, QT_TRANSLATE_NOOP("QObject", "Режим работы: Автоматический")},
    {25123, QT_TRANSLATE_NOOP("QObject", "Режим работы: По программе")},
    {25136, QT_TRANSLATE_NOOP("QObject", "Сброс блокировки")},
    {25137, QT_TRANSLATE_NOOP("QObject", "Сброс блокировки оператором")},
    {25140, QT_TRANSLATE_NOOP("QObject", "Автоадаптация к ТМПН векторного управления. Ошибка")},
    {25142, QT_TRANSLATE_NOOP("QObject", "Автоадаптация. Начало")},
    {25143, QT_TRANSLATE_NOOP("QObject", "Раскачка. Начало")},
    {25144, QT_TRANSLATE_NOOP("QObject", "Раскачка. Завершение")},
    {25145, QT_TRANSLATE_NOOP("QObject", "Толчковый. Начало")},
    {25146, QT_TRANSLATE_NOOP("QObject", "Толчковый. Завершение")},
    {25147, QT_TRANSLATE_NOOP("QObject", "Толчковый. Прервано")},
    {25148, QT_TRANSLATE_NOOP("QObject", "Подхват. Начало")},
    {25149, QT_TRANSLATE_NOOP("QObject", "Подхват. Завершение")},
    {25150, QT_TRANSLATE_NOOP("QObject", "Подхват. Ошибка")},
    {25151, QT_TRANSLATE_NOOP("QObject", "Пропуск F. Начало")},
    {25152, QT_TRANSLATE_NOOP("QObject", "Пропуск F. Завершение")},
    {25153, QT_TRANSLATE_NOOP("QObject", "Синхронизация. Начало")},
    {25154, QT_TRANSLATE_NOOP("QObject", "Синхронизация. Завершение")},
    {25155, QT_TRANSLATE_NOOP("QObject", "Синхронизация. Ошибка")},
    {25156, QT_TRANSLATE_NOOP("QObject", "Прямой пуск. Начало")},
    {25157, QT_TRANSLATE_NOOP("QObject", "Прямой пуск. Завершение")},
    {25159, QT_TRANSLATE_NOOP("QObject", "Толчковый. Ошибка")},
    {25160, QT_TRANSLATE_NOOP("QObject", "Раскачка. Ошибка")},
    {25161, QT_TRANSLATE_NOOP("QObject", "Раскачка. Прервано")},
    {25162, QT_TRANSLATE_NOOP("QObject", "Пркч. Начало")},
    {25163, QT_TRANSLATE_NOOP("QObject", "Пркч. Завершение")},
    {25164, QT_TRANSLATE_NOOP("QObject", "Пркч. Прервано")},
    {25165, QT_TRANSLATE_NOOP("QObject", "Пуск с увеличенным моментом. Начало")},
    {25166, QT_TRANSLATE_NOOP("QObject", "Пуск с увеличенным моментом. Завершение")},
    {25167, QT_TRANSLATE_NOOP("QObject", "Пуск с увеличенным моментом. Ошибка")},
    {25168, QT_TRANSLATE_NOOP("QObject", "Отказ датчиков ТМС")},
    {25170, QT_TRANSLATE_NOOP("QObject", "Датчик давления на приёме насоса исправен")},
    {25172, QT_TRANSLATE_NOOP("QObject", "Датчик температуры на приёме исправен")},
    {25174, QT_TRANSLATE_NOOP("QObject", "Датчик температуры обмотки исправен")},
    {25176, QT_TRANSLATE_NOOP("QObject", "Датчик температуры масла исправен")},
    {25178, QT_TRANSLATE_NOOP("QObject", "Датчик вибрации по оси X исправен")},
    {25180, QT_TRANSLATE_NOOP("QObject", "Датчик вибрации по оси Y исправен")},
    {25182, QT_TRANSLATE_NOOP("QObject", "Датчик вибрации по оси Z исправен")},
    {25184, QT_TRANSLATE_NOOP("QObject", "Датчик давления на выкиде исправен")},
    {25185, QT_TRANSLATE_NOOP("QObject", "Отказ датчика тока утечки")},
    {25186, QT_TRANSLATE_NOOP("QObject", "Датчик тока утечки исправен")},
    {25188, QT_TRANSLATE_NOOP("QObject", "Датчик температуры на выкиде исправен")},
    {25190, QT_TRANSLATE_NOOP("QObject", "Датчик расхода исправен")},
    {25191, QT_TRANSLATE_NOOP("QObject", "Отказ датчика сопротивления изоляции")},
    {25192, QT_TRANSLATE_NOOP("QObject", "Датчик сопротивления изоляции исправен")},
    {25193, QT_TRANSLATE_NOOP("QObject", "Подключение внешнего носителя")},
    {25194, QT_TRANSLATE_NOOP("QObject", "Отключение внешнего носителя")},
    {25195, QT_TRANSLATE_NOOP("QObject", "Сохранение уставок на носитель")},
    {25196, QT_TRANSLATE_NOOP("QObject", "Загрузка уставок с носителя")},
    {25197, QT_TRANSLATE_NOOP("QObject", "Сброс уставок к заводским")},
    {25200, QT_TRANSLATE_NOOP("QObject", "Подтверждение параметров в мастере настроек")},
    {25201, QT_TRANSLATE_NOOP("QObject", "Сброс подтверждения параметров")},
    {25202, QT_TRANSLATE_NOOP("QObject", "Сброс счётчиков")},
    {25205, QT_TRANSLATE_NOOP("QObject", "Открытие двери")},
    {25206, QT_TRANSLATE_NOOP("QObject", "Закрытие двери")},
    {25207, QT_TRANSLATE_NOOP("QObject", "Вход с паролем")},
    {25208, QT_TRANSLATE_NOOP("QObject", "Неверный пароль")},
    {25213, QT_TRANSLATE_NOOP("QObject", "Смена пароля")},
    {25214, QT_TRANSLATE_NOOP("QObject", "Сброс пароля")},
    {25215, QT_TRANSLATE_NOOP("QObject", "Блокировка ввода пароля")},
    {25217, QT_TRANSLATE_NOOP("QObject", "Работа от ИБП")},
    {25218, QT_TRANSLATE_NOOP("QObject", "Восстановление питания от сети")},
    {25219, QT_TRANSLATE_NOOP("QObject", "Разряд ИБП")},
    {25220, QT_TRANSLATE_NOOP("QObject", "Останов по программе")},
    {25221, QT_TRANSLATE_NOOP("QObject", "Пуск по программе")},
    {25222, QT_TRANSLATE_NOOP("QObject", "Останов двигателя")},
    {25246, QT_TRANSLATE_NOOP("QObject", "Периодический режим. Пуск")},
    {25247, QT_TRANSLATE_NOOP("QObject", "Периодический режим. Останов")},
    {25248, QT_TRANSLATE_NOOP("QObject", "Чередование частот. Начало")},
    {25249, QT_TRANSLATE_NOOP("QObject", "Чередование частот. Завершение")},
    {25250, QT_TRANSLATE_NOOP("QObject", "Поддержание параметра. Начало")},
    {25251, QT_TRANSLATE_NOOP("QObject", "Поддержание параметра. Завершение")},
    {25258, QT_TRANSLATE_NOOP("QObject", "Откачка газа. Начало")},
    {25259, QT_TRANSLATE_NOOP("QObject", "Откачка газа. Завершение")},
    {25260, QT_TRANSLATE_NOOP("QObject", "Оптимизация напряжения. Начало")},
    {25261, QT_TRANSLATE_NOOP("QObject", "Оптимизация напряжения. Завершение")},
    {25262, QT_TRANSLATE_NOOP("QObject", "Отложенный пуск")},
    {25263, QT_TRANSLATE_NOOP("QObject", "Гарантированный пуск")},
    {25264, QT_TRANSLATE_NOOP("QObject", "Автонастройка. Начало")},
    {25265, QT_TRANSLATE_NOOP("QObject", "Автонастройка. Завершение")},
    {25270, QT_TRANSLATE_NOOP("QObject", "Спецалгоритмы. Начало")},
    {25271, QT_TRANSLATE_NOOP("QObject", "Спецалгоритмы. Завершение")},
    {25273, QT_TRANSLATE_NOOP("QObject", "Zazuvivi. Завершено")},
    {25276, QT_TRANSLATE_NOOP("QObject", "Команда пуск двигателя")},
    {25344, QT_TRANSLATE_NOOP("QObject", "Восстановление связи с ТМС")},
    {25350, QT_TRANSLATE_NOOP("QObject", "Удалённое управление")},
    {25353, QT_TRANSLATE_NOOP("QObject", "Обновление ПО ЧРП")},
    {25354, QT_TRANSLATE_NOOP("QObject", "Ручная запись аварийного архива")},
};

// Pairs each sensor failure with a short tag naming the sensor. The matching recovery text uses
// the next identifier and lives in serviceTexts, for example 25169 and 25170. The three vibration
// axes share the tag " V". Failures listed in serviceTexts instead, such as 25185 and 25191, never
// get a tag.
const struct { unsigned short id; const char *text; const char *tag; } sensorFailures[] = {
    {25169, QT_TRANSLATE_NOOP("QObject", "Отказ датчика давления на приёме насоса"), " P1"},
    {25171, QT_TRANSLATE_NOOP("QObject", "Отказ датчика температуры на приёме"), " T1"},
    {25173, QT_TRANSLATE_NOOP("QObject", "Отказ датчика температуры обмотки"), " T3"},
    {25175, QT_TRANSLATE_NOOP("QObject", "Отказ датчика температуры масла"), " T2"},
    {25177, QT_TRANSLATE_NOOP("QObject", "Отказ датчика вибрации по оси X"), " V"},
    {25179, QT_TRANSLATE_NOOP("QObject", "Отказ датчика вибрации по оси Y"), " V"},
    {25181, QT_TRANSLATE_NOOP("QObject", "Отказ датчика вибрации по оси Z"), " V"},
    {25183, QT_TRANSLATE_NOOP("QObject", "Отказ датчика давления на выкиде"), " P4"},
    {25187, QT_TRANSLATE_NOOP("QObject", "Отказ датчика температуры на выкиде"), " T4"},
    {25189, QT_TRANSLATE_NOOP("QObject", "Отказ датчика расхода"), " Q"},
};
// clang-format on

static_assert(sortedByCode(serviceTexts), "service texts must be sorted by identifier");

} // namespace

// Scans the table in order. The ranges are ascending and never overlap, so at most one matches and
// the scan stops there.
QString LogEvent::getTextEvent(unsigned short id)
{
    for (const IdRange &range : protectionNames) {
        // Both ends are included, so 25097..25099 match while 25096 does not.
        if (id >= range.first && id <= range.last)
            return QObject::tr(range.name);
    }
    // Returns null rather than an empty string. messageById still formats the result as the name
    // part, which then shows as nothing after the title.
    return QString();
}

// Finds an exact match by linear scan. 25007 is not listed and gives 0, even though it shares
// 25006's protection name.
quint16 LogEvent::getIdParamWithUnit(unsigned short id)
{
    // Each identifier appears once in the table, so the first match is the only one.
    for (const auto &entry : tripParameters) {
        if (entry.id == id)
            return entry.param;
    }
    return 0;
}

// findCode looks the identifier up in serviceTexts. A miss gives null, which
// analogAndServiceMessage reads as no service text, leaving getTextEvent to fall back to the event
// class.
const char *LogEvent::serviceText(unsigned short id)
{
    const CodeText *row = findCode(serviceTexts, id);
    return row ? row->text : nullptr;
}

// Finds an exact match by linear scan. Null marks an identifier that is not a tagged sensor
// failure, so analogAndServiceMessage moves on to serviceText.
const char *LogEvent::sensorFailureText(unsigned short id)
{
    for (const auto &entry : sensorFailures) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}

// Is called only after sensorFailureText has found the identifier, so analogAndServiceMessage
// never reaches the empty fallback. Each tag begins with a space, so it can be appended directly
// to the failure text.
const char *LogEvent::sensorTag(unsigned short id)
{
    for (const auto &entry : sensorFailures) {
        if (entry.id == id)
            return entry.tag;
    }
    return "";
}

// Shows set-point changes of settings that have a non-empty Common::valueList in the words of that
// list. An empty list returns null, and setpointChangeMessage then turns to the parameter
// definition.
QString LogEvent::getTextChangeSetpoint(unsigned short id, float oldValue, float newValue) const
{
    const PairList values = Common::valueList(id);
    if (values.size() == 0)
        return QString();
    // A value the list does not know is shown as its number, as the combo
    // box shows it.
    const auto words = [&values](float value) {
        // The float is turned into an integer code by unTypeData, then compared with the list keys
        // in order, and the first equal key supplies the word.
        const qint64 code = unTypeData::fromFloat(value).toInteger();
        for (int i = 0; i < values.size(); ++i)
            if (values.key(i) == code)
                return values.value(i);
        // For a list with keys 0 and 1, a value of 3.0 finds no key and shows as "3".
        return QString::number(code);
    };
    // Joins the class word, ". ", the log's name for the identifier, ": ", and the old and new
    // words separated by " -> ".
    return QObject::tr("ИзмПарам") + QStringLiteral(". ") + getTextFromId(id) + QStringLiteral(": ")
        + words(oldValue) + QStringLiteral(" -> ") + words(newValue);
}
