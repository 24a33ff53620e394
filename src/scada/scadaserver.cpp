#include "scadaserver.h"

#include "mb.h"
#include "mbtcp.h"
#include "portevent.h"
#include "scadasocket.h"

#include <algorithm>
#include <QDebug>
#include <QPointer>
#include <unistd.h>

namespace {
// The port's state: the server that listens, the frame buffer with the
// request being executed and the master that sent it.
ScadaServer *portServer = nullptr;
quint8 frameBuffer[MB_TCP_BUF_SIZE];
quint16 framePosition = 0;
QPointer<ScadaSocket> requester;
} // namespace

ScadaServer::ScadaServer(QObject *parent)
    : QTcpServer(parent)
{
    portServer = this;
}

ScadaServer::~ScadaServer()
{
    if (portServer == this)
        portServer = nullptr;
}

bool ScadaServer::init(quint16 port)
{
    close();
    if (!listen(QHostAddress::Any, port)) {
        qWarning() << "ScadaServer: cannot listen on port" << port << "-" << errorString();
        return false;
    }
    qInfo() << "ScadaServer: listening on port" << serverPort();
    return true;
}

void ScadaServer::socketDestroyed(QObject *socket)
{
    qInfo() << "ScadaServer: socketDestroyed";
    // Only the address is compared: the socket is past its own destructor.
    m_sockets.erase(
        std::remove_if(m_sockets.begin(), m_sockets.end(),
                       [socket](ScadaSocket *known) { return static_cast<QObject *>(known) == socket; }),
        m_sockets.end());
}

void ScadaServer::incomingConnection(qintptr descriptor)
{
    if (m_sockets.size() >= maxConnections) {
        qWarning() << "ScadaServer: connection" << descriptor << "refused," << maxConnections
                   << "masters are connected already";
        ::close(int(descriptor));
        return;
    }
    qInfo() << "ScadaServer: New incoming connection:" << descriptor;
    auto *socket = new ScadaSocket(this);
    if (!socket->attach(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    m_sockets.append(socket);
    connect(socket, &QObject::destroyed, this, &ScadaServer::socketDestroyed);
    // Queued: a request is served from the event loop, never from inside
    // the socket's own readyRead, so a master that leaves while its request
    // runs can be deleted safely.
    connect(socket, &ScadaSocket::signalRequestReady, this, &ScadaServer::slotServe, Qt::QueuedConnection);
}

void ScadaServer::slotServe()
{
    // A register callback may run the event loop. Requests that arrive
    // meanwhile wait in their sockets and are taken by the loop below once
    // the frame buffer is free again.
    if (m_serving)
        return;
    m_serving = true;
    bool served = true;
    while (served) {
        served = false;
        // One request per master and pass: a long pipeline of one master
        // does not hold the others back. Sockets may leave during a pass.
        for (int i = 0; i < m_sockets.size(); ++i) {
            ScadaSocket *socket = m_sockets.at(i);
            quint16 length;
            if (socket->takeRequest(frameBuffer, &length)) {
                execute(socket, length);
                served = true;
            }
        }
    }
    m_serving = false;
}

void ScadaServer::execute(ScadaSocket *socket, quint16 length)
{
    requester = socket;
    framePosition = length;
    xMBPortEventPost(EV_FRAME_RECEIVED);
    // The first step receives the frame and posts its execution, the second
    // executes the request and sends the answer.
    if (eMBPoll() == MB_ENOERR) {
        eMBPoll();
    } else {
        qWarning().noquote() << "ScadaServer: the Modbus stack is not enabled, request from" << socket->peer()
                             << "dropped";
        eMBEventType dropped;
        xMBPortEventGet(&dropped);
    }
    requester = nullptr;
}

void ScadaServer::closeAll()
{
    close();
    for (ScadaSocket *socket : qAsConst(m_sockets))
        socket->abort();
}

bool xMBTCPPortInit(quint16 usTCPPort)
{
    if (!portServer) {
        qWarning() << "ScadaServer: no server to listen on port" << usTCPPort;
        return false;
    }
    return portServer->init(usTCPPort);
}

void vMBTCPPortDisable()
{
    qCritical() << "vMBTCPPortDisable";
}

void vMBTCPPortClose()
{
    qInfo() << "vMBTCPPortClose";
    if (portServer)
        portServer->closeAll();
}

void xMBTCPPortGetRequest(quint8 **ppucMBTCPFrame, quint16 *usTCPLength)
{
    *ppucMBTCPFrame = frameBuffer;
    *usTCPLength = framePosition;
    framePosition = 0;
}

bool xMBTCPPortSendResponse(const quint8 *pucMBTCPFrame, quint16 usTCPLength)
{
    if (!requester || requester->state() != QAbstractSocket::ConnectedState) {
        qWarning() << "ScadaServer: the master left before its answer was sent";
        return false;
    }
    if (requester->write(reinterpret_cast<const char *>(pucMBTCPFrame), usTCPLength) != usTCPLength) {
        qWarning().noquote() << "ScadaServer: answer to" << requester->peer() << "not sent -"
                             << requester->errorString();
        return false;
    }
    requester->flush();
    return true;
}
