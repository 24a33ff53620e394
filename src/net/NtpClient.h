#pragma once

#include "NtpReply.h"

#include <functional>
#include <QHostAddress>
#include <QObject>

class QUdpSocket;

// The client side of NTP (RFC 5905, mode 3) over UDP. Only a genuine answer
// to the request in flight is passed on: it must come from the server and
// port asked, carry our transmit time stamp as its originate time stamp, be
// a server packet (mode 4) of a synchronised server (stratum 1..15, leap
// indicator not 3) with its receive and transmit time stamps set, and only
// the first such answer counts. Anything else could move the station's
// clock at the will of whoever sends a datagram.
class NtpClient : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit NtpClient(QObject *parent = nullptr);

    bool init(const QHostAddress &address, quint16 port);
    // The UTC time the client stamps its requests and replies with.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    quint16 localPort() const;

    bool sendRequest(const QHostAddress &address, quint16 port);

signals:
    void replyReceived(const QHostAddress &address, quint16 port, const NtpReply &reply);

private:
    struct Request
    {
        QHostAddress address;
        quint16 port = 0;
        NtpTimestamp transmit;
        bool inFlight = false;
    };

    void readPendingDatagrams();
    // Empty when the reply answers the request in flight, else why not.
    QString rejection(const QHostAddress &address, quint16 port, const NtpReply &reply) const;

    QUdpSocket *m_socket = nullptr;
    Clock m_clock;
    Request m_request;
};
