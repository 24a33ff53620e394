#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// A first-in first-out queue of at most a fixed number of elements, in
// storage allocated once: memory never grows with what is queued, however
// much a writer asks. Not thread-safe: its owner locks.
template<typename T> class FixedRing
{
public:
    explicit FixedRing(int capacity)
        : m_items(size_t(capacity))
    { }

    int capacity() const { return int(m_items.size()); }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // The i-th element from the front.
    const T &at(int i) const { return m_items[slot(i)]; }

    // Appends item; false, changing nothing, when the ring is full.
    bool push(const T &item)
    {
        if (m_size == capacity())
            return false;
        m_items[slot(m_size++)] = item;
        return true;
    }

    // Moves up to max elements from the front into out; returns how many.
    int take(T *out, int max)
    {
        const int count = std::min(max, m_size);
        for (int i = 0; i < count; ++i)
            out[i] = at(i);
        m_head = int(slot(count));
        m_size -= count;
        return count;
    }

private:
    size_t slot(int i) const { return size_t((m_head + i) % capacity()); }

    std::vector<T> m_items;
    int m_head = 0;
    int m_size = 0;
};
