#include "paramwritequeue.h"

#include <algorithm>
#include <QDebug>
#include <QMutexLocker>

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
    : m_ring(capacity)
{
    m_stops.reserve(stopCapacity);
}

static bool isStop(const ParamWrite &write)
{
    return write.id == ParamWriteQueue::stopCommand;
}

bool ParamWriteQueue::push(const ParamWrite *writes, int count)
{
    QMutexLocker lock(&m_mutex);
    const auto stops = int(std::count_if(writes, writes + count, isStop));
    for (int i = 0; i < count && stops > 0; ++i) {
        if (isStop(writes[i]))
            pushStop(writes[i]);
    }
    const int others = count - stops;
    if (others > capacity - m_size) {
        m_refused += quint64(others);
        reportRefusal(writes[0], others);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!isStop(writes[i]))
            m_ring[size_t((m_head + m_size++) % capacity)] = writes[i];
    }
    return true;
}

void ParamWriteQueue::pushStop(const ParamWrite &write)
{
    if (int(m_stops.size()) < stopCapacity)
        m_stops.push_back(write);
}

int ParamWriteQueue::take(ParamWrite *out, int max)
{
    QMutexLocker lock(&m_mutex);
    const int count = qMin(max, m_size);
    for (int i = 0; i < count; ++i)
        out[i] = m_ring[size_t((m_head + i) % capacity)];
    m_head = (m_head + count) % capacity;
    m_size -= count;
    return count;
}

int ParamWriteQueue::takeStops(ParamWrite *out, int max)
{
    QMutexLocker lock(&m_mutex);
    const int count = qMin(max, int(m_stops.size()));
    std::copy(m_stops.begin(), m_stops.begin() + count, out);
    m_stops.erase(m_stops.begin(), m_stops.begin() + count);
    return count;
}

bool ParamWriteQueue::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_size == 0;
}

bool ParamWriteQueue::hasStops() const
{
    QMutexLocker lock(&m_mutex);
    return !m_stops.empty();
}

int ParamWriteQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_size;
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
                                .arg(m_size)
                                .arg(count)
                                .arg(first.id)
                                .arg(m_refusalLog.heldBack())
                                .arg(m_refused);
}
