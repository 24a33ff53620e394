#pragma once

#include "common.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLocalSocket>
#include <QObject>
#include <QProcess>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QVector>

// The panel's side of the SPI wire, byte for byte, and the records it
// carries.
namespace CoreSimWire {

constexpr quint32 requestSpeed = 500000;
constexpr quint32 pollSpeed = 5000000;
constexpr int pollLength = 100;

enum Command : quint8
{
    Status = 1,
    ReadParams = 2,
    WriteParams = 3,
    UpdateParams = 4,
    NewEvents = 5,
    ReadEvents = 6,
    ReadMin = 7,
    ReadMax = 8,
    ReadSoftware = 9,
    ReadLog = 11,
    ReadLogCompress = 12,
    ReadLogCompressRN = 14,
    ReadPhysic = 15,
};

inline quint32 floatWord(float value)
{
    quint32 word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

inline float wordFloat(quint32 word)
{
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

inline quint16 crc(const QByteArray &bytes)
{
    return Common::crc16(reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()),
                         0xFFFF);
}

inline QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline quint16 readBe16(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint16>(bytes.constData() + offset);
}

inline quint32 readBe32(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

inline quint32 readLe32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

inline QByteArray requestFrame(quint8 code, const QByteArray &payload)
{
    QByteArray frame;
    frame += char(code);
    frame += char(payload.size() + 4);
    frame += payload;
    const quint16 sum = crc(frame);
    frame += char(sum >> 8);
    frame += char(sum & 0xFF);
    return frame;
}

inline QByteArray stuffed(const QByteArray &frame)
{
    QByteArray wire(1, char(0x7E));
    for (char byte : frame) {
        if (quint8(byte) == 0x7E || quint8(byte) == 0x7D)
            wire += char(0x7D) + QByteArray(1, char(byte ^ 0x20));
        else
            wire += byte;
    }
    return wire + char(0x7E);
}

// A 15-byte log descriptor: byte 0 = 0, bytes 1-2 = FF FF, then offset and
// count twice, little endian.
inline QByteArray logDescriptor(quint32 offset, quint32 count)
{
    QByteArray descriptor(15, '\0');
    descriptor[1] = descriptor[2] = char(0xFF);
    qToLittleEndian(offset, descriptor.data() + 3);
    qToLittleEndian(count, descriptor.data() + 7);
    qToLittleEndian(count, descriptor.data() + 11);
    return descriptor;
}

struct Exchange
{
    QByteArray requestRx;
    QVector<QByteArray> polls;
    QByteArray frame; // unstuffed reply
    bool complete = false;
    QByteArray closingRx;
};

struct Reply
{
    bool complete = false;
    bool crcOk = false;
    quint8 code = 0;
    quint8 length = 0;
    quint8 status = 0;
    quint8 pending = 0;
    quint8 reserved = 0;
    QByteArray data;
    int polls = 0;
};

inline Reply parseReply(const Exchange &exchange)
{
    Reply reply;
    reply.complete = exchange.complete;
    reply.polls = exchange.polls.size();
    const QByteArray &frame = exchange.frame;
    if (!exchange.complete || frame.size() < 7)
        return reply;
    reply.crcOk = crc(frame.left(frame.size() - 2)) == readBe16(frame, frame.size() - 2);
    reply.code = quint8(frame.at(0));
    reply.length = quint8(frame.at(1));
    reply.status = quint8(frame.at(2));
    reply.pending = quint8(frame.at(3));
    reply.reserved = quint8(frame.at(4));
    reply.data = frame.mid(5, frame.size() - 7);
    return reply;
}

// The panel's side of the link, byte for byte.
class SpiMaster
{
public:
    bool connectTo(const QString &path)
    {
        m_socket.connectToServer(path);
        return m_socket.waitForConnected(2000);
    }
    QLocalSocket &socket() { return m_socket; }

    QByteArray transfer(const QByteArray &tx, quint32 speed)
    {
        QByteArray message(8, '\0');
        qToLittleEndian(quint32(tx.size()), message.data());
        qToLittleEndian(speed, message.data() + 4);
        m_socket.write(message + tx);
        m_socket.waitForBytesWritten(2000);
        QByteArray rx;
        while (rx.size() < tx.size()) {
            if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(2000))
                break;
            rx += m_socket.read(tx.size() - rx.size());
        }
        return rx;
    }

    // Request transfer, polls until the end marker or the reply time-out,
    // closing byte. The scanner state carries over from poll to poll.
    Exchange exchangeWire(const QByteArray &wire, int timeoutMs = 500)
    {
        Exchange exchange;
        exchange.requestRx = transfer(wire, requestSpeed);
        bool inside = false;
        bool escaped = false;
        QElapsedTimer timer;
        timer.start();
        while (!exchange.complete && timer.elapsed() < timeoutMs) {
            const QByteArray poll = transfer(QByteArray(pollLength, '\0'), pollSpeed);
            exchange.polls << poll;
            if (poll.size() != pollLength)
                break;
            for (char byte : poll) {
                if (quint8(byte) == 0x7E) {
                    exchange.complete = inside;
                    inside = true;
                    if (exchange.complete)
                        break;
                } else if (inside && quint8(byte) == 0x7D) {
                    escaped = true;
                } else if (inside) {
                    exchange.frame += char(escaped ? byte | 0x20 : byte);
                    escaped = false;
                }
            }
        }
        exchange.closingRx = transfer(QByteArray(1, '\0'), pollSpeed);
        return exchange;
    }

    Reply call(quint8 code, const QByteArray &payload = QByteArray())
    {
        return parseReply(exchangeWire(stuffed(requestFrame(code, payload))));
    }

private:
    QLocalSocket m_socket;
};

struct EventRecord
{
    quint32 number = 0;
    quint32 time = 0;
    quint8 eventClass = 0;
    quint16 id = 0;
    float value1 = 0;
    float value2 = 0;
};

inline EventRecord parseEvent(const QByteArray &record)
{
    EventRecord event;
    event.number = readLe32(record, 0);
    event.time = readLe32(record, 4);
    event.eventClass = quint8(record.at(8));
    event.id = qFromLittleEndian<quint16>(record.constData() + 10);
    event.value1 = wordFloat(readLe32(record, 12));
    event.value2 = wordFloat(readLe32(record, 16));
    return event;
}

inline quint32 localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return quint32(now.toSecsSinceEpoch() + now.offsetFromUtc());
}

} // namespace CoreSimWire

// A fresh zcu_core_sim for every test function, driven over its two
// sockets: the SPI wire as the panel speaks it (request transfer, 100-byte
// polls, closing byte) and the control lines.
class CoreSimTest : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    using EventRecord = CoreSimWire::EventRecord;
    using SpiMaster = CoreSimWire::SpiMaster;

    QString command(const QString &line);
    QStringList commands(const QStringList &lines);
    // The lines a listing command answers, up to its last one.
    QStringList listing(const QString &line, const QString &last);
    quint32 getWord(quint16 id);
    float getFloat(quint16 id) { return CoreSimWire::wordFloat(getWord(id)); }
    quint32 readWord(quint8 code, quint16 id);
    // Every value at one instant, from "dump".
    QHash<quint16, float> snapshot();
    // A write as the panel's keys and menus make it; the reply status.
    quint8 write(quint16 id, float value);
    QVector<QPair<quint8, quint16>> waitForChanges(quint16 id, int timeoutMs = 3000);
    QVector<QByteArray> readEvents(const QVector<quint32> &addresses);
    QVector<EventRecord> fetchNewEvents();
    // The service records (class 50) among the new events.
    QVector<EventRecord> serviceEvents();
    // Polls `id` until it has taken `count` values one after the other,
    // or the time is up; the values in order, separated by spaces.
    QString valueSequence(quint16 id, int count, int timeoutMs);
    // Milliseconds a configuration command reads back its value before 0;
    // -1 when it never reads 0.
    qint64 busyTime(quint16 id);
    QString stats() { return command("stats"); }
    // Starts the motor at 10 Hz, a short ramp; true once it runs.
    bool runMotor();
    // The ids of the protection events (class 3) among the new events.
    QVector<quint16> protectionEvents();

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QProcess> m_process;
    QScopedPointer<QLocalSocket> m_control;
    QScopedPointer<SpiMaster> m_spi;
};
