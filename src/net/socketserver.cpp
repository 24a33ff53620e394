/*
 * Serves one service-socket client in its own thread. process() adopts the descriptor, wires the
 * link's pushes and the store's link status to outgoing packets, and then hands the socket to
 * serve(). slotReceivePacket() reads a size field, waits for the whole block and passes its
 * command and payload to handlePacket(). handlePacket() answers reads from the store, queues
 * writes and event reads at the link, or forwards log requests to it. Every outgoing packet is
 * framed by sendPacket(), which then lets ClientBound check the queued output. m_blockSize carries
 * a packet whose size is read but whose body has not fully arrived from one readyRead to the next.
 */
#include "socketserver.h"

#include "clientbound.h"
#include "parameterdef.h"
#include "parameters.h"
#include "spidriver.h"

#include <QDataStream>
#include <QHostAddress>
#include <QTcpSocket>

namespace {

// Both header fields are quint16 on the wire.
constexpr int sizeFieldLength = 2;
constexpr int commandLength = 2;

// The read buffer holds the longest packet whole (a 16-bit block size).
// Requests wait while more than 256 kB of answers do; one read of 32767
// values adds 426 kB more, and 2 MB leaves room for what the link pushes
// meanwhile. A client that reads nothing for 20 s is gone.
const ClientBound::Limits clientLimits { 128 * 1024, 256 * 1024, 2 * 1024 * 1024, 20000 };

// Every stream in and out passes through here, so both directions keep the same encoding whatever
// the Qt default is.
QDataStream &prepared(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_4_0);
    stream.setByteOrder(QDataStream::BigEndian);
    return stream;
}

// The word unTypeData holds for the float, so minima, maxima and physic codes fill the same 32-bit
// value field that values use.
quint32 floatWord(float value)
{
    return unTypeData::fromFloat(value).toU32();
}

} // namespace

SocketServer::SocketServer(qintptr descriptor, Parameters *parameters, SpiDriver *link)
    : m_descriptor(descriptor)
    , m_parameters(parameters)
    , m_link(link)
    , m_requestLog(QStringLiteral("service client %1").arg(descriptor))
{ }

SocketServer::~SocketServer()
{
    qDebug() << "~SocketServer" << m_descriptor;
}

void SocketServer::process()
{
    m_socket = new QTcpSocket(this);
    // The socket is made here, after the object has moved, so it lives in the connection's thread.
    // On failure the object deletes itself, and its destroyed signal ends the thread.
    if (!m_socket->setSocketDescriptor(m_descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        qWarning() << "Socket error:" << m_descriptor << m_socket->errorString();
        deleteLater();
        return;
    }
    qDebug() << "Socket:" << m_socket->peerName() << m_socket->peerAddress().toString();
    // A disconnect deletes this object, which in turn ends its thread.
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &SocketServer::slotError);

    // Without a link, only the reads answered from the store do anything: event reads return
    // quietly and log requests reach no receiver.
    if (m_link) {
        connect(m_link, &SpiDriver::signalParamUpdated, this, &SocketServer::slotParamUpdated);
        connect(m_link, &SpiDriver::signalNewEvent, this, &SocketServer::slotNewEvent);
        connect(m_link, &SpiDriver::signalLogRead, this, &SocketServer::slotLogRead);
        connect(m_link, &SpiDriver::signalSpiResiveLogCompress, this,
                &SocketServer::slotSocketServerResiveLogCompress);
        // The store reports the link back once its image is current again.
        connect(m_parameters, &Parameters::signalCoreConnected, this, &SocketServer::slotConnectCore);
        connect(this, &SocketServer::signalLogRead, m_link, &SpiDriver::slotLogRead);
        connect(this, &SocketServer::signalSocketServerRequestLogCompress, m_link,
                &SpiDriver::slotSpiRequestLogCompress);
    }
    serve(m_socket);
}

void SocketServer::serve(QIODevice *device)
{
    m_device = device;
    // A socket device gets its read buffer bounded to 128 kB, which holds the largest block (65535
    // bytes) whole.
    m_bound = new ClientBound(device, clientLimits, QStringLiteral("Socket: %1").arg(m_descriptor), this);
    connect(m_bound, &ClientBound::resumed, this, &SocketServer::slotReceivePacket);
    connect(device, &QIODevice::readyRead, this, &SocketServer::slotReceivePacket);
    // Bytes that arrived before the connection was made are not announced
    // again.
    slotReceivePacket();
}

void SocketServer::slotReceivePacket()
{
    // Reads as many whole packets as are buffered, and stops while ClientBound holds requests
    // back. It resumes through resumed() or the next readyRead.
    while (m_device && m_device->isReadable() && m_bound->acceptsRequests()) {
        if (m_blockSize == 0) {
            if (m_device->bytesAvailable() < sizeFieldLength)
                return;
            QDataStream in(m_device->read(sizeFieldLength));
            prepared(in) >> m_blockSize;
            // A size below 2 cannot hold a command code, and the stream cannot be resynchronised,
            // so the connection is closed.
            if (m_blockSize < commandLength) {
                qWarning() << "Socket:" << m_descriptor << "block size" << m_blockSize
                           << "holds no command, closing";
                m_blockSize = 0;
                m_device->close();
                return;
            }
        }
        // A partial block stays in the device; m_blockSize keeps its size, so the next call skips
        // the size field. Example: bytes 00 04 00 00 00 07 give size 4, then command 0 and payload
        // 00 07, which is a read of id 7.
        if (m_device->bytesAvailable() < m_blockSize)
            return;
        const QByteArray block = m_device->read(m_blockSize);
        m_blockSize = 0;
        // Everything a command reads is bounded by its own block, so the next
        // packet starts right after it whatever the command was.
        QDataStream in(block);
        quint16 command = 0;
        prepared(in) >> command;
        handlePacket(command, block.mid(commandLength));
    }
}

void SocketServer::handlePacket(quint16 command, const QByteArray &payload)
{
    QDataStream in(payload);
    prepared(in);
    switch (command) {
    case CmdReadValues:
    case CmdReadMin:
    case CmdReadMax:
    case CmdReadPhysic:
        // Each id is 2 bytes, and a trailing odd byte is ignored: a 5-byte payload reads two ids.
        for (int n = payload.size() / 2; n > 0; --n) {
            quint16 id = 0;
            in >> id;
            if (command == CmdReadValues)
                slotParamRead(id);
            else if (command == CmdReadMin)
                slotMinRead(id);
            else if (command == CmdReadMax)
                slotMaxRead(id);
            else
                slotPhysicRead(id);
        }
        break;
    case CmdReadEvents:
        // Each event number is 4 bytes; up to 3 trailing bytes are ignored.
        for (int n = payload.size() / 4; n > 0; --n) {
            quint32 number = 0;
            in >> number;
            requestEvent(number);
        }
        break;
    case CmdWriteParam: {
        quint16 id = 0;
        quint32 value = 0;
        quint32 eventType = 0;
        in >> id >> value >> eventType;
        // The write needs 10 payload bytes (2 + 4 + 4). A shorter block leaves the stream past its
        // end, and the write is skipped.
        if (in.status() == QDataStream::Ok)
            queueWrite(ParamWrite { id, value, int(eventType), WriteSource::ServiceSocket });
        else
            m_requestLog.warn(
                "short write",
                QStringLiteral("Socket: %1 parameter write too short, skipped").arg(m_descriptor));
        break;
    }
    case CmdReadLog:
    case CmdReadLogCompress: {
        // A byte array's 32-bit length that reaches past the payload leaves the stream in an error
        // state, caught below.
        QByteArray descriptor;
        in >> descriptor;
        if (in.status() != QDataStream::Ok)
            m_requestLog.warn(
                "short log request",
                QStringLiteral("Socket: %1 log request beyond its block, skipped").arg(m_descriptor));
        else if (command == CmdReadLog)
            emit signalLogRead(descriptor);
        else
            emit signalSocketServerRequestLogCompress(descriptor);
        break;
    }
    default:
        // The client's link status and the codes the panel only sends are
        // skipped with their payload.
        break;
    }
}

void SocketServer::slotParamRead(quint16 id)
{
    // The stored word is sent as it is, not converted through floatWord.
    slotParamUpdated(id, m_parameters->getU32(id), ParamCmd::Value);
}

void SocketServer::slotMinRead(quint16 id)
{
    slotParamUpdated(id, floatWord(m_parameters->getMin(id)), ParamCmd::Min);
}

void SocketServer::slotMaxRead(quint16 id)
{
    slotParamUpdated(id, floatWord(m_parameters->getMax(id)), ParamCmd::Max);
}

void SocketServer::slotPhysicRead(quint16 id)
{
    // The physic code travels as a float word, like minima and maxima.
    slotParamUpdated(id, floatWord(float(m_parameters->getPhysic(id))), ParamCmd::Physic);
}

void SocketServer::slotParamUpdated(quint16 id, quint32 value, quint8 cmd)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    prepared(out) << id << value << cmd;
    sendPacket(CmdParamValue, payload);
}

void SocketServer::slotNewEvent(QByteArray event)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    prepared(out) << event;
    sendPacket(CmdEventRecord, payload);
}

void SocketServer::slotLogRead(QByteArray headerPkt, QByteArray log)
{
    sendLogBlock(CmdReadLog, headerPkt, log);
}

void SocketServer::slotSocketServerResiveLogCompress(QByteArray headerPkt, QByteArray log)
{
    sendLogBlock(CmdReadLogCompress, headerPkt, log);
}

void SocketServer::slotConnectCore(bool isConnect)
{
    // Code 0 carries the link status as 1 or 0.
    slotClientServer(0, isConnect ? 1 : 0);
}

void SocketServer::slotClientServer(quint8 code, quint32 value)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    prepared(out) << code << value;
    sendPacket(CmdLinkStatus, payload);
}

void SocketServer::slotError(QAbstractSocket::SocketError error)
{
    qWarning() << "Socket error:" << m_socket->peerAddress().toString() << error;
}

void SocketServer::sendLogBlock(quint16 command, const QByteArray &headerPkt, const QByteArray &log)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    prepared(out) << headerPkt << log;
    sendPacket(command, payload);
}

// Into the link's event queue, whose share for outside clients is bounded:
// a client that asks faster than the link reads is told in the log, and the
// panel's memory does not grow with what it asks.
void SocketServer::requestEvent(quint32 number)
{
    // Also returns with nothing logged when there is no link.
    if (!m_link || m_link->eventReads().pushFromClient(number))
        return;
    m_requestLog.warn("event read refused",
                      QStringLiteral("Socket: %1 read of event %2 dropped, the link's event "
                                     "queue is full")
                          .arg(m_descriptor)
                          .arg(number));
}

// Straight into the link's queue, as the controller's own service tool
// expects, not through the store's set().
void SocketServer::queueWrite(const ParamWrite &write)
{
    // On a full queue the write is dropped, and only the log tells of it.
    if (m_parameters->writeQueue().push(write))
        return;
    m_requestLog.warn("write refused",
                      QStringLiteral("Socket: %1 write of parameter %2 refused, the link's "
                                     "write queue is full")
                          .arg(m_descriptor)
                          .arg(write.id));
}

void SocketServer::sendPacket(quint16 command, const QByteArray &payload)
{
    // A dropped client's device is closed, so later pushes stop here.
    if (!m_device || !m_device->isWritable())
        return;
    QByteArray packet;
    QDataStream out(&packet, QIODevice::WriteOnly);
    // A zero stands in for the size until the payload is in. writeRawData copies the payload
    // without a length prefix. The seek then overwrites the size with the bytes after the size
    // field: a 10-byte payload gives a 14-byte packet whose size field is 12.
    prepared(out) << quint16(0) << command;
    out.writeRawData(payload.constData(), payload.size());
    out.device()->seek(0);
    out << quint16(packet.size() - sizeFieldLength);
    m_device->write(packet);
    // If the output is past its bounds, the client is dropped here, and its device is closed for
    // the packets that follow.
    m_bound->checkOutput();
}
