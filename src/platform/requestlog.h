#pragma once

#include "logthrottle.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// The log lines that one client's requests cause. A client must not be able
// to flood the log, whatever it sends: each kind of line is written the
// first time, then at most once per interval with the count of those held
// back meanwhile, and what is still held back is reported when the client
// leaves (the log is destroyed).
//
// A server makes its client's log current while it executes a request
// (Scope), so code deep inside the request reports through warning(); with
// no request being served, warning() writes to the plain log. Not
// thread-safe: a client's log is used in its connection's thread.
class RequestLog
{
public:
    static constexpr qint64 summaryIntervalMs = 10000;

    explicit RequestLog(const QString &client = QString(), qint64 intervalMs = summaryIntervalMs);
    ~RequestLog();
    RequestLog(const RequestLog &) = delete;
    RequestLog &operator=(const RequestLog &) = delete;

    // The client, as its summary lines name it.
    void setClient(const QString &client) { m_client = client; }
    // Logs line as an occurrence of kind, a short constant naming the
    // line's cause.
    void warn(const char *kind, const QString &line);

    // Logs through the current request's log.
    static void warning(const char *kind, const QString &line);

    // Makes a log current in this thread for the scope's lifetime.
    class Scope
    {
    public:
        explicit Scope(RequestLog *log);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        RequestLog *m_previous;
    };

private:
    struct Kind
    {
        LogThrottle throttle;
        QString lastHeld;
    };

    QString summary(const QString &line, quint64 count) const;

    QString m_client;
    qint64 m_intervalMs;
    QHash<QByteArray, Kind> m_kinds;
};
