/*
 * Throttles warnings per client and per kind: each kind gets its own LogThrottle on first use, and
 * warning() routes through the log that a Scope has made current in this thread, falling back to
 * the plain log.
 */
#include "requestlog.h"

#include <QDebug>

namespace {
// Kept per thread, so each connection thread has its own current log.
thread_local RequestLog *currentLog = nullptr;
} // namespace

RequestLog::RequestLog(const QString &client, qint64 intervalMs)
    : m_client(client)
    , m_intervalMs(intervalMs)
{ }

RequestLog::~RequestLog()
{
    for (const Kind &kind : qAsConst(m_kinds))
        if (kind.throttle.pending() > 0)
            qWarning().noquote() << summary(kind.lastHeld, kind.throttle.pending() - 1);
}

void RequestLog::warn(const char *kind, const QString &line)
{
    auto found = m_kinds.find(QByteArray(kind));
    if (found == m_kinds.end())
        found = m_kinds.insert(QByteArray(kind), Kind { LogThrottle(m_intervalMs), QString() });
    if (!found->throttle.allow()) {
        found->lastHeld = line;
        return;
    }
    const quint64 heldBack = found->throttle.heldBack();
    qWarning().noquote() << (heldBack > 0 ? summary(line, heldBack) : line);
}

void RequestLog::warning(const char *kind, const QString &line)
{
    if (currentLog)
        currentLog->warn(kind, line);
    else
        qWarning().noquote() << line;
}

QString RequestLog::summary(const QString &line, quint64 count) const
{
    if (count == 0)
        return line;
    return QStringLiteral("%1 (and %2 more like it from %3 since the last report)")
        .arg(line)
        .arg(count)
        .arg(m_client);
}

RequestLog::Scope::Scope(RequestLog *log)
    : m_previous(currentLog)
{
    currentLog = log;
}

RequestLog::Scope::~Scope()
{
    currentLog = m_previous;
}
