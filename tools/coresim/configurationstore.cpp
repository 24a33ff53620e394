#include "configurationstore.h"

#include "modefactory.h"
#include "parameterdef.h"
#include "parametertable.h"
#include "protectionfactory.h"

#include <algorithm>
#include <QList>

namespace {

// Writable parameters that no set of set-points carries.
// clang-format off
const quint16 keptByTheStation[] = {
    // Passwords and the password protection switch.
    571, 573, 574, 575, 576, 577,
    // The clock's time zone and its network time synchronisation.
    1353, 1354, 1367,
    // Network: the panel's address, mask and gateway, the NTP server, the
    // SCADA link, the drive link and the energy meter's address.
    864, 865, 866, 867, 868, 869, 870, 871,
    1355, 1356, 1357, 1358,
    2052, 2053, 2054, 2055,
    578, 580, 581, 582, 583, 584,
    1701, 1702, 1703, 1704,
    20050,
    // The station's identity: the well, its names, serial numbers, the oil
    // company and the drive fitted.
    515, 516, 517, 540, 550, 885, 886, 1657, 1659, 1661, 1663, 1330, 685,
    // The panel's language.
    570,
    // The active configuration itself.
    1077,
    // Counters and the times the frequency alternation counts down.
    851, 1391, 1392,
};
// clang-format on

// A set-point in a text line: nine significant digits bring every float
// back exactly.
constexpr int floatDigits = 9;

bool isKept(quint16 id)
{
    return std::find(std::begin(keptByTheStation), std::end(keptByTheStation), id)
        != std::end(keptByTheStation);
}

// The operator may write it (operation 2, or 3 with the motor stopped), it
// is a value with a display mask rather than a command, and it is no date.
bool isWritableValue(const ParameterTable::Parameter &parameter)
{
    return (parameter.operation == 2 || parameter.operation == 3) && !parameter.mask.isEmpty()
        && parameter.physic != 1;
}

bool isFactorySetting(quint16 id)
{
    float value = 0.0f;
    return ProtectionFactory::factoryValue(id, &value) || ModeFactory::factoryValue(id, &value);
}

} // namespace

ConfigurationStore::ConfigurationStore(ParameterTable &parameters)
    : m_parameters(parameters)
{ }

void ConfigurationStore::collectSettable()
{
    m_settable.clear();
    for (quint16 id : m_parameters.ids()) {
        const ParameterTable::Parameter *parameter = m_parameters.find(id);
        if (!isKept(id) && (isWritableValue(*parameter) || isFactorySetting(id)))
            m_settable.append(id);
    }
    for (QHash<quint16, quint32> &profile : m_profiles)
        profile.clear();
}

void ConfigurationStore::saveProfile(int profile)
{
    QHash<quint16, quint32> &words = m_profiles[profile - 1];
    words.clear();
    for (quint16 id : m_settable)
        words.insert(id, m_parameters.word(id));
}

bool ConfigurationStore::loadProfile(int profile)
{
    const QHash<quint16, quint32> &words = m_profiles[profile - 1];
    if (words.isEmpty())
        return false;
    apply(words);
    return true;
}

void ConfigurationStore::restoreFactory()
{
    QHash<quint16, quint32> words;
    for (quint16 id : m_settable)
        words.insert(id, m_parameters.find(id)->factory);
    apply(words);
}

void ConfigurationStore::apply(const QHash<quint16, quint32> &words)
{
    // In parameter order, so that the panel hears of them as it would of
    // one write after the other.
    QList<quint16> ids = words.keys();
    std::sort(ids.begin(), ids.end());
    for (quint16 id : ids)
        m_parameters.setWord(id, words.value(id));
}

QByteArray ConfigurationStore::text() const
{
    QByteArray text = "# zcu_core_sim set-points: parameter value\n";
    for (quint16 id : m_settable) {
        const float value = m_parameters.value(id);
        text += QByteArray::number(id) + ' ' + QByteArray::number(double(value), 'g', floatDigits) + '\n';
    }
    return text;
}

bool ConfigurationStore::loadText(const QByteArray &text, QString *error)
{
    QHash<quint16, quint32> words;
    const QList<QByteArray> lines = text.split('\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QByteArray line = lines.at(number).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool idOk = false;
        bool valueOk = false;
        const uint id = fields.value(0).toUInt(&idOk);
        const float value = fields.value(1).toFloat(&valueOk);
        if (fields.size() != 2 || !idOk || !valueOk || id > 0xFFFF) {
            *error = QStringLiteral("line %1 is not \"ID VALUE\": %2")
                         .arg(number + 1)
                         .arg(QString::fromUtf8(line));
            return false;
        }
        const ParameterTable::Parameter *parameter = m_parameters.find(quint16(id));
        if (std::binary_search(m_settable.cbegin(), m_settable.cend(), quint16(id)) && value >= parameter->min
            && value <= parameter->max)
            words.insert(quint16(id), unTypeData::fromFloat(value).word);
        else
            qWarning("Configuration: line %d (parameter %u = %g) skipped", number + 1, id, double(value));
    }
    apply(words);
    return true;
}
