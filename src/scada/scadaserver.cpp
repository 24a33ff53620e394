#include "scadaserver.h"

#include "mb.h"
#include "mbtcp.h"
#include "portevent.h"
#include "scadasocket.h"

#include <algorithm>
#include <QDebug>
#include <unistd.h>

namespace {
// The port's state: the server that listens, the frame buffer with the
// request being executed and the master that sent it (kept alive until the
// request is done, see ScadaServer::release).
ScadaServer *portServer = nullptr;
quint8 frameBuffer[MB_TCP_BUF_SIZE];
quint16 framePosition = 0;
ScadaSocket *requester = nullptr;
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
    // A deletion posted before the running request may be carried out in an
    // event loop that its callback runs: the sockets after it have moved up.
    if (m_serving)
        m_missed = true;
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
    connect(socket, &ScadaSocket::disconnected, this, [this, socket] { release(socket); });
    // Requests are served right in the socket's notification, not by a
    // queued call: that would cost an event loop wake-up per request.
    connect(socket, &ScadaSocket::signalRequestReady, this, [this, socket] { serve(socket); });
}

void ScadaServer::serve(ScadaSocket *socket)
{
    // A register callback may run the event loop. Requests that arrive
    // meanwhile wait in their sockets until the frame buffer is free again:
    // those of the running request's master are taken by the loop in
    // serveRequests(), those of other masters by the pass below.
    if (m_serving) {
        m_missed = true;
        return;
    }
    m_serving = true;
    serveRequests(socket);
    while (m_missed) {
        m_missed = false;
        for (int i = 0; i < m_sockets.size(); ++i)
            serveRequests(m_sockets.at(i));
    }
    m_serving = false;
    for (ScadaSocket *leaving : qAsConst(m_leaving))
        leaving->deleteLater();
    m_leaving.clear();
}

void ScadaServer::serveRequests(ScadaSocket *socket)
{
    // Each socket holds a bounded number of bytes, so one master's pipeline
    // holds the others back for a bounded time.
    quint16 length;
    while (socket->takeRequest(frameBuffer, &length))
        execute(socket, length);
}

void ScadaServer::release(ScadaSocket *socket)
{
    // A request may be running in this socket's notification, and a
    // deletion posted from an event loop that a callback runs would be
    // carried out there, under the running request's feet.
    if (m_serving)
        m_leaving.append(socket);
    else
        socket->deleteLater();
}

void ScadaServer::execute(ScadaSocket *socket, quint16 length)
{
    requester = socket;
    const RequestLog::Scope logScope(socket->requestLog());
    framePosition = length;
    xMBPortEventPost(EV_FRAME_RECEIVED);
    // The first step receives the frame and posts its execution, the second
    // executes the request and sends the answer.
    if (eMBPoll() == MB_ENOERR) {
        eMBPoll();
    } else {
        socket->requestLog()->warn(
            "stack disabled",
            QStringLiteral("ScadaServer: the Modbus stack is not enabled, request from %1 "
                           "dropped")
                .arg(socket->peer()));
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
    if (!requester || !requester->isConnected()) {
        qWarning() << "ScadaServer: the master left before its answer was sent";
        return false;
    }
    return requester->sendAnswer(pucMBTCPFrame, usTCPLength);
}
