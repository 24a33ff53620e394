#pragma once

#include "mbtcp.h"
#include "requestlog.h"

#include <array>
#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// The connection of one SCADA master, read and written on its descriptor
// directly: an accepted QTcpSocket is always buffered (Qt 5 ignores
// QIODevice::Unbuffered for a socket descriptor it is given), and its
// buffers cost a system call and a copy per read and a notifier switched
// on and off per answer. Requests are framed by the MBAP length over the
// byte stream: bytes wait in a buffer of fixed size until a whole frame is
// there, so a request split over many segments is reassembled and requests
// that arrive together are taken one at a time. A length that no request
// can have ends the connection. While many answers wait to leave, no
// request is taken, and once the buffer is full nothing more is read: a
// master that floods requests or leaves its answers unread is held back by
// TCP flow control instead of filling memory. The server decides when a
// socket whose master has left is deleted (ScadaServer).
class ScadaSocket : public QObject
{
    Q_OBJECT

public:
    explicit ScadaSocket(QObject *parent = nullptr);
    ~ScadaSocket() override;

    // Takes over an accepted connection; false (logged) when that fails,
    // the descriptor then stays the caller's.
    bool attach(qintptr descriptor);
    // Open, and the master still sending.
    bool isConnected() const { return m_descriptor >= 0 && !m_inputEnded; }
    // Moves the next whole request frame into frame (room for
    // MB_TCP_BUF_SIZE bytes); false while none has arrived complete.
    bool takeRequest(quint8 *frame, quint16 *length);
    // Sends a whole answer, after those still waiting to leave; false
    // (logged) when the connection fails, which ends it.
    bool sendAnswer(const quint8 *frame, quint16 length);
    // Closes the connection at once; disconnected() follows.
    void abort();

    QString peer() const { return m_peer; }
    // The log of what this master's requests cause.
    RequestLog *requestLog() { return &m_requestLog; }
    qintptr socketDescriptor() const { return m_descriptor; }
    // Answer bytes that wait for the connection to take them.
    qint64 bytesToWrite() const { return m_unsent.size(); }
    // Received bytes not taken as requests yet.
    qint64 bytesAvailable() const { return m_end - m_start; }

    // The buffer of received bytes, and the most answer bytes waiting to
    // leave before requests are held back.
    static constexpr int bufferedBytesMax = 16 * MB_TCP_BUF_SIZE;

signals:
    // Whole requests may be waiting: bytes have arrived, or the answers
    // that held them back have left.
    void signalRequestReady();
    void disconnected();

private:
    void receive();
    // The master has sent all it will: the answers still waiting leave
    // first, then the connection ends.
    void endInput();
    void sendUnsent();
    // Size of the next frame when it has arrived complete and may be taken,
    // else 0.
    int nextFrameSize();
    void close(const QString &reason);

    int m_descriptor = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    std::array<quint8, bufferedBytesMax> m_received;
    int m_start = 0;
    int m_end = 0;
    QByteArray m_unsent;
    bool m_inputEnded = false;
    QString m_peer;
    RequestLog m_requestLog;
};
