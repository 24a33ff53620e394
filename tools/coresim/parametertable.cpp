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
    // The drive: a U/f curve by points (frequency in Hz, voltage in percent
    // of the rated, each point held to 150 percent of the rated current),
    // ramps of 5 Hz/s, 4 kHz switching, start and vector settings, the link
    // on the main channel at 19200 baud and its hardware limits.
    { 10029, 3.0f },
    { 10031, 5.0f },
    { 10030, 8.0f },
    { 10033, 10.0f },
    { 10032, 16.0f },
    { 10035, 20.0f },
    { 10034, 36.0f },
    { 10037, 30.0f },
    { 10036, 56.0f },
    { 10039, 40.0f },
    { 10038, 78.0f },
    { 10041, 50.0f },
    { 10040, 100.0f },
    { 10163, 60.0f },
    { 10162, 100.0f },
    { 10348, 150.0f },
    { 10349, 150.0f },
    { 10350, 150.0f },
    { 10351, 150.0f },
    { 10352, 150.0f },
    { 10353, 150.0f },
    { 10354, 150.0f },
    { 10468, 1.0f },
    { 10151, 5.0f },
    { 10152, 5.0f },
    { 10118, 5.0f },
    { 10228, 6.0f },
    { 10513, 380.0f },
    { 10457, 10.0f },
    { 10458, 200.0f },
    { 10545, 1.0f },
    { 10087, 3.0f },
    { 10088, 50.0f },
    { 10077, 100.0f },
    { 10064, 1.5f },
    { 10066, 0.8f },
    { 10067, 0.02f },
    { 10341, 100.0f },
    { 10089, 1.0f },
    { 10090, 0.5f },
    { 10098, 50.0f },
    { 10096, 20.0f },
    { 10061, 30.0f },
    { 10062, 2.0f },
    { 10137, 10.0f },
    { 10264, 5.0f },
    { 10495, 10.0f },
    { 10105, 25.0f },
    { 10106, 50.0f },
    { 10232, 450.0f },
    { 10084, 60.0f },
    { 10187, 5.0f },
    { 10021, 0.000002f },
    { 10170, 0.000003f },
    { 10164, 1.0f },
    { 10165, 1.0f },
    { 10166, 1.0f },
    { 10167, 1.0f },
    { 10175, 250.0f },
    { 10185, 150.0f },
    { 10198, 50.0f },
    { 776, 150.0f },
    { 1701, 1.0f },
    { 1703, 1.0f },
    { 1707, 2.0f },
    { 1664, 0.1f },
    { 1705, 0.005f },
    { 1706, 3.0f },
    { 958, 0.5f },
    { 10534, 1.0f },
    { 10044, 85.0f },
    { 1687, 5.0f },
    { 1688, 10.0f },
    { 1708, 4700.0f },
    { 1709, 800.0f },
    { 1710, 400.0f },
    { 10543, 3.0f },
    // The temperature sensor's sign: plus.
    { 1637, 1.0f },
    // The drive's temperatures in a cabinet at rest.
    { 10553, 35.0f },
    { 10246, 38.0f },
    { 10247, 32.0f },
    { 10552, 30.0f },
    // The input filter on the mains at rest: its temperature and voltage.
    { 786, 28.0f },
    { 10328, 380.0f },
    // The SCADA line: Modbus address 1, 9600 baud, one stop bit, answers
    // after 50 ms; the motor's power in kW; the display dimmed to 30 % and
    // at full brightness; network time every hour when switched on.
    { 580, 1.0f },
    { 581, 9600.0f },
    { 583, 1.0f },
    { 584, 0.05f },
    { 1650, 1.0f },
    { 1208, 3.0f },
    { 1209, 10.0f },
    { 1354, 3600.0f },
    // The station's nameplate: 400 A at 380 V, the controller's software
    // version, supply and temperature; the UPS carrying the panel for 5
    // minutes down to 10.5 V, shutting it down 30 s after.
    { 884, 400.0f },
    { 1221, 380.0f },
    { 543, 3.27f },
    { 820, 24.1f },
    { 819, 36.5f },
    { 1361, 300.0f },
    { 1362, 10.5f },
    { 1363, 30.0f },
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
    { 1650, 1, 2 },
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
    // The SCADA line's speed and stop bits, the operating company, the
    // voltage shown, the USB drive's action, the display's brightness, the
    // key lock and the station's rated current.
    { 581, 1200, 115200 },
    { 583, 1, 2 },
    { 1330, 0, 4 },
    { 1178, 0, 1 },
    { 1477, 0, 2 },
    { 1208, 1, 10 },
    { 1209, 1, 10 },
    { 2051, 0, 2 },
    { 884, 100, 2400 },
    // Signs, minus or plus: the direction of the voltage optimisation's
    // first step and of the insulation calibration shift.
    { 1134, -1, 1 },
    { 1033, -1, 1 },
    // Drive type, its temperature control sign and the link's channel.
    { 685, 0, 3 },
    { 1637, -1, 1 },
    { 1707, 2, 7 },
    // Relay outputs: actions, and the stop reasons an alarm output reports;
    // analog outputs: signal types, and the measurements they carry, by
    // parameter number.
    { 962, 0, 10 },
    { 963, 0, 10 },
    { 964, 0, 10 },
    { 965, 0, 10 },
    { 1730, 0, 10 },
    { 1731, 0, 10 },
    { 1732, 0, 10 },
    { 1733, 0, 10 },
    { 1734, 0, 10 },
    { 1735, 0, 10 },
    { 1736, 0, 10 },
    { 1737, 0, 10 },
    { 1738, 0, 255 },
    { 1739, 0, 255 },
    { 1740, 0, 255 },
    { 1741, 0, 255 },
    { 1742, 0, 255 },
    { 1743, 0, 255 },
    { 1744, 0, 255 },
    { 1745, 0, 255 },
    { 1746, 0, 255 },
    { 1747, 0, 255 },
    { 1748, 0, 255 },
    { 1749, 0, 255 },
    { 1615, 0, 2 },
    { 1616, 0, 2 },
    { 1617, 0, 2 },
    { 1618, 0, 2 },
    { 1625, 0, 20059 },
    { 1626, 0, 20059 },
    { 1627, 0, 20059 },
    { 1628, 0, 20059 },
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
