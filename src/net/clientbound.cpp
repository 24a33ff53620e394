/*
 * Bounds how much unread output one client may pile up on a device. checkOutput() drops the client
 * above outputMax and, above output, starts holding with a single-shot stall timer. Each
 * bytesWritten while holding restarts that timer, and once the unsent bytes fall to output,
 * holding stops and resumed() is emitted. acceptsRequests() says whether new requests fit.
 */
#include "clientbound.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QTimer>

ClientBound::ClientBound(QIODevice *device, const Limits &limits, const QString &client, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_socket(qobject_cast<QAbstractSocket *>(device))
    , m_limits(limits)
    , m_client(client)
    , m_stallTimer(new QTimer(this))
{
    // Only a socket device gets the read buffer limit.
    if (m_socket)
        m_socket->setReadBufferSize(limits.readBuffer);
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(limits.stallTimeoutMs);
    connect(m_stallTimer, &QTimer::timeout, this, [this] {
        drop(QStringLiteral("it has read nothing of %1 unsent bytes for %2 s")
                 .arg(m_device->bytesToWrite())
                 .arg(m_limits.stallTimeoutMs / 1000.0));
    });
    connect(device, &QIODevice::bytesWritten, this, &ClientBound::outputDrained);
}

bool ClientBound::acceptsRequests() const
{
    return m_device->isOpen() && m_device->bytesToWrite() <= m_limits.output;
}

bool ClientBound::checkOutput()
{
    const qint64 unsent = m_device->bytesToWrite();
    if (unsent > m_limits.outputMax) {
        drop(QStringLiteral("%1 unsent bytes are over the limit of %2").arg(unsent).arg(m_limits.outputMax));
        return false;
    }
    // Example: with output 100 and outputMax 1000, 500 unsent bytes start holding and 1200 drop
    // the client.
    if (unsent > m_limits.output && !m_holding) {
        m_holding = true;
        m_stallTimer->start();
    }
    return true;
}

void ClientBound::outputDrained()
{
    if (!m_holding)
        return;
    if (m_device->bytesToWrite() > m_limits.output) {
        // Still above the bound, but the client reads: not stalled.
        m_stallTimer->start();
        return;
    }
    m_holding = false;
    m_stallTimer->stop();
    emit resumed();
}

void ClientBound::drop(const QString &reason)
{
    // Clearing the hold keeps a later bytesWritten from emitting resumed().
    m_stallTimer->stop();
    m_holding = false;
    qWarning().noquote() << QStringLiteral("%1: disconnected, %2").arg(m_client, reason);
    // Aborted, not closed: a close would wait for the output the client
    // does not read.
    if (m_socket)
        m_socket->abort();
    else
        m_device->close();
}
