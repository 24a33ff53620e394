#include "paramwritequeue.h"

#include <QDebug>
#include <QMutexLocker>

ParamWriteQueue::ParamWriteQueue()
    : m_ring(capacity)
{ }

bool ParamWriteQueue::push(const ParamWrite *writes, int count)
{
    QMutexLocker lock(&m_mutex);
    if (count > capacity - m_size) {
        m_refused += quint64(count);
        reportRefusal(writes[0], count);
        return false;
    }
    for (int i = 0; i < count; ++i)
        m_ring[size_t((m_head + m_size + i) % capacity)] = writes[i];
    m_size += count;
    return true;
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

bool ParamWriteQueue::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_size == 0;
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
