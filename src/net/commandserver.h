#pragma once

#include "connectionlimit.h"

#include <QTcpServer>

class Parameters;

// The listener of the command socket. Every client is served by its own
// CommandSocket in its own thread; the threads are children of the
// listener, which ends them all before it goes.
class CommandServer : public QTcpServer
{
    Q_OBJECT
public:
    // Clients served at once: the console is a maintenance aid for one
    // engineer at a time, with room for a script beside.
    static constexpr int maxConnections = 4;

    // start() listens on the configured command port.
    explicit CommandServer(Parameters *parameters, QObject *parent = nullptr);
    // start() listens on the given port (0: any free port).
    CommandServer(Parameters *parameters, quint16 port, QObject *parent = nullptr);
    ~CommandServer() override;

    bool start();
    // Connections whose thread still runs.
    int connectionCount() const;

signals:
    void signalQuit();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Parameters *m_parameters;
    quint16 m_port;
    ConnectionLimit m_limit { maxConnections, QStringLiteral("[W] CS") };
};
