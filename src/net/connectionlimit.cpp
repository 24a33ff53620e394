/*
 * Admits or refuses each connection a listener accepts, against a fixed cap on those it serves. A
 * refused descriptor is wrapped in a local socket only to read its peer's address for the log and
 * to abort it. The log line goes through a throttle and reports the running total of refusals.
 */
#include "connectionlimit.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

namespace {

constexpr qint64 refusalLogIntervalMs = 10000;

// An IPv4 client of a dual-stack listener as an operator knows it.
QString addressText(const QHostAddress &address)
{
    // A v4-mapped IPv6 address from a dual-stack listener converts, so it prints in dotted IPv4
    // form; a native IPv6 address keeps its own text.
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

} // namespace

ConnectionLimit::ConnectionLimit(int maximum, const QString &listener)
    : m_maximum(maximum)
    , m_listener(listener)
    , m_refusalLog(refusalLogIntervalMs)
{ }

bool ConnectionLimit::admit(qintptr descriptor, int open)
{
    if (open < m_maximum)
        return true;
    ++m_refused;
    QTcpSocket refused;
    // The local socket takes over the descriptor, so its abort below closes the refused connection
    // at once.
    refused.setSocketDescriptor(descriptor);
    if (m_refusalLog.allow())
        qWarning().noquote() << QStringLiteral("%1: connection from %2 refused, %3 clients are connected "
                                               "already (%4 refused since the last report, %5 in all)")
                                    .arg(m_listener, addressText(refused.peerAddress()))
                                    .arg(m_maximum)
                                    .arg(m_refusalLog.heldBack() + 1)
                                    .arg(m_refused);
    refused.abort();
    return false;
}
