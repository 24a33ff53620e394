#include "server.h"

#include "platformconfig.h"
#include "socketserver.h"
#include "threadfinish.h"

#include <QThread>

namespace {
// The connections end as soon as their threads take the request to; one
// that is stuck is left behind so that the shutdown goes on.
constexpr int connectionsDeadlineMs = 300;
} // namespace

TcpServer::TcpServer(Parameters *parameters, SpiDriver *link, QObject *parent)
    : TcpServer(parameters, link, PlatformConfig::instance().servicePort(), parent)
{ }

TcpServer::TcpServer(Parameters *parameters, SpiDriver *link, quint16 port, QObject *parent)
    : QTcpServer(parent)
    , m_parameters(parameters)
    , m_link(link)
{
    if (listen(QHostAddress::Any, port))
        qDebug() << "Server started...";
    else
        qWarning() << "Error: server could not start!";
}

TcpServer::~TcpServer()
{
    close();
    // Each connection is deleted in its own thread, which then ends; the
    // threads must be gone before this object deletes them.
    emit signalCloseConnections();
    finishThreads(findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly), connectionsDeadlineMs,
                  QStringLiteral("service socket connection"));
}

int TcpServer::connectionCount() const
{
    int running = 0;
    for (const QThread *thread : findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly))
        running += thread->isRunning() ? 1 : 0;
    return running;
}

void TcpServer::incomingConnection(qintptr descriptor)
{
    if (!m_limit.admit(descriptor, connectionCount()))
        return;
    qDebug() << "New incoming connection:" << descriptor;
    auto *thread = new QThread(this);
    auto *connection = new SocketServer(descriptor, m_parameters, m_link);
    connection->moveToThread(thread);
    connect(thread, &QThread::started, connection, &SocketServer::process);
    connect(this, &TcpServer::signalCloseConnections, connection, &QObject::deleteLater);
    // Direct: the destructor above waits for the thread in this thread.
    connect(connection, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowPriority);
}
