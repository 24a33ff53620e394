#pragma once

#include "logthrottle.h"

#include <QString>
#include <QtGlobal>

// The cap on the connections a listener serves at once. A connection
// beyond it is closed as soon as it is accepted, and logged: the first
// refusal, then at most one line per 10 s with the count held back, so a
// client that keeps connecting cannot flood the log either.
class ConnectionLimit
{
public:
    // listener names the service in the log lines.
    ConnectionLimit(int maximum, const QString &listener);

    int maximum() const { return m_maximum; }
    // True when a new connection may be served while `open` are; else the
    // descriptor is closed and the refusal logged.
    bool admit(qintptr descriptor, int open);

private:
    int m_maximum;
    QString m_listener;
    LogThrottle m_refusalLog;
    quint64 m_refused = 0;
};
