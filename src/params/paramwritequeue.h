#pragma once

#include "fixedring.h"
#include "logthrottle.h"

#include <QMutex>
#include <QString>
#include <QtGlobal>

// Who asked for a write; named in the log when the controller refuses it.
enum class WriteSource : quint8
{
    Panel,
    NetworkTime,
    Scada,
    Console,
    ServiceSocket,
};

QString writeSourceName(WriteSource source);

// One parameter write on its way to the controller: the number, the value
// word, the writer's event type (sent as its low byte) and who made it.
struct ParamWrite
{
    quint16 id;
    quint32 value;
    int eventType;
    WriteSource source = WriteSource::Panel;
};

// The writes waiting for the controller link, in the order they were made.
//
// Every writer (screens, SCADA, the service and command sockets) puts its
// writes here from its own thread and learns at once whether they were
// taken; the link thread takes them out a frame at a time. The queue is
// bounded, so a writer faster than the link is refused instead of being
// acknowledged for a write that would wait for minutes or never be sent.
// Writes are never dropped once taken and never reordered, with one
// exception: a stop command waits in a lane of its own that the link sends
// ahead of everything else, and it is never refused for a full queue.
class ParamWriteQueue
{
public:
    // One WriteParams frame carries 35 writes and the link makes about 55
    // frames a second (the 15 ms cadence plus the exchange), so this is 30
    // frames: half a second of a link that only writes, some 2.5 s while the
    // link also reads back the values and events the writes cause (a write
    // frame in five under a SCADA write flood). That holds any burst an
    // operator or a SCADA request makes (at most 120 writes).
    static constexpr int capacity = 1024;
    // Stops waiting for the link at once. Only a link that is down lets them
    // pile up; beyond this a further stop adds nothing to those waiting and
    // is taken without being stored again.
    static constexpr int stopCapacity = 32;
    static constexpr quint16 stopCommand = 592;

    ParamWriteQueue();

    // Queues all of writes, or none of them when they do not fit (logged,
    // at most once a second, and counted). Stops among them are always
    // taken; the answer is still false when the other writes were refused.
    bool push(const ParamWrite *writes, int count);
    bool push(const ParamWrite &write) { return push(&write, 1); }
    // Moves up to max writes from the front into out; returns how many.
    int take(ParamWrite *out, int max);
    // Moves up to max waiting stops into out; returns how many.
    int takeStops(ParamWrite *out, int max);

    bool isEmpty() const;
    bool hasStops() const;
    int size() const;
    // Writes refused since start.
    quint64 refusedCount() const;

private:
    void reportRefusal(const ParamWrite &first, int count);

    mutable QMutex m_mutex;
    FixedRing<ParamWrite> m_writes;
    FixedRing<ParamWrite> m_stops;
    quint64 m_refused = 0;
    LogThrottle m_refusalLog;
};
