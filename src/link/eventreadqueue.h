#pragma once

#include "fixedring.h"

#include <QMutex>
#include <QtGlobal>

// The event numbers waiting to be read from the controller, ten a frame.
//
// Fixed-size and safe from any thread, so a service client can be told at
// once that its request was not taken, and memory never grows with what a
// client asks for. Outside clients may fill only part of it: the event
// cache's own reads (all 975 slots at a start) and the numbers the
// controller announces always find room.
class EventReadQueue
{
public:
    static constexpr int capacity = 2048;
    static constexpr int clientCapacity = capacity / 2;

    EventReadQueue();

    // A read the panel needs itself; false only when the queue is full.
    bool push(quint32 number);
    // A number the controller announced, queued once however often it is
    // announced.
    bool pushUnique(quint32 number);
    // A read an outside client asked for; false when the client's share is
    // used up.
    bool pushFromClient(quint32 number);
    // Moves up to max numbers from the front into out; returns how many.
    int take(quint32 *out, int max);

    bool isEmpty() const;
    int size() const;

private:
    bool append(quint32 number, int limit);
    bool contains(quint32 number) const;

    mutable QMutex m_mutex;
    FixedRing<quint32> m_numbers;
};
