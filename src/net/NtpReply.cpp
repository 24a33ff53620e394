/*
 * Wraps a received NTP packet with its arrival time and derives the local clock offset from the
 * four time stamps.
 */
#include "NtpReply.h"

NtpReply::NtpReply(const QByteArray &packet, const QDateTime &destinationTime)
    : m_packet(packet)
    , m_destinationTime(destinationTime)
{ }

NtpTimestamp NtpReply::timestamp(int offset) const
{
    if (!isValid())
        return NtpTimestamp();
    return NtpTimestamp::read(reinterpret_cast<const uchar *>(m_packet.constData()) + offset);
}

qint64 NtpReply::localClockOffset() const
{
    const qint64 originate = originTimestamp().toMSecsSinceEpoch();
    const qint64 receive = receiveTimestamp().toMSecsSinceEpoch();
    const qint64 transmit = transmitTimestamp().toMSecsSinceEpoch();
    const qint64 destination = m_destinationTime.toMSecsSinceEpoch();
    // Example: originate 1000, receive 1600, transmit 1610 and destination 1020 give (600 + 590) /
    // 2 = 595 ms.
    return ((receive - originate) + (transmit - destination)) / 2;
}
