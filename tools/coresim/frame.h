#pragma once

#include <QByteArray>
#include <QtGlobal>

// Frames of the SPI link as the controller core sees them: a header, the
// data and a CRC-16 (the Modbus algorithm, stored high byte first), byte
// stuffed between two markers on the wire.
class Frame
{
public:
    static constexpr quint8 marker = 0x7E;
    static constexpr quint8 escape = 0x7D;
    // Request: code, length, payload, CRC.
    static constexpr int requestOverhead = 4;
    static constexpr int maxRequestLength = 255;
    // Reply: code, length, status, pending code, reserved, data, CRC.
    static constexpr int replyHeaderSize = 5;
    static constexpr int replyOverhead = replyHeaderSize + 2;

    static quint16 crc(const QByteArray &bytes);
    // True when the last two bytes hold the CRC of the bytes before them.
    static bool hasValidCrc(const QByteArray &frame);
    // A complete unstuffed reply, CRC included.
    static QByteArray reply(quint8 code, quint8 status, quint8 pending, const QByteArray &data);
    // The wire form: marker, the bytes with 0x7D and 0x7E escaped, marker.
    static QByteArray stuff(const QByteArray &frame);
};
