/*
 * Keeps one definition per parameter id, read from the database's parameters table, and updates it
 * from controller reports. Reports come in through slotParamUpdated or slotParamsUpdated. Each
 * stores a value, min, max or physic into the definition and then re-emits signalParamUpdated,
 * which is queued to a ParametersHandler. Writes are pushed onto m_writeQueue and then announced
 * as signalParamWrite. syncAllParams asks for all four items of every id and fills four pending
 * sets; reports and refusals empty those sets until endSyncIfDone ends the sync. Display
 * conversions use either the stored unitOut or a unit the operator chose, which is held in another
 * parameter.
 */
#include "parameters.h"

#include "common.h"
#include "parametershandler.h"
#include "units.h"

#include <cmath>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Parameters that hold the operator's unit choice for a quantity.
int unitChoiceParameter(quint8 physic)
{
    // Returns the id of the parameter that holds the chosen unit; these are the ids that
    // common_valuelists.cpp gives unit lists. -1 means there is no choice for this quantity, so
    // unitOut applies.
    switch (physic) {
    case 18:
        return 585; // pressure
    case 19:
        return 586; // temperature
    case 20:
        return 587; // vibration acceleration
    case 23:
        return 589; // flow
    case 32:
        return 1650; // motor power
    default:
        return -1;
    }
}

} // namespace

Parameters::Parameters(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ParamReports>("ParamReports");
    init();
    // The side effects run later from the event loop, after the store has
    // stored the value and answered the link.
    m_handler = new ParametersHandler(this);
    connect(this, qOverload<quint16, quint8>(&Parameters::signalParamUpdated), m_handler,
            &ParametersHandler::slotParamUpdated, Qt::QueuedConnection);
    // The handler can ask for a full resynchronisation, but syncAllParams drops the request if a
    // sync is already running.
    connect(m_handler, &ParametersHandler::signalSyncAllParams, this, &Parameters::syncAllParams);
}

Parameters::~Parameters()
{
    qDeleteAll(m_params);
}

void Parameters::init()
{
    QSqlQuery query;
    query.setForwardOnly(true);
    // If the query fails, the map stays empty and every getter below returns its default.
    if (!query.exec(
            QStringLiteral("SELECT id, access, operation, physic, unitOut, mask, discret FROM parameters"))) {
        qCritical().noquote() << "Cannot read the parameter definitions:" << query.lastError().text();
        return;
    }
    while (query.next()) {
        auto *def = new ParameterDef;
        def->id = static_cast<quint16>(query.value(0).toUInt());
        def->access = static_cast<quint8>(query.value(1).toUInt());
        def->operation = static_cast<quint8>(query.value(2).toUInt());
        def->physic = static_cast<quint8>(query.value(3).toUInt());
        def->unitOut = static_cast<quint8>(query.value(4).toUInt());
        def->mask = query.value(5).toString();
        def->discret = query.value(6).toInt();
        // If an id appears twice in the table, the later row wins and the earlier definition is
        // freed. m_params therefore owns exactly one definition per id, and the destructor deletes
        // them all.
        delete m_params.value(def->id);
        m_params.insert(def->id, def);
    }
    qDebug() << "Number of parameters:" << m_params.size();
}

ParameterDef *Parameters::getParameter(quint16 id) const
{
    // An unknown id gives nullptr; each getter below turns that into a fixed default.
    return m_params.value(id, nullptr);
}

float Parameters::get(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? def->value().toFloat() : 0.0f;
}

quint32 Parameters::getU32(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? def->value().toU32() : 0;
}

qint64 Parameters::getInteger(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    // The float is truncated toward zero: 3.7f gives 3, -3.7f gives -3, and a NaN word gives 0.
    return def ? def->value().toInteger() : 0;
}

quint32 Parameters::getData(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    // For an unknown id this returns noValue, the same word a known but never-reported parameter
    // holds. getU32 returns 0 for an unknown id.
    return def ? quint32(def->data) : unTypeData::noValue;
}

quint8 Parameters::getAccess(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? def->access : 0;
}

quint8 Parameters::getPhysic(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? quint8(def->physic) : quint8(0);
}

bool Parameters::getValidity(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def && def->validity;
}

float Parameters::getMin(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? float(def->min) : 0.0f;
}

float Parameters::getMax(quint16 id) const
{
    const ParameterDef *def = getParameter(id);
    return def ? float(def->max) : 0.0f;
}

qint64 Parameters::userUnitChoice(int choiceParameter) const
{
    return getInteger(static_cast<quint16>(choiceParameter));
}

QString Parameters::getTextUnit(const ParameterDef *def) const
{
    const quint8 physic = def->physic;
    const int choice = unitChoiceParameter(physic);
    // For example, physic 18 with parameter 585 holding 2.0f passes unit 2; any other physic
    // passes the stored unitOut. Unlike displayUnitIndex, there is no range check here.
    const quint8 unit = choice < 0 ? def->unitOut : static_cast<quint8>(userUnitChoice(choice));
    return Common::getTextUnit(physic, unit);
}

quint8 Parameters::displayUnitIndex(const ParameterDef *def) const
{
    const int choice = unitChoiceParameter(def->physic);
    if (choice < 0)
        return def->unitOut;
    const qint64 unit = userUnitChoice(choice);
    // A choice of -1, or of unitCount or more, falls back to unit 0.
    return unit >= 0 && unit < Units::unitCount ? static_cast<quint8>(unit) : 0;
}

// Date-times never convert, and time intervals shown in a clock form keep
// seconds unless the caller asks for the time unit itself.
static bool keepsOwnUnit(const ParameterDef *def, bool timeUnits)
{
    const quint8 physic = def->physic;
    if (physic == 1)
        return true;
    // For example, physic 2 with unitOut 0 passes through unchanged when timeUnits is false, and
    // is converted like any other quantity when it is true.
    return physic == 2 && def->unitOut != 1 && def->unitOut != 2 && !timeUnits;
}

float Parameters::convertFrom(float value, const ParameterDef *def, bool timeUnits, bool userUnits) const
{
    // Without user units, this always converts with the stored unitOut, skipping both the
    // operator's choice and the keepsOwnUnit exceptions.
    if (!userUnits)
        return Units::conversion(def->physic, def->unitOut).toDisplay(value);
    if (keepsOwnUnit(def, timeUnits))
        return value;
    return Units::conversion(def->physic, displayUnitIndex(def)).toDisplay(value);
}

float Parameters::convertTo(float value, const ParameterDef *def, bool timeUnits) const
{
    if (keepsOwnUnit(def, timeUnits))
        return value;
    // This is the inverse of convertFrom with user units: it uses the same unit index, so a value
    // entered on screen goes back in the controller's unit.
    return Units::conversion(def->physic, displayUnitIndex(def)).fromDisplay(value);
}

int Parameters::set(quint16 id, float value, int eventType)
{
    return set(id, unTypeData::fromFloat(value).toU32(), eventType);
}

int Parameters::set(quint16 id, int value, int eventType)
{
    // The int overload goes through float: set(id, 5) sends the word of 5.0f, while set(id, 5u)
    // sends the word 5 unchanged.
    return set(id, static_cast<float>(value), eventType);
}

int Parameters::set(quint16 id, quint32 value, int eventType)
{
    return set(ParamWrite { id, value, eventType });
}

int Parameters::set(const ParamWrite &write)
{
    // If the push is refused, nothing is emitted and writeRefused is returned; 0 means the write
    // was queued and announced.
    if (!m_writeQueue.push(write))
        return writeRefused;
    emit signalParamWrite(write.id, write.value, write.eventType);
    return 0;
}

bool Parameters::setAll(const QVector<ParamWrite> &writes)
{
    // If the push reports failure, no write of the batch is announced; otherwise one signal is
    // emitted per write, in order.
    if (!m_writeQueue.push(writes.constData(), writes.size()))
        return false;
    for (const ParamWrite &write : writes)
        emit signalParamWrite(write.id, write.value, write.eventType);
    return true;
}

void Parameters::storeReport(ParameterDef *def, quint32 value, quint8 cmd)
{
    const unTypeData word = unTypeData::fromWord(value);
    switch (cmd) {
    case ParamCmd::Min:
        def->min = word.toFloat();
        break;
    case ParamCmd::Max:
        def->max = word.toFloat();
        break;
    case ParamCmd::Physic:
        // Physic also arrives as a float word and is truncated, so 18.0f becomes 18.
        def->physic = static_cast<quint8>(word.toInteger());
        break;
    default:
        def->data = value;
        // Date-time words are unsigned seconds, valid even when their bit
        // pattern happens to be a NaN.
        def->validity = !word.isNoValue() && (!std::isnan(word.toFloat()) || def->physic == 1);
        break;
    }
}

void Parameters::slotParamUpdated(quint16 id, quint32 value, quint8 cmd)
{
    ParameterDef *def = getParameter(id);
    if (!def)
        return;
    storeReport(def, value, cmd);
    // Reports outside a sync are still stored and re-emitted; they just aren't counted.
    if (m_synchronising)
        countSyncReport(id, cmd);
    emit signalParamUpdated(id, cmd);
}

void Parameters::slotParamsUpdated(const ParamReports &reports, quint8 cmd)
{
    for (const ParamReport &report : reports)
        slotParamUpdated(report.id, report.value, cmd);
}

void Parameters::countSyncReport(quint16 id, quint8 cmd)
{
    switch (cmd) {
    case ParamCmd::Min:
        m_pendingMins.remove(id);
        break;
    case ParamCmd::Max:
        m_pendingMaxs.remove(id);
        break;
    case ParamCmd::Physic:
        m_pendingPhysics.remove(id);
        break;
    default:
        // Only value reports move the progress count, and only the first report of an id does,
        // because a second remove finds nothing. With 1000 ids, the first value report emits 999.
        if (m_pendingValues.remove(id))
            emit signalSyncCount(m_pendingValues.size());
        break;
    }
    endSyncIfDone();
}

void Parameters::endSyncIfDone()
{
    // Any set that is not yet empty keeps the sync open, even after the value count has reached 0.
    if (!m_pendingValues.isEmpty() || !m_pendingMins.isEmpty() || !m_pendingMaxs.isEmpty()
        || !m_pendingPhysics.isEmpty())
        return;
    m_synchronising = false;
    emit signalSyncEnd();
    if (m_resyncAfterLoss) {
        m_resyncAfterLoss = false;
        qWarning("Parameters: the image is read again after the link loss");
        // After a link loss, listeners hear that the link is back only once the full image has
        // been read again.
        emit signalCoreConnected(true);
    }
}

void Parameters::slotParamsRefused(const QVector<quint16> &ids, quint8 cmd)
{
    // A refusal during a sync counts as an answer, so a refused item cannot hold the sync open
    // forever.
    if (!m_synchronising)
        return;
    for (quint16 id : ids) {
        // Unknown ids are skipped, as slotParamUpdated skips them.
        if (getParameter(id))
            countSyncReport(id, cmd);
    }
}

void Parameters::slotConnectCore(bool connected)
{
    // A loss is only flagged here; the sync state is left alone until the link comes back.
    if (!connected) {
        m_linkLost = true;
        emit signalCoreConnected(false);
        return;
    }
    // On a first connection, or a repeated "connected" with no loss in between, the signal passes
    // straight through and no resync starts.
    if (!m_linkLost) {
        emit signalCoreConnected(true);
        return;
    }
    m_linkLost = false;
    m_resyncAfterLoss = true;
    // What was read before the loss may come from a controller since reset,
    // an unfinished synchronisation included: it starts again from the top.
    m_synchronising = false;
    syncAllParams();
}

void Parameters::syncAllParams()
{
    // A request made while a sync is running is dropped, not queued.
    if (m_synchronising)
        return;
    m_synchronising = true;
    const QList<quint16> all = m_params.keys();
    const QSet<quint16> allSet(all.cbegin(), all.cend());
    // All four sets start as the full set of ids; signalSyncBegin and signalSyncCount report only
    // on the value set.
    m_pendingValues = m_pendingMins = m_pendingMaxs = m_pendingPhysics = allSet;

    emit signalSyncBegin(all.size());
    // Four read requests are sent per id, so 1000 ids emit 4000 requests.
    for (quint16 id : all) {
        emit signalParamRead(id);
        emit signalMinRead(id);
        emit signalMaxRead(id);
        emit signalPhysicRead(id);
    }
}
