/*
 * Builds and checks frames of the SPI link. reply assembles the header and data and appends the
 * CRC from crc, and stuff wraps the result for the wire. hasValidCrc checks a received frame
 * against the same CRC.
 */
#include "frame.h"

#include "common.h"

quint16 Frame::crc(const QByteArray &bytes)
{
    return Common::crc16(reinterpret_cast<const unsigned char *>(bytes.constData()),
                         static_cast<unsigned int>(bytes.size()), 0xFFFF);
}

bool Frame::hasValidCrc(const QByteArray &frame)
{
    if (frame.size() < 2)
        return false;
    const quint16 expected = crc(frame.left(frame.size() - 2));
    // The CRC travels high byte first: trailing bytes 0x12 0x34 read as 0x1234.
    const quint16 stored = static_cast<quint16>((quint8(frame.at(frame.size() - 2)) << 8)
                                                | quint8(frame.at(frame.size() - 1)));
    return expected == stored;
}

QByteArray Frame::reply(quint8 code, quint8 status, quint8 pending, const QByteArray &data)
{
    QByteArray frame;
    frame.reserve(replyOverhead + data.size());
    const int length = replyOverhead + data.size();
    frame.append(char(code));
    // The panel does not look at byte 1; the length keeps it telling in a trace.
    frame.append(char(length & 0xFF));
    frame.append(char(status));
    frame.append(char(pending));
    frame.append(char(0));
    frame.append(data);
    // The CRC covers all five header bytes and the data, and is taken before stuffing.
    const quint16 sum = crc(frame);
    frame.append(char(sum >> 8));
    frame.append(char(sum & 0xFF));
    return frame;
}

QByteArray Frame::stuff(const QByteArray &frame)
{
    QByteArray wire;
    wire.reserve(frame.size() + frame.size() / 8 + 2);
    wire.append(char(marker));
    for (const char byte : frame) {
        if (quint8(byte) == marker || quint8(byte) == escape) {
            wire.append(char(escape));
            // An escaped byte is sent with bit 5 flipped: 0x7E goes out as 0x7D 0x5E and 0x7D as
            // 0x7D 0x5D.
            wire.append(char(quint8(byte) ^ 0x20));
        } else {
            wire.append(byte);
        }
    }
    wire.append(char(marker));
    return wire;
}
