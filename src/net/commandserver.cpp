#include "commandserver.h"

#include "commandsocket.h"
#include "platformconfig.h"
#include "threadfinish.h"

#include <QThread>

namespace {
// The connections end as soon as their threads take the request to; one
// that is stuck is left behind so that the shutdown goes on.
constexpr int connectionsDeadlineMs = 300;
} // namespace

CommandServer::CommandServer(Parameters *parameters, QObject *parent)
    : CommandServer(parameters, PlatformConfig::instance().commandPort(), parent)
{ }

CommandServer::CommandServer(Parameters *parameters, quint16 port, QObject *parent)
    : QTcpServer(parent)
    , m_parameters(parameters)
    , m_port(port)
{ }

CommandServer::~CommandServer()
{
    close();
    // Each connection closes its socket and ends its thread; the threads
    // must be gone before this object deletes them.
    emit signalQuit();
    finishThreads(findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly), connectionsDeadlineMs,
                  QStringLiteral("console connection"));
}

bool CommandServer::start()
{
    const bool listening = listen(QHostAddress::Any, m_port);
    qDebug() << (listening ? "[I] CS: Server started" : "[E] CS: Server could not start");
    return listening;
}

int CommandServer::connectionCount() const
{
    int running = 0;
    for (const QThread *thread : findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly))
        running += thread->isRunning() ? 1 : 0;
    return running;
}

void CommandServer::incomingConnection(qintptr descriptor)
{
    if (!m_limit.admit(descriptor, connectionCount()))
        return;
    auto *connection = new CommandSocket(descriptor, m_parameters);
    auto *thread = new QThread(this);
    connect(thread, &QThread::started, connection, &CommandSocket::process);
    // The deletion is posted before the thread quits, and a finishing thread
    // still deletes what was posted to it.
    connect(connection, &CommandSocket::finished, connection, &QObject::deleteLater);
    // Direct: the destructor above waits for the thread in this thread.
    connect(connection, &CommandSocket::finished, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &CommandServer::signalQuit, connection, &CommandSocket::quit);
    connection->moveToThread(thread);
    thread->start(QThread::LowPriority);
}
