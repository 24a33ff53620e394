/*
 * Sends NTP client requests over one UDP socket and passes on only the reply to the request in
 * flight. sendRequest() stamps the packet's transmit field with the clock and remembers server,
 * port and that stamp. readPendingDatagrams() stamps each datagram with its arrival time and
 * checks it with rejection(); the first accepted one clears the in-flight flag and is emitted. A
 * new request replaces the remembered one, so late replies to an earlier request fail the
 * originate check.
 */
#include "NtpClient.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
constexpr int datagramBufferSize = 68; // packet, key identifier and digest
constexpr quint8 requestHeader = 0x23; // leap 0, version 4, mode 3 (client)
constexpr int serverMode = 4;
} // namespace

NtpClient::NtpClient(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // Lets NtpReply travel through queued signal connections.
    qRegisterMetaType<NtpReply>("NtpReply");
    // Any address with port 0 binds an ephemeral port; localPort() tells which.
    init(QHostAddress::Any, 0);
}

bool NtpClient::init(const QHostAddress &address, quint16 port)
{
    // A failed bind leaves the new, unbound socket in place, so sendRequest() then returns false.
    delete m_socket;
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(address, port)) {
        qWarning().noquote() << "NTP client: cannot bind:" << m_socket->errorString();
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &NtpClient::readPendingDatagrams);
    return true;
}

quint16 NtpClient::localPort() const
{
    return m_socket->localPort();
}

bool NtpClient::sendRequest(const QHostAddress &address, quint16 port)
{
    if (m_socket->state() != QAbstractSocket::BoundState)
        return false;
    QByteArray packet(NtpReply::packetSize, '\0');
    packet[0] = char(requestHeader);
    const NtpTimestamp transmit = NtpTimestamp::fromDateTime(m_clock());
    // Offset 40 is the transmit time stamp, which a server copies into its originate field at
    // offset 24.
    transmit.write(reinterpret_cast<uchar *>(packet.data()) + 40);
    if (m_socket->writeDatagram(packet, address, port) != packet.size())
        return false;
    // Recorded only after the whole datagram went out.
    m_request = Request { address, port, transmit, true };
    return true;
}

void NtpClient::readPendingDatagrams()
{
    while (m_socket->hasPendingDatagrams()) {
        // A datagram longer than 68 bytes is cut to 68; its arrival time is read right after.
        const QNetworkDatagram datagram = m_socket->receiveDatagram(datagramBufferSize);
        const NtpReply reply(datagram.data(), m_clock());
        const QHostAddress sender = datagram.senderAddress();
        const quint16 senderPort = quint16(datagram.senderPort());
        const QString why = rejection(sender, senderPort, reply);
        if (!why.isEmpty()) {
            qDebug().noquote() << "NTP client: reply from" << sender.toString() << senderPort
                               << "dropped:" << why;
            continue;
        }
        m_request.inFlight = false;
        emit replyReceived(sender, senderPort, reply);
    }
}

QString NtpClient::rejection(const QHostAddress &address, quint16 port, const NtpReply &reply) const
{
    if (!reply.isValid())
        return QStringLiteral("shorter than %1 bytes").arg(NtpReply::packetSize);
    if (!m_request.inFlight)
        return QStringLiteral("no request in flight");
    // TolerantConversion lets an IPv4-mapped IPv6 sender match an IPv4 server.
    if (!address.isEqual(m_request.address, QHostAddress::TolerantConversion) || port != m_request.port)
        return QStringLiteral("not the server asked");
    if (!(reply.originTimestamp() == m_request.transmit))
        return QStringLiteral("originate time stamp is not our request's");
    if (reply.mode() != serverMode)
        return QStringLiteral("mode %1").arg(reply.mode());
    if (reply.stratum() < 1 || reply.stratum() > 15)
        return QStringLiteral("stratum %1").arg(reply.stratum());
    if (reply.leapIndicator() == 3)
        return QStringLiteral("server not synchronised");
    if (reply.receiveTimestamp().isZero() || reply.transmitTimestamp().isZero())
        return QStringLiteral("time stamps missing");
    return QString();
}
