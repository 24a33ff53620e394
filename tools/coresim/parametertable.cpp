#include "parametertable.h"

#include "modefactory.h"
#include "parameterdef.h"
#include "protectionfactory.h"
#include "setpointminimums.h"
#include "units.h"

#include <algorithm>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// What a freshly installed station reports besides zeros: its ratings, a
// set-point, the supply, passwords, a network address and the well it
// stands at. Float values.
const struct
{
    quint16 id;
    float value;
} defaultValues[] = {
    // Insulation resistance (ohm) as the station's insulation monitor reads
    // it on a healthy installation, motor, cable and transformer winding
    // together; without a correction yet, the reading before correction is
    // the same. Then the supply frequency and the DC bus voltage.
    { 11, 5.0e6f },
    { 1131, 5.0e6f },
    { 12, 50.0f },
    { 10012, 540.0f },
    // Oil field, well pad and well numbers: the panel names the well by them.
    { 515, 12.0f },
    { 516, 34.0f },
    { 517, 1234.0f },
    // Passwords of levels 1 to 4.
    { 573, 1111.0f },
    { 574, 2222.0f },
    { 575, 3333.0f },
    { 576, 4444.0f },
    // A drive of the station's own make, linked.
    { 685, 1.0f },
    { 702, 1.0f },
    // Supply phase and line voltages.
    { 706, 220.0f },
    { 707, 220.0f },
    { 708, 220.0f },
    { 709, 380.0f },
    { 710, 380.0f },
    { 711, 380.0f },
    // Panel address 192.168.0.100/24, gateway 192.168.0.1.
    { 864, 192.0f },
    { 865, 168.0f },
    { 866, 0.0f },
    { 867, 100.0f },
    { 868, 255.0f },
    { 869, 255.0f },
    { 870, 255.0f },
    { 871, 0.0f },
    { 2052, 192.0f },
    { 2053, 168.0f },
    { 2054, 0.0f },
    { 2055, 1.0f },
    // A 160 kVA oil-filled step-up transformer on 380 V with the tap the
    // controller recommends, 1.5 km of 16 mm2 copper cable.
    { 32, 160000.0f },
    { 33, 243.0f },
    { 34, 1.0f },
    { 35, 1500.0f },
    { 36, 1.0f },
    { 698, 4.5f },
    { 1213, 2650.0f },
    { 1172, 0.12f },
    { 1173, 0.04f },
    { 1174, 0.35f },
    { 1176, 90.0f },
    { 1339, 20.0f },
    { 721, 2500.0f },
    { 773, 70.0f },
    // Energy meter at address 1.
    { 20050, 1.0f },
    { 20049, 1.0f },
    // Frequency set-point and range of the drive.
    { 10002, 50.0f },
    { 10025, 10.0f },
    { 10026, 70.0f },
    // Motor ratings: power (W), voltage, current, speed, frequency, power
    // factor, pole pairs.
    { 10015, 63000.0f },
    { 10016, 1000.0f },
    { 10017, 45.0f },
    { 10018, 2910.0f },
    { 10019, 50.0f },
    { 10020, 0.86f },
    { 10024, 1.0f },
};

// Enumerations whose range is known; the others get 0..defaultEnumMax.
const struct
{
    quint16 id;
    float min;
    float max;
} enumerationLimits[] = {
    // Station state, language, access level, SCADA protocol.
    { 13, 0, 6 },
    { 570, 0, 2 },
    { 572, 0, 4 },
    { 578, 0, 12 },
    // Units of pressure, temperature, acceleration, flow and motor power.
    { 585, 0, 5 },
    { 586, 0, 1 },
    { 587, 0, 2 },
    { 589, 0, 3 },
    { 1650, 0, 2 },
    // Compressed log state.
    { 1182, 0, 2 },
    // Downhole sensor type and interface.
    { 39, 0, 25 },
    { 1102, 0, 1 },
    // Transformer and cable: tap selection, cross section and its unit,
    // supply voltage, transformer type, conductor metal.
    { 34, 0, 1 },
    { 36, 0, 5 },
    { 1651, 0, 1 },
    { 720, 0, 5 },
    { 699, 0, 1 },
    { 1327, 0, 1 },
    // Energy meter interface and connection.
    { 2142, 0, 1 },
    { 1482, 0, 1 },
    // Time zone, seconds from UTC.
    { 1367, -43200, 50400 },
    // Signs, minus or plus: the direction of the voltage optimisation's
    // first step and of the insulation calibration shift.
    { 1134, -1, 1 },
    { 1033, -1, 1 },
};
constexpr float defaultEnumMax = 9.0f;

// Network address bytes: their masks allow three digits, an octet does not.
const quint16 octetParameters[]
    = { 864, 865, 866, 867, 868, 869, 870, 871, 1355, 1356, 1357, 1358, 2052, 2053, 2054, 2055 };

// Names kept as eight bytes of text in two words: the oil field's, the well
// pad's and the well's, then those of the digital inputs. The first word of
// each has a mask as wide as the name, no bound of a number.
const struct
{
    quint16 first;
    quint16 last;
} packedTexts[] = { { 1657, 1662 }, { 2125, 2140 } };

constexpr float noLimit = 999999.0f;
constexpr float dateMax = 4294967295.0f;
// 99:59:59 in seconds, for time intervals shown in fields.
constexpr float fieldTimeMax = 359999.0f;

bool isFieldTimeForm(quint8 unitOut)
{
    return unitOut == 3 || unitOut == 5 || unitOut == 7 || unitOut == 8;
}

bool isPackedText(quint16 id)
{
    return std::any_of(std::begin(packedTexts), std::end(packedTexts),
                       [id](const auto &text) { return id >= text.first && id <= text.last; });
}

} // namespace

bool ParameterTable::load(const QString &path, quint32 localNow, int utcOffset, QString *error)
{
    const QString connection = QStringLiteral("zcu_coresim_%1").arg(reinterpret_cast<quintptr>(this));
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            *error = database.lastError().text();
        } else {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            if (!query.exec(
                    QStringLiteral("SELECT id, operation, physic, unitOut, mask, discret FROM parameters"))) {
                *error = query.lastError().text();
            } else {
                m_parameters.clear();
                ok = true;
                while (ok && query.next()) {
                    Parameter parameter;
                    parameter.id = static_cast<quint16>(query.value(0).toUInt());
                    parameter.operation = static_cast<quint8>(query.value(1).toUInt());
                    parameter.physic = static_cast<quint8>(query.value(2).toUInt());
                    parameter.unitOut = static_cast<quint8>(query.value(3).toUInt());
                    parameter.mask = query.value(4).toString();
                    parameter.discret = query.value(5).toInt();
                    ok = applyDefaults(parameter, localNow, utcOffset, error);
                    m_parameters.insert(parameter.id, parameter);
                }
                if (ok && m_parameters.isEmpty()) {
                    ok = false;
                    *error = QStringLiteral("the parameters table is empty");
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    m_changes.clear();
    m_changed.clear();
    return ok;
}

bool ParameterTable::applyDefaults(Parameter &parameter, quint32 localNow, int utcOffset,
                                   QString *error) const
{
    parameter.min = 0.0f;
    parameter.word = 0;

    static const QRegularExpression numberMask(QStringLiteral("^9+(\\.9+)?$"));
    if (parameter.physic == 1) {
        parameter.max = dateMax;
        parameter.word = localNow;
        parameter.factory = localNow;
        return true;
    }
    if (parameter.mask == QLatin1String("TE9T")) {
        parameter.max = defaultEnumMax;
        for (const auto &limits : enumerationLimits) {
            if (limits.id == parameter.id) {
                parameter.min = limits.min;
                parameter.max = limits.max;
                parameter.limited = true;
            }
        }
    } else if (parameter.physic == 2 && isFieldTimeForm(parameter.unitOut)) {
        parameter.max = fieldTimeMax;
        parameter.limited = true;
    } else if (numberMask.match(parameter.mask).hasMatch()) {
        // The mask bounds what the panel can show in its display unit.
        const float shown = parameter.mask.toFloat();
        parameter.max = Units::conversion(parameter.physic, parameter.unitOut).fromDisplay(shown);
        parameter.limited = !isPackedText(parameter.id);
    } else {
        parameter.max = noLimit;
    }
    for (quint16 octet : octetParameters) {
        if (octet == parameter.id)
            parameter.max = 255.0f;
    }
    float minimum = 0.0f;
    if (parameter.limited && SetPointMinimums::find(parameter.id, &minimum)) {
        if (minimum > parameter.max) {
            *error = QStringLiteral("the minimum %1 of parameter %2 lies above its maximum %3")
                         .arg(double(minimum))
                         .arg(parameter.id)
                         .arg(double(parameter.max));
            return false;
        }
        parameter.min = minimum;
    }

    float value = 0.0f;
    ProtectionFactory::factoryValue(parameter.id, &value);
    ModeFactory::factoryValue(parameter.id, &value);
    for (const auto &entry : defaultValues) {
        if (entry.id == parameter.id)
            value = entry.value;
    }
    // The time zone and the date the clock stands at.
    if (parameter.id == 1367)
        value = static_cast<float>(utcOffset);
    else if (parameter.id == 564)
        value = static_cast<float>(QDateTime::fromSecsSinceEpoch(localNow, Qt::UTC).date().month());
    else if (parameter.id == 565)
        value = static_cast<float>(QDateTime::fromSecsSinceEpoch(localNow, Qt::UTC).date().day());
    // A reset to defaults writes the same values unchecked, so a value the
    // limits would cut is a mistake in the tables.
    if (value < parameter.min || value > parameter.max) {
        *error = QStringLiteral("the factory value %1 of parameter %2 lies outside %3..%4")
                     .arg(double(value))
                     .arg(parameter.id)
                     .arg(double(parameter.min))
                     .arg(double(parameter.max));
        return false;
    }
    parameter.word = unTypeData::fromFloat(value).word;
    parameter.factory = parameter.word;
    return true;
}

const ParameterTable::Parameter *ParameterTable::find(quint16 id) const
{
    const auto it = m_parameters.constFind(id);
    return it == m_parameters.constEnd() ? nullptr : &it.value();
}

quint32 ParameterTable::word(quint16 id) const
{
    const Parameter *parameter = find(id);
    return parameter ? parameter->word : 0xFFFFFFFFu;
}

float ParameterTable::value(quint16 id) const
{
    return unTypeData::fromWord(word(id)).toFloat();
}

bool ParameterTable::setWord(quint16 id, quint32 word)
{
    auto it = m_parameters.find(id);
    if (it == m_parameters.end())
        return false;
    if (it->word != word) {
        it->word = word;
        markChanged(id, Value);
    }
    return true;
}

bool ParameterTable::setValue(quint16 id, float value)
{
    return setWord(id, unTypeData::fromFloat(value).word);
}

bool ParameterTable::setLimits(quint16 id, float min, float max)
{
    auto it = m_parameters.find(id);
    if (it == m_parameters.end())
        return false;
    if (unTypeData::fromFloat(it->min).word != unTypeData::fromFloat(min).word) {
        it->min = min;
        markChanged(id, Minimum);
    }
    if (unTypeData::fromFloat(it->max).word != unTypeData::fromFloat(max).word) {
        it->max = max;
        markChanged(id, Maximum);
    }
    return true;
}

bool ParameterTable::setPhysic(quint16 id, quint8 physic)
{
    auto it = m_parameters.find(id);
    if (it == m_parameters.end())
        return false;
    if (it->physic != physic) {
        it->physic = physic;
        markChanged(id, Physic);
    }
    return true;
}

void ParameterTable::markChanged(quint16 id, Kind kind)
{
    const quint32 key = (quint32(kind) << 16) | id;
    if (m_changed.contains(key))
        return;
    m_changed.insert(key);
    m_changes.append({ kind, id });
}

QVector<ParameterTable::Change> ParameterTable::takeChanges(int count)
{
    const int taken = qMin(count, m_changes.size());
    QVector<Change> changes = m_changes.mid(0, taken);
    m_changes.remove(0, taken);
    for (const Change &change : changes)
        m_changed.remove((quint32(change.kind) << 16) | change.id);
    return changes;
}
