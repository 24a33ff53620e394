/*
 * Reads the fields of a received NTP packet: the leap, version and mode bits of the header byte,
 * the stratum, and the originate, receive and transmit time stamps at offsets 24, 32 and 40, as
 * NtpTimestamp values or UTC times. A packet shorter than 48 bytes reads as zero everywhere.
 */
#pragma once

#include "NtpTimestamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>

// One packet received from an NTP server with the time it arrived.
class NtpReply
{
public:
    static constexpr int packetSize = 48;

    NtpReply() = default;
    NtpReply(const QByteArray &packet, const QDateTime &destinationTime);

    bool isValid() const { return m_packet.size() >= packetSize; }

    // Example: header byte 0x24 gives leap 0, version 4, mode 4.
    int leapIndicator() const { return byte(0) >> 6; }
    int versionNumber() const { return (byte(0) >> 3) & 0x07; }
    int mode() const { return byte(0) & 0x07; }
    int stratum() const { return byte(1); }

    NtpTimestamp originTimestamp() const { return timestamp(24); }
    NtpTimestamp receiveTimestamp() const { return timestamp(32); }
    NtpTimestamp transmitTimestamp() const { return timestamp(40); }

    QDateTime originTime() const { return originTimestamp().toDateTime(); }
    QDateTime receiveTime() const { return receiveTimestamp().toDateTime(); }
    QDateTime transmitTime() const { return transmitTimestamp().toDateTime(); }
    QDateTime destinationTime() const { return m_destinationTime; }

    // ((receive - originate) + (transmit - destination)) / 2, in ms.
    qint64 localClockOffset() const;

private:
    int byte(int offset) const { return isValid() ? quint8(m_packet.at(offset)) : 0; }
    NtpTimestamp timestamp(int offset) const;

    QByteArray m_packet;
    QDateTime m_destinationTime;
};

// Makes NtpReply usable in QVariant and the meta-type system.
Q_DECLARE_METATYPE(NtpReply)
