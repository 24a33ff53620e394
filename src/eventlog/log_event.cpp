/*
 * Decodes the controller's fixed-size log records, keeps a cache of them keyed by record number,
 * and builds each record's display text. slotNewEvent parses and files incoming records and
 * re-emits them. syncAllEvent empties the cache and emits one read address per log slot.
 * getTextEvent decodes a record and converts its two values through the parameter definition of
 * its identifier when one exists. It then tries messageById, which passes identifiers it does not
 * match on to analogAndServiceMessage, and only when that chain yields a null string does
 * messageByClass choose the text from the record's event class.
 */
#include "log_event.h"

#include "common.h"
#include "parameters.h"

#include <algorithm>
#include <QDateTime>

namespace {

// Assembles four bytes lowest first, so bytes 01 02 00 00 give 0x0201 = 513. Going through quint8
// keeps a negative char from spreading sign bits into the high bytes.
quint32 littleEndian32(const char *p)
{
    const auto *b = reinterpret_cast<const quint8 *>(p);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

// Hands the raw 32-bit word to unTypeData and reads it back as a float. The value fields of most
// events pass through this before any conversion or formatting.
float asFloat(quint32 word)
{
    return unTypeData::fromWord(word).toFloat();
}

// A float truncated to an integer type without undefined behaviour.
qint64 truncated(float value)
{
    return unTypeData::fromFloat(value).toInteger();
}

bool isIn(unsigned short id, std::initializer_list<unsigned short> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Both bounds are inclusive, so 25076..25079 covers four identifiers.
bool isInRange(unsigned short id, unsigned short first, unsigned short last)
{
    return id >= first && id <= last;
}

} // namespace

// Reads fixed offsets: number 0-3, time 4-7, class 8, aux1 9, identifier 10-11, value1 12-15,
// value2 16-19 and aux2 20. Bytes past the 21st are ignored, and a short array leaves the record
// untouched.
bool EventRecord::parse(const QByteArray &bytes, EventRecord &record)
{
    if (bytes.size() < size)
        return false;
    const char *p = bytes.constData();
    record.number = littleEndian32(p);
    record.time = littleEndian32(p + 4);
    record.code = quint8(p[8]);
    record.aux1 = quint8(p[9]);
    // The identifier is two bytes, low byte first, so 4F 62 gives 0x624F = 25167.
    record.id = quint16(quint8(p[10]) | quint8(p[11]) << 8);
    record.value1 = littleEndian32(p + 12);
    record.value2 = littleEndian32(p + 16);
    record.aux2 = quint8(p[20]);
    return true;
}

LogEvent::LogEvent(const Parameters *parameters, QObject *parent)
    : QObject(parent)
    , m_params(parameters)
{ }

void LogEvent::slotNewEvent(QByteArray record)
{
    EventRecord event;
    // Short input, an empty slot and a number already cached are all dropped without a signal, so
    // a record that is delivered twice is shown once.
    if (!EventRecord::parse(record, event) || !event.isEvent() || m_events.contains(event.number))
        return;
    // Only the 21 record bytes are cached, while the signal below carries the array as it arrived.
    m_events.insert(event.number, record.left(EventRecord::size));
    // The cache keeps the highest record numbers, whatever their times.
    if (m_events.size() > cacheSize)
        m_events.erase(m_events.begin());
    emit signalNewEvent(record);
}

void LogEvent::syncAllEvent()
{
    // Emptying the cache first means the duplicate check in slotNewEvent no longer holds back
    // records that were cached before the re-read.
    m_events.clear();
    // 5 sectors of 195 slots give 975 addresses, each sector * 4096 + slot * 21; sector 2, slot 3
    // gives 8192 + 63 = 8255. The last slot ends at 194 * 21 + 21 = 4095, so no record crosses
    // into the next sector.
    for (quint32 sector = 0; sector < sectorCount; ++sector) {
        for (quint32 slot = 0; slot < recordsPerSector; ++slot)
            emit signalEventRead(sector * sectorSize + slot * EventRecord::size);
    }
}

quint16 LogEvent::getTextEvent(const QByteArray *record, QString &message, QString &dateTime) const
{
    EventRecord event;
    // A null pointer, too few bytes or an empty slot all return 0 before either output string is
    // written.
    if (!record || !EventRecord::parse(*record, event) || !event.isEvent())
        return 0;

    float value1 = asFloat(event.value1);
    float value2 = asFloat(event.value2);
    // Conversion uses the definition of the record's own identifier. Without Parameters or without
    // a definition, the decoded values are kept as they are.
    if (const ParameterDef *def = m_params ? m_params->getParameter(event.id) : nullptr) {
        value1 = m_params->convertFrom(value1, def, false, true);
        value2 = m_params->convertFrom(value2, def, false, true);
    }

    // The record time is seconds since the epoch, shown in UTC; a time of 0 gives 1970-01-01
    // 00:00:00.
    dateTime
        = QDateTime::fromSecsSinceEpoch(event.time, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString byId = messageById(event, value1, value2);
    // A null result, not merely an empty one, means no identifier rule matched, so the event class
    // decides the text.
    message = byId.isNull() ? messageByClass(event, value1, value2) : byId;
    return event.id;
}

// ---------------------------------------------------------------------------
// Messages of the protection and service events, chosen by identifier

QString LogEvent::messageById(const EventRecord &record, float value1, float value2) const
{
    const unsigned short id = record.id;
    const QString name = getTextEvent(id);
    const QString titled = QStringLiteral("%1: %2");

    // The first list that holds the identifier wins, and all three title groups are tried before
    // the trip groups. Each group prefixes the protection name from getTextEvent, which comes out
    // blank for identifiers outside its table.
    if (isIn(id, { 25007, 25011, 25015, 25019, 25023, 25027, 25031, 25035, 25041, 25045, 25049, 25055,
                   25081, 25085, 25089, 25093, 25097, 25101, 25105, 25109, 25113, 25117, 25125, 25129,
                   25133, 25203, 25227, 25231, 25235, 25239, 25267, 25279, 25284, 25289, 25294, 25299,
                   25304, 25309, 25314, 25319, 25324, 25329, 25334, 25339, 25346 }))
        return titled.arg(QObject::tr("АПВ по защите"), name);
    if (isIn(id, { 25008, 25012, 25016, 25020, 25024, 25028, 25032, 25036, 25042, 25046, 25050, 25056,
                   25082, 25086, 25090, 25094, 25098, 25102, 25106, 25110, 25114, 25118, 25126, 25130,
                   25134, 25204, 25228, 25232, 25236, 25240, 25252, 25268, 25340, 25347, 25351 }))
        return titled.arg(QObject::tr("Пуск запрещён"), name);
    if (isIn(id, { 23233, 25009, 25013, 25017, 25021, 25025, 25029, 25033, 25037, 25043, 25047, 25051,
                   25053, 25057, 25083, 25087, 25091, 25095, 25099, 25103, 25107, 25111, 25115, 25120,
                   25127, 25131, 25135, 25139, 25224, 25229, 25237, 25241, 25269, 25341, 25343, 25348 }))
        return titled.arg(QObject::tr("Блокировка"), name);

    const QString tripTitle = titled.arg(QObject::tr("Сработала защита"), name);
    // These trips put two values around a '>' and format them with the unit and format of the
    // parameter that getIdParamWithUnit maps the identifier to. Every identifier in this list and
    // in the next has an entry in that table.
    if (isIn(id,
             { 25006, 25014, 25018, 25026, 25030, 25034, 25040, 25112, 25124, 25132, 25225, 25257, 25266,
               25338, 25342 }))
        return getTextValueProtection(QStringLiteral("%1 %2 > %3 %4"), tripTitle, getIdParamWithUnit(id),
                                      value1, value2);
    if (isIn(id, { 25010, 25022, 25044, 25048, 25128 }))
        return getTextValueProtection(QStringLiteral("%1 %2 < %3 %4"), tripTitle, getIdParamWithUnit(id),
                                      value1, value2);
    // value1 is truncated to a digital-input type code for Common::getTextDiType, and value2 is
    // not shown.
    if (isIn(id,
             { 25080, 25084, 25088, 25092, 25226, 25230, 25234, 25238, 25278, 25283, 25288, 25293, 25298,
               25303, 25308, 25313, 25318, 25323, 25333 }))
        return QStringLiteral("%1: %2 %3")
            .arg(QObject::tr("Сработала защита"), name, Common::getTextDiType(quint16(truncated(value1))));
    // Signal events show only the input name and ignore both values.
    if (isInRange(id, 25076, 25079) || isInRange(id, 25242, 25245)
        || isIn(id, { 25277, 25282, 25287, 25292, 25297, 25302, 25307, 25312, 25317, 25322, 25327, 25332 }))
        return QStringLiteral("%1 %2").arg(QObject::tr("Сигнал на "), name);
    if (isIn(id, { 25052, 25054, 25116, 25138, 25253, 25254, 25255, 25256, 25275, 25345, 25349 }))
        return tripTitle;

    // Identifiers not matched here go on to the analog, fixed-value, sensor and service rules,
    // which return null when none of them apply.
    return analogAndServiceMessage(record, value1, value2);
}

QString LogEvent::analogAndServiceMessage(const EventRecord &record, float value1, float value2) const
{
    const unsigned short id = record.id;
    // The function-local tables are built once. QT_TRANSLATE_NOOP marks each entry under the
    // QObject context, so QObject::tr can translate it when it is used.
    static const char *const analogMin[] = {
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По мин.сигналу аналогового входа 1"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По мин.сигналу аналогового входа 2"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По мин.сигналу аналогового входа 3"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По мин.сигналу аналогового входа 4"),
    };
    static const char *const analogMax[] = {
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По макc.сигналу аналогового входа 1"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По макc.сигналу аналогового входа 2"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По макc.сигналу аналогового входа 3"),
        QT_TRANSLATE_NOOP("QObject", "Сработала защита: По макc.сигналу аналогового входа 4"),
    };
    // The minimum-signal identifiers are four apart, so (id - 25096) / 4 picks the entry; 25104
    // gives entry 2. Values get one decimal, so 3.14159 shows as 3.1.
    if (isIn(id, { 25096, 25100, 25104, 25108 }))
        return QStringLiteral("%1 %2 < %3")
            .arg(QObject::tr(analogMin[(id - 25096) / 4]))
            .arg(double(value1), 0, 'f', 1)
            .arg(double(value2), 0, 'f', 1);
    // The maximum-signal identifiers are consecutive, so 25211 - 25209 gives entry 2.
    if (isInRange(id, 25209, 25212))
        return QStringLiteral("%1 %2 > %3")
            .arg(QObject::tr(analogMax[id - 25209]))
            .arg(double(value1), 0, 'f', 1)
            .arg(double(value2), 0, 'f', 1);

    // Each case reads only the value it needs. The connection cases take the type code from value2
    // and ignore value1.
    switch (id) {
    case 25119:
        return QStringLiteral("%1 %2 > %3")
            .arg(QObject::tr("Сработала защита: Превышение числа пусков"))
            .arg(truncated(value1))
            .arg(truncated(value2));
    case 25233:
        return QStringLiteral("%1 %2").arg(QObject::tr("Сработала защита: Чередование фаз"),
                                           Common::getTextPhaseRotation(quint16(truncated(value1))));
    case 25064:
        return QStringLiteral("%1 %2").arg(QObject::tr("Подключение ТМС"),
                                           Common::getTextDhsType(quint16(truncated(value2))));
    case 25066:
        return QStringLiteral("%1 %2").arg(QObject::tr("Подключение ЧРП"),
                                           Common::getTextVsdType(quint16(truncated(value2))));
    case 25068:
        return QStringLiteral("%1 %2").arg(QObject::tr("Подключение СЭ"),
                                           Common::getTextEmType(quint16(truncated(value2))));
    case 25141:
        return QStringLiteral("%1 %2 %3")
            .arg(QObject::tr(
                "Автоадаптация к ТМПН векторного управления успешно завершена. Подобранное сопротивление"))
            .arg(double(value2), 0, 'f', 4)
            .arg(Common::getTextUnitResistance(0));
    // value1 carries a parameter identifier and value2 that parameter's value, and both are
    // handled by getTextRegimeRunFail.
    case 25158:
        return getTextRegimeRunFail(QStringLiteral("%1: %2 %3 %4"),
                                    QObject::tr("Толчковый. Ошибка задания параметра"), value1, value2);
    case 25198:
        return QStringLiteral("%1 %2")
            .arg(QObject::tr("Сохранение уставок в профиль"))
            .arg(truncated(value2));
    case 25199:
        return QStringLiteral("%1 %2").arg(QObject::tr("Загрузка уставок из профиля")).arg(truncated(value2));
    // value1 holds the parameter identifier. value2 is shown unformatted, followed by that
    // parameter's unit.
    case 25272: {
        const quint16 paramId = quint16(truncated(value1));
        return QStringLiteral("%1. %2 %3 %4")
            .arg(QObject::tr("Zazuvivi. Прервано"), Common::getTextFromId(paramId),
                 QString::number(double(value2)), unitText(paramId));
    }
    default:
        break;
    }
    // Sensor failures are checked before the plain service texts. The short tag is appended only
    // when Parameters exists and integer parameter 1330 equals 1.
    if (const char *failure = sensorFailureText(id)) {
        QString text = QObject::tr(failure);
        if (m_params && m_params->getInteger(1330) == 1)
            text += QLatin1String(sensorTag(id));
        return text;
    }
    if (const char *text = serviceText(id))
        return QObject::tr(text);
    // Null tells getTextEvent to fall back to messageByClass.
    return QString();
}

// ---------------------------------------------------------------------------
// Messages chosen by event class

QString LogEvent::messageByClass(const EventRecord &record, float value1, float value2) const
{
    const unsigned short id = record.id;
    // Here the identifier serves as a reason, alarm or parameter number rather than as an event
    // name. Any class not listed shows the log's name for the identifier, or the number itself
    // when it has no name.
    switch (record.code) {
    case 1:
        return QStringLiteral("%1. %2").arg(QObject::tr("Пуск"), Common::getTextReasonRun(id));
    case 2:
        return QStringLiteral("%1. %2").arg(QObject::tr("Стоп"), Common::getTextReasonStop(id));
    case 13:
        return setpointChangeMessage(id, value1, value2);
    case 33:
    // These classes show the connection text that Common::getTextConnect gives for the truncated
    // value2.
    case 37:
    case 38:
        return QStringLiteral("%1 %2").arg(getTextFromId(id),
                                           Common::getTextConnect(quint16(truncated(value2))));
    case 104:
        return QStringLiteral("%1. %2").arg(QObject::tr("Сработала защита: ЧРП"),
                                            Common::getTextVsdAlarm(id, true));
    case 105:
        return QStringLiteral("%1. %2").arg(QObject::tr("Предупреждение: ЧРП"),
                                            Common::getTextVsdWarning(id, true));
    // Class 107 appends the values packed into the record's raw words for a few parameters; other
    // identifiers get an empty suffix.
    case 107:
        return QStringLiteral("%1. %2").arg(QObject::tr("ИзмПарам"), getTextFromId(id))
            + packedSuffix(record);
    default:
        return getTextFromId(id);
    }
}

// getTextFromId returns the number itself when the identifier has no name, so a match with
// QString::number(id) detects that case. For example, id 123 without a name of its own falls back
// to Common::getTextFromId(123).
QString LogEvent::changedParamName(unsigned short id)
{
    const QString own = getTextFromId(id);
    return own != QString::number(id) ? own : Common::getTextFromId(id);
}

QString LogEvent::setpointChangeMessage(unsigned short id, float value1, float value2) const
{
    // Enumerated settings are tried first, and any non-empty result from the value list ends the
    // search.
    const QString enumerated = getTextChangeSetpoint(id, value1, value2);
    if (!enumerated.isEmpty())
        return enumerated;
    // With a parameter definition, both values are formatted by it and the unit is appended.
    // Without one, the raw numbers are shown with no unit.
    if (m_params && m_params->getParameter(id)) {
        return QStringLiteral("%1. %2: %3 -> %4 %5")
            .arg(QObject::tr("ИзмПарам"), changedParamName(id), formattedValue(id, value1),
                 formattedValue(id, value2), unitText(id));
    }
    return QStringLiteral("%1. %2: %3 -> %4")
        .arg(QObject::tr("ИзмПарам"), changedParamName(id), QString::number(double(value1)),
             QString::number(double(value2)));
}

// Values packed into the two words of a parameter-change event.
QString LogEvent::packedSuffix(const EventRecord &record) const
{
    const unsigned short id = record.id;
    // The raw words are printed as integers zero-padded to 2 and 9 digits, so value1 7 and value2
    // 123 give " 07000000123".
    if (id == 885 || id == 886)
        return QStringLiteral(" %1%2")
            .arg(record.value1, 2, 10, QLatin1Char('0'))
            .arg(record.value2, 9, 10, QLatin1Char('0'));
    if (isIn(id, { 867, 871, 2055 })) {
        // Each value holds two address bytes as first * 1000 + second.
        const qint64 first = truncated(asFloat(record.value1));
        const qint64 second = truncated(asFloat(record.value2));
        return QStringLiteral(" %1.%2.%3.%4")
            .arg(first / 1000)
            .arg(first % 1000)
            .arg(second / 1000)
            .arg(second % 1000);
    }
    if (isIn(id, { 1658, 1660, 1662, 2126, 2128, 2130, 2132, 2134, 2136, 2138, 2140 })) {
        QByteArray text;
        // Bytes are read high byte first, value1 before value2, and every zero byte is skipped
        // wherever it sits; 0x41004200 gives "AB".
        for (quint32 word : { record.value1, record.value2 }) {
            for (int shift = 24; shift >= 0; shift -= 8) {
                const char byte = char(word >> shift);
                if (byte != 0)
                    text.append(byte);
            }
        }
        return QLatin1Char(' ') + QString::fromLatin1(text);
    }
    return QString();
}

// ---------------------------------------------------------------------------
// Values

QString LogEvent::formattedValue(quint16 paramId, float displayValue) const
{
    // Without Parameters or a definition, the value is a plain QString::number. Otherwise
    // Common::getTextValue formats it according to the definition.
    const ParameterDef *def = m_params ? m_params->getParameter(paramId) : nullptr;
    if (!def)
        return QString::number(double(displayValue));
    return Common::getTextValue(unTypeData::fromFloat(displayValue), def, true);
}

QString LogEvent::unitText(quint16 paramId) const
{
    const ParameterDef *def = m_params ? m_params->getParameter(paramId) : nullptr;
    // The result is empty without a definition, so formats that end with the unit then end in a
    // space.
    return def ? m_params->getTextUnit(def) : QString();
}

QString LogEvent::getTextValueProtection(const QString &format, const QString &title, unsigned short paramId,
                                         float first, float second) const
{
    // Both values are converted by the definition of paramId, not by that of the record's
    // identifier, and then formatted. The format needs %1 to %4 for the title, the two values and
    // the unit.
    const ParameterDef *def = m_params ? m_params->getParameter(paramId) : nullptr;
    if (def) {
        first = m_params->convertFrom(first, def, false, true);
        second = m_params->convertFrom(second, def, false, true);
    }
    return format.arg(title, formattedValue(paramId, first), formattedValue(paramId, second),
                      unitText(paramId));
}

QString LogEvent::getTextRegimeRunFail(const QString &format, const QString &title, float first,
                                       float second) const
{
    // first carries the parameter identifier, truncated to 16 bits. second is that parameter's
    // value, converted only when the parameter has a definition.
    const quint16 paramId = quint16(truncated(first));
    const ParameterDef *def = m_params ? m_params->getParameter(paramId) : nullptr;
    const float value = def ? m_params->convertFrom(second, def, false, true) : second;
    return format.arg(title, Common::getTextFromId(paramId), formattedValue(paramId, value),
                      unitText(paramId));
}
