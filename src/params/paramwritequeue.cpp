/*
 * Holds parameter writes in two bounded rings under one mutex: push sends stop commands to their
 * own lane and queues the remaining writes only when all of them fit, while the link thread drains
 * stops with takeStops and the rest with take. Refusals are counted every time but logged through
 * a throttle that is read under the same lock.
 */
#include "paramwritequeue.h"

#include <algorithm>
#include <QDebug>
#include <QMutexLocker>

// Falls back to a generic name for a value outside the listed enumerators, such as one cast from a
// raw byte.
QString writeSourceName(WriteSource source)
{
    switch (source) {
    case WriteSource::Panel:
        return QStringLiteral("panel");
    case WriteSource::NetworkTime:
        return QStringLiteral("network time");
    case WriteSource::Scada:
        return QStringLiteral("SCADA");
    case WriteSource::Console:
        return QStringLiteral("command console");
    case WriteSource::ServiceSocket:
        return QStringLiteral("service socket");
    }
    return QStringLiteral("unknown writer");
}

ParamWriteQueue::ParamWriteQueue()
    : m_writes(capacity)
    , m_stops(stopCapacity)
{ }

static bool isStop(const ParamWrite &write)
{
    return write.id == ParamWriteQueue::stopCommand;
}

bool ParamWriteQueue::push(const ParamWrite *writes, int count)
{
    QMutexLocker lock(&m_mutex);
    // A stop finding its lane full is one more of the stops waiting there.
    std::for_each(writes, writes + count, [this](const ParamWrite &write) {
        if (isStop(write))
            m_stops.push(write);
    });
    // Only the non-stop writes compete for the main ring; the stops were placed above whatever the
    // outcome here.
    const int others = count - int(std::count_if(writes, writes + count, isStop));
    // All-or-none check: with 1000 writes waiting and 30 new ones, 30 > 1024 - 1000 = 24, so the
    // whole batch is refused.
    if (others > capacity - m_writes.size()) {
        m_refused += quint64(others);
        reportRefusal(writes[0], others);
        return false;
    }
    // Queued only after the fit check, so none of these pushes can fail and the batch keeps its
    // order.
    for (int i = 0; i < count; ++i) {
        if (!isStop(writes[i]))
            m_writes.push(writes[i]);
    }
    return true;
}

int ParamWriteQueue::take(ParamWrite *out, int max)
{
    QMutexLocker lock(&m_mutex);
    return m_writes.take(out, max);
}

int ParamWriteQueue::takeStops(ParamWrite *out, int max)
{
    QMutexLocker lock(&m_mutex);
    return m_stops.take(out, max);
}

bool ParamWriteQueue::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_writes.isEmpty();
}

bool ParamWriteQueue::hasStops() const
{
    QMutexLocker lock(&m_mutex);
    return !m_stops.isEmpty();
}

int ParamWriteQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_writes.size();
}

quint64 ParamWriteQueue::refusedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_refused;
}

void ParamWriteQueue::reportRefusal(const ParamWrite &first, int count)
{
    if (!m_refusalLog.allow())
        return;
    qWarning().noquote() << QStringLiteral("Parameters: the controller link's write queue is full (%1 writes "
                                           "waiting): %2 write(s) from parameter %3 on refused; %4 "
                                           "refusal(s) held back since the last report, %5 writes "
                                           "refused in all")
                                .arg(m_writes.size())
                                .arg(count)
                                .arg(first.id)
                                .arg(m_refusalLog.heldBack())
                                .arg(m_refused);
}
