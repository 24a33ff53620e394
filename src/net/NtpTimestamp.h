/*
 * Converts between NTP time stamps and Unix milliseconds or UTC QDateTime, and reads and writes
 * the 8-byte big-endian wire form; write() is the inverse of read().
 */
#pragma once

#include <QDateTime>
#include <QtGlobal>

// A 64-bit NTP time stamp: seconds since 1900-01-01 00:00:00 UTC and a
// fraction of a second in units of 2^-32 s.
struct NtpTimestamp
{
    static constexpr qint64 epochDeltaMs = 2208988800000LL; // 1900 to 1970

    quint32 seconds = 0;
    quint32 fraction = 0;

    // Example: 500 ms gives seconds 2208988800 and fraction 2^31; toMSecsSinceEpoch() turns
    // 2208988800 * 1000 + 500 - epochDeltaMs back into 500.
    static NtpTimestamp fromMSecsSinceEpoch(qint64 ms)
    {
        const quint64 sinceNtpEpoch = quint64(ms + epochDeltaMs);
        return NtpTimestamp { quint32(sinceNtpEpoch / 1000),
                              quint32((sinceNtpEpoch % 1000) * (quint64(1) << 32) / 1000) };
    }

    static NtpTimestamp fromDateTime(const QDateTime &time)
    {
        return fromMSecsSinceEpoch(time.toMSecsSinceEpoch());
    }

    qint64 toMSecsSinceEpoch() const
    {
        // The shift floors the fraction to whole milliseconds, so sub-millisecond parts are lost.
        return qint64(seconds) * 1000 + qint64((quint64(fraction) * 1000) >> 32) - epochDeltaMs;
    }

    QDateTime toDateTime() const { return QDateTime::fromMSecsSinceEpoch(toMSecsSinceEpoch(), Qt::UTC); }

    // All zero means the field was not set; NtpReply also returns this for short packets.
    bool isZero() const { return seconds == 0 && fraction == 0; }
    bool operator==(const NtpTimestamp &other) const
    {
        return seconds == other.seconds && fraction == other.fraction;
    }

    // Big-endian, as in the packet.
    static NtpTimestamp read(const uchar *p)
    {
        auto word = [p](int offset) {
            return quint32(p[offset]) << 24 | quint32(p[offset + 1]) << 16 | quint32(p[offset + 2]) << 8
                | quint32(p[offset + 3]);
        };
        return NtpTimestamp { word(0), word(4) };
    }

    void write(uchar *p) const
    {
        for (int i = 0; i < 4; ++i) {
            p[i] = uchar(seconds >> (24 - 8 * i));
            p[4 + i] = uchar(fraction >> (24 - 8 * i));
        }
    }
};
