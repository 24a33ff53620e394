#pragma once

#include "requestlog.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

class ClientBound;
class Parameters;
struct ParamWrite;
class QIODevice;
class QTcpSocket;
class SpiDriver;

// One client of the service socket, living in a thread of its own.
//
// Packets in both directions are a 16-bit block size (the bytes that
// follow it), a 16-bit command code and the payload, encoded as the Qt 4.0
// data stream does: big-endian integers, byte arrays with a 32-bit length.
// Reads of values, minima, maxima and physic codes are answered at once from
// the parameter store; writes, event reads and log reads go to the link,
// and whatever the link brings in is pushed to every client. A client that
// does not read what it asked for is held back, then dropped (ClientBound).
class SocketServer : public QObject
{
    Q_OBJECT
public:
    enum Command : quint16
    {
        CmdReadValues = 0,
        CmdReadEvents = 1,
        CmdWriteParam = 2,
        CmdParamValue = 3,
        CmdEventRecord = 4,
        CmdReadMin = 5,
        CmdReadMax = 6,
        CmdReadLog = 7,
        CmdLinkStatus = 8,
        CmdReadLogCompress = 9,
        CmdReadPhysic = 10,
    };

    // The link may be null when the connection is driven without one.
    SocketServer(qintptr descriptor, Parameters *parameters, SpiDriver *link);
    ~SocketServer() override;

    // Serves the packets of an open device: reads them when it has data and
    // writes the answers and pushes to it. process() serves its socket so.
    void serve(QIODevice *device);

public slots:
    void process();
    void slotReceivePacket();

    void slotParamRead(quint16 id);
    void slotMinRead(quint16 id);
    void slotMaxRead(quint16 id);
    void slotPhysicRead(quint16 id);

    void slotParamUpdated(quint16 id, quint32 value, quint8 cmd);
    void slotNewEvent(QByteArray event);
    void slotLogRead(QByteArray headerPkt, QByteArray log);
    void slotSocketServerResiveLogCompress(QByteArray headerPkt, QByteArray log);
    void slotConnectCore(bool isConnect);
    void slotClientServer(quint8 code, quint32 value);
    void slotError(QAbstractSocket::SocketError error);

signals:
    void signalLogRead(QByteArray descriptor);
    void signalSocketServerRequestLogCompress(QByteArray descriptor);

private:
    void handlePacket(quint16 command, const QByteArray &payload);
    void requestEvent(quint32 number);
    void queueWrite(const ParamWrite &write);
    void sendPacket(quint16 command, const QByteArray &payload);
    void sendLogBlock(quint16 command, const QByteArray &headerPkt, const QByteArray &log);

    qintptr m_descriptor;
    Parameters *m_parameters;
    SpiDriver *m_link;
    QTcpSocket *m_socket = nullptr;
    QIODevice *m_device = nullptr;
    ClientBound *m_bound = nullptr;
    quint16 m_blockSize = 0;
    RequestLog m_requestLog;
};
