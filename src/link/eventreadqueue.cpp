/*
 * A fixed ring of event numbers guarded by one mutex, so any thread can add or take numbers. All
 * three push paths go through append, which refuses a number once the ring holds its limit:
 * capacity for the panel's own reads and half that for client requests.
 */
#include "eventreadqueue.h"

#include <QMutexLocker>

EventReadQueue::EventReadQueue()
    : m_numbers(capacity)
{ }

bool EventReadQueue::push(quint32 number)
{
    QMutexLocker lock(&m_mutex);
    return append(number, capacity);
}

bool EventReadQueue::pushUnique(quint32 number)
{
    QMutexLocker lock(&m_mutex);
    // A number already queued returns true without being appended again.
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
    return m_numbers.take(out, max);
}

bool EventReadQueue::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_numbers.isEmpty();
}

int EventReadQueue::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_numbers.size();
}

bool EventReadQueue::append(quint32 number, int limit)
{
    // With 1024 numbers held, pushFromClient refuses while push still accepts numbers up to 2048.
    return m_numbers.size() < limit && m_numbers.push(number);
}

bool EventReadQueue::contains(quint32 number) const
{
    for (int i = 0; i < m_numbers.size(); ++i) {
        if (m_numbers.at(i) == number)
            return true;
    }
    return false;
}
