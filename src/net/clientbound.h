#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QAbstractSocket;
class QIODevice;
class QTimer;

// Keeps one client of a listener within what it may make the panel hold.
//
// A client that sends requests and does not read the answers makes the
// panel hold them. While its unsent output is above `output` bytes, the
// connection takes no further request, and the socket's read buffer is
// bounded, so TCP itself holds the client back. A client whose output
// drains nothing for `stallTimeoutMs` while above the bound, or grows past
// `outputMax` (values pushed to a client that does not read), is
// disconnected with one log line.
class ClientBound : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        qint64 readBuffer;
        qint64 output;
        qint64 outputMax;
        int stallTimeoutMs;
    };

    // device is the client's connection: a socket gets its read buffer
    // bounded and is aborted when dropped, another device is closed.
    ClientBound(QIODevice *device, const Limits &limits, const QString &client, QObject *parent = nullptr);

    // True while the client's requests may be read.
    bool acceptsRequests() const;
    // Checks the bounds after output was queued: false when the client was
    // disconnected for it.
    bool checkOutput();

signals:
    // The output has drained below the bound: requests may be read again.
    void resumed();

private:
    void outputDrained();
    void drop(const QString &reason);

    QIODevice *m_device;
    QAbstractSocket *m_socket;
    Limits m_limits;
    QString m_client;
    QTimer *m_stallTimer;
    bool m_holding = false;
};
