#include "parameterscheck.h"

#include "parameters.h"

#include <cmath>
#include <limits>

const quint16 ParametersCheck::generalIdList[generalIdListSize] = {
    10015, // motor rated power
    10016, // motor rated voltage
    10017, // motor rated current
    10018, // motor rated speed
    10019, // motor rated frequency
    10020, // motor rated power factor
    32, // transformer rated power
    35, // cable length
    773, // maximum working frequency
    721, // maximum working voltage
    38, // transformer tap voltage
    696, // motor inductance
    697, // total phase inductive resistance
    10283, // ohmic resistance of a phase
    1051, // specific EMF
    10024, // motor pole pairs
    33, // transformer rated current
    698, // short-circuit voltage
    1213, // short-circuit power
    1172, // phase impedance
    1173, // active phase resistance
    1339, // surface temperature
    1176, // fluid temperature
    1174, // cable inductance per km
};

const quint16 ParametersCheck::filterIdList[filterIdListSize] = {
    695, // output filter inductance
    714, // output filter capacitance
    1340, // active phase resistance of the filter
};

namespace {

// A float scaled to the parameter's resolution, as a saturated 32-bit integer.
qint32 scaled(quint32 word, qint32 discret)
{
    const double value = double(unTypeData::fromWord(word).toFloat()) * discret;
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

} // namespace

ParametersCheck::ParametersCheck(Parameters *parameters, QObject *parent)
    : QObject(parent)
    , m_params(parameters)
{
    fill(m_general, generalIdList, generalIdListSize, parameters);
    fill(m_filter, filterIdList, filterIdListSize, parameters);
    // Confirmations outlive a restart of the panel only while every datum is
    // set and the controller still holds the confirmation.
    if (!isConfirmed() || m_params->get(paramConfirmed) == 0.0f)
        resetConfirm();

    connect(m_params, qOverload<quint16, quint8>(&Parameters::signalParamUpdated), this,
            &ParametersCheck::slotParamUpdated);
    m_editingWindow.setSingleShot(true);
    m_editingWindow.setInterval(editingWindowMs);
}

ParametersCheck::~ParametersCheck()
{
    qDeleteAll(m_general);
    qDeleteAll(m_filter);
}

void ParametersCheck::fill(QHash<quint16, ParameterCheckDef *> &table, const quint16 *ids, int count,
                           const Parameters *parameters)
{
    for (int i = 0; i < count; ++i) {
        auto *entry = new ParameterCheckDef;
        entry->value = parameters->getU32(ids[i]);
        entry->confirmed = entry->value != 0;
        table.insert(ids[i], entry);
    }
}

const ParameterCheckDef *ParametersCheck::entry(quint16 id) const
{
    const ParameterCheckDef *found = m_general.value(id);
    return found ? found : m_filter.value(id);
}

bool ParametersCheck::isFilterPresent() const
{
    return m_params->get(paramFilterPresent) != 0.0f;
}

// The inductance method chooses which of the two inductance data is needed:
// 0 the motor inductance, 1 the phase inductive resistance, else both.
bool ParametersCheck::allConfirmed(const QHash<quint16, ParameterCheckDef *> &table, const quint16 *ids,
                                   int count) const
{
    const quint16 method = quint16(m_params->getInteger(paramInductanceMethod));
    for (int i = 0; i < count; ++i) {
        if ((ids[i] == 697 && method == 0) || (ids[i] == 696 && method == 1))
            continue;
        if (!table.value(ids[i])->confirmed)
            return false;
    }
    return true;
}

bool ParametersCheck::isConfirmed()
{
    bool ok = allConfirmed(m_general, generalIdList, generalIdListSize);
    if (ok && isFilterPresent())
        ok = allConfirmed(m_filter, filterIdList, filterIdListSize);
    if (ok)
        m_params->set(paramConfirmed, 1);
    return ok;
}

void ParametersCheck::resetConfirm()
{
    for (ParameterCheckDef *entry : qAsConst(m_general))
        entry->confirmed = false;
    for (ParameterCheckDef *entry : qAsConst(m_filter))
        entry->confirmed = false;
    m_params->set(paramConfirmed, 0);
}

ParameterCheckDef *ParametersCheck::watchedEntry(quint16 id) const
{
    if (ParameterCheckDef *entry = m_general.value(id))
        return entry;
    return isFilterPresent() ? m_filter.value(id) : nullptr;
}

bool ParametersCheck::sameAtResolution(quint32 word, quint32 previous, qint32 discret) const
{
    return word != 0 && scaled(word, discret) == scaled(previous, discret);
}

void ParametersCheck::slotParamUpdated(quint16 id)
{
    ParameterCheckDef *entry = watchedEntry(id);
    if (!entry)
        return;
    const ParameterDef *def = m_params->getParameter(id);
    const quint32 word = m_params->getU32(id);
    if (sameAtResolution(word, entry->value, def ? def->discret : 1))
        return;
    entry->value = word;
    if (m_editingWindow.isActive()) {
        m_editingWindow.start();
        if (word == 0)
            entry->confirmed = false;
    } else {
        m_editingWindow.start();
        resetConfirm();
    }
}

void ParametersCheck::slotSetValueParam(quint16 id, quint32 value)
{
    if (value == 0)
        return;
    ParameterCheckDef *entry = m_general.value(id);
    if (!entry)
        entry = m_filter.value(id);
    if (!entry)
        return;
    m_editingWindow.start();
    entry->value = value;
    entry->confirmed = true;
}
