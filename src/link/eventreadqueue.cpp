#include "eventreadqueue.h"

#include <QMutexLocker>

EventReadQueue::EventReadQueue()
    : m_ring(capacity)
{ }

bool EventReadQueue::push(quint32 number)
{
    QMutexLocker lock(&m_mutex);
    return append(number, capacity);
}

bool EventReadQueue::pushUnique(quint32 number)
{
    QMutexLocker lock(&m_mutex);
    return contains(number) || append(number, capacity);
}

bool EventReadQueue::pushFromClient(quint32 number)
{
    QMutexLocker lock(&m_mutex);
    return append(number, clientCapacity);
}

int EventReadQueue::take(quint32 *out, int max)
{
    QMutexLocker lock(&m_mutex);
    const int count = qMin(max, m_size);
    for (int i = 0; i < count; ++i)
        out[i] = m_ring[size_t((m_head + i) % capacity)];
    m_head = (m_head + count) % capacity;
    m_size -= count;
    return count;
}

bool EventReadQueue::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_size == 0;
}

int EventReadQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_size;
}

bool EventReadQueue::append(quint32 number, int limit)
{
    if (m_size >= limit)
        return false;
    m_ring[size_t((m_head + m_size++) % capacity)] = number;
    return true;
}

bool EventReadQueue::contains(quint32 number) const
{
    for (int i = 0; i < m_size; ++i) {
        if (m_ring[size_t((m_head + i) % capacity)] == number)
            return true;
    }
    return false;
}
