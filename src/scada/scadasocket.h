#pragma once

#include <QTcpSocket>

// The connection of one SCADA master. Its requests are framed by the MBAP
// length over the byte stream: bytes wait in the socket's buffer until a
// whole frame is there, so a request split over many segments is
// reassembled and requests that arrive together are taken one at a time.
// A length that no request can have ends the connection. While many
// answers wait to leave, no request is taken. The socket deletes itself
// when the master disconnects.
class ScadaSocket : public QTcpSocket
{
    Q_OBJECT

public:
    explicit ScadaSocket(QObject *parent = nullptr);

    // Takes over an accepted connection; false (logged) when that fails.
    bool attach(qintptr descriptor);
    // Moves the next whole request frame into frame (room for
    // MB_TCP_BUF_SIZE bytes); false while none has arrived complete.
    bool takeRequest(quint8 *frame, quint16 *length);
    QString peer() const { return m_peer; }

signals:
    // A whole request frame is waiting.
    void signalRequestReady();

public slots:
    void slotReceivePacket();

private slots:
    void slotDisconnected();

private:
    // Size of the next frame when it has arrived complete and may be taken,
    // else 0.
    int nextFrameSize();

    QString m_peer;
};
