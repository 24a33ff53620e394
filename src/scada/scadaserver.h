#pragma once

#include <QTcpServer>
#include <QVector>

class ScadaSocket;

// The port layer of the Modbus slave: listens for SCADA masters and serves
// every connection. Requests are executed one at a time through the stack's
// single frame buffer, each as soon as it has arrived whole, right in the
// read notification of its socket, and each answer goes back on the
// connection that sent the request. The stack reaches the newest
// ScadaServer through its port functions (mbtcp.h); it lives in the thread
// that runs the stack.
class ScadaServer : public QTcpServer
{
    Q_OBJECT

public:
    // Masters served at once; further connections are refused.
    static constexpr int maxConnections = 16;

    explicit ScadaServer(QObject *parent = nullptr);
    ~ScadaServer() override;

    // Listens on every address; port 0 picks a free port.
    bool init(quint16 port);
    int connectionCount() const { return m_sockets.size(); }

public slots:
    void socketDestroyed(QObject *socket);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Serves the whole requests waiting in socket, then those that arrived
    // on other connections while the frame buffer was busy.
    void serve(ScadaSocket *socket);
    void serveRequests(ScadaSocket *socket);
    void execute(ScadaSocket *socket, quint16 length);
    // Deletes the socket of a master that has left, once no request runs.
    void release(ScadaSocket *socket);
    void closeAll();

    friend void vMBTCPPortClose();

    QVector<ScadaSocket *> m_sockets;
    QVector<ScadaSocket *> m_leaving;
    bool m_serving = false;
    bool m_missed = false;
};
