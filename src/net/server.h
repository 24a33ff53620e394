#pragma once

#include "connectionlimit.h"

#include <QTcpServer>

class Parameters;
class SpiDriver;

// The listener of the service socket. Every client is served by its own
// SocketServer in its own thread; the threads are children of the listener,
// which ends them all before it goes.
class TcpServer : public QTcpServer
{
    Q_OBJECT
public:
    // Clients served at once: the service tools of a crew, with room to
    // spare. Each holds a thread and at most a few MB of buffers.
    static constexpr int maxConnections = 8;

    // Listens on the configured service port.
    TcpServer(Parameters *parameters, SpiDriver *link, QObject *parent = nullptr);
    // Listens on the given port (0: any free port).
    TcpServer(Parameters *parameters, SpiDriver *link, quint16 port, QObject *parent = nullptr);
    ~TcpServer() override;

    // Connections whose thread still runs.
    int connectionCount() const;

signals:
    void signalCloseConnections();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Parameters *m_parameters;
    SpiDriver *m_link;
    ConnectionLimit m_limit { maxConnections, QStringLiteral("Service socket") };
};
