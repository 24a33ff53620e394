#include "scadasocket.h"

#include "mbtcp.h"

#include <QDebug>
#include <QHostAddress>

namespace {
// A master that sends faster than it is served, or that leaves its answers
// unread, is held back by TCP flow control instead of filling memory: no
// more is read while this much waits in either direction.
constexpr qint64 bufferedBytesMax = 16 * MB_TCP_BUF_SIZE;
} // namespace

ScadaSocket::ScadaSocket(QObject *parent)
    : QTcpSocket(parent)
{
    connect(this, &QTcpSocket::readyRead, this, &ScadaSocket::slotReceivePacket);
    // Requests held back for unsent answers go on once those have left.
    connect(this, &QTcpSocket::bytesWritten, this, &ScadaSocket::slotReceivePacket);
    connect(this, &QTcpSocket::disconnected, this, &ScadaSocket::slotDisconnected);
}

bool ScadaSocket::attach(qintptr descriptor)
{
    if (!setSocketDescriptor(descriptor)) {
        qWarning() << "ScadaSocket: cannot take connection" << descriptor << "-" << errorString();
        return false;
    }
    m_peer = QStringLiteral("%1:%2").arg(peerAddress().toString()).arg(peerPort());
    // Answers are single small writes that the master waits for.
    setSocketOption(QAbstractSocket::LowDelayOption, 1);
    setReadBufferSize(bufferedBytesMax);
    return true;
}

bool ScadaSocket::takeRequest(quint8 *frame, quint16 *length)
{
    const int size = nextFrameSize();
    if (size == 0)
        return false;
    const bool bufferFull = bytesAvailable() >= bufferedBytesMax;
    read(reinterpret_cast<char *>(frame), size);
    // Qt stops reading from the network while the buffer is full, and starts
    // again only when a read asks for more than the buffer holds or when the
    // limit changes.
    if (bufferFull) {
        setReadBufferSize(0);
        setReadBufferSize(bufferedBytesMax);
    }
    *length = quint16(size);
    return true;
}

void ScadaSocket::slotReceivePacket()
{
    if (nextFrameSize() > 0)
        emit signalRequestReady();
}

void ScadaSocket::slotDisconnected()
{
    if (bytesAvailable() > 0)
        qWarning().noquote() << "ScadaSocket:" << m_peer << "disconnected," << bytesAvailable()
                             << "received bytes left unanswered";
    else
        qInfo().noquote() << "ScadaSocket:" << m_peer << "disconnected";
    deleteLater();
}

int ScadaSocket::nextFrameSize()
{
    if (state() != ConnectedState || bytesToWrite() > bufferedBytesMax || bytesAvailable() < MB_TCP_UID)
        return 0;
    quint8 header[MB_TCP_UID];
    peek(reinterpret_cast<char *>(header), MB_TCP_UID);
    const quint16 length = usMBGetU16(header + MB_TCP_LEN);
    if (length < MB_TCP_LENGTH_MIN || length > MB_TCP_LENGTH_MAX) {
        // Nothing after a length that cannot be framed can be trusted to
        // start a frame.
        qWarning().noquote() << QStringLiteral("ScadaSocket: %1 sent a frame length of %2 outside %3 to %4, "
                                               "closing the connection")
                                    .arg(m_peer)
                                    .arg(length)
                                    .arg(MB_TCP_LENGTH_MIN)
                                    .arg(MB_TCP_LENGTH_MAX);
        abort();
        return 0;
    }
    const int size = MB_TCP_UID + length;
    return bytesAvailable() >= size ? size : 0;
}
