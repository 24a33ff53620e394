#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Keeps a log line that outside input can cause from flooding the log: the
// line is let through at most once per interval, and the occurrences held
// back meanwhile are counted so the next line that passes can report them.
// Not thread-safe: callers that share one use it under their own lock.
class LogThrottle
{
public:
    explicit LogThrottle(qint64 intervalMs = 1000)
        : m_intervalMs(intervalMs)
    { }

    // True when a line may be written for this occurrence.
    bool allow();
    // Occurrences held back before the one allow() just let through.
    quint64 heldBack() const { return m_reported; }
    // Occurrences held back since the last line let through.
    quint64 pending() const { return m_held; }

private:
    qint64 m_intervalMs;
    QElapsedTimer m_lastLine;
    quint64 m_held = 0;
    quint64 m_reported = 0;
};
