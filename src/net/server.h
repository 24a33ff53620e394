#pragma once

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
};
