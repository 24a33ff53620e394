#pragma once

#include "spiframe.h"
#include "spiport.h"

#include <functional>
#include <QByteArray>
#include <QList>
#include <QQueue>

// A scripted SPI slave for exact frame and scheduler tests. Each request
// transfer is unstuffed and recorded; what the slave then shifts out during
// the polls is the next scripted wire image, or, with nothing scripted, an
// accepted empty reply to the request.
class FakeSlavePort : public SpiPort
{
public:
    // The reply of a slave: unstuffed header fields, data and a valid CRC.
    static QByteArray replyFrame(quint8 command, const QByteArray &data = {}, quint8 pending = 0,
                                 quint8 status = 0)
    {
        QByteArray frame;
        frame.append(char(command))
            .append(char(0))
            .append(char(status))
            .append(char(pending))
            .append(char(0));
        frame.append(data);
        const quint16 crc
            = SpiFrame::crc(reinterpret_cast<const quint8 *>(frame.constData()), unsigned(frame.size()));
        frame.append(char(crc >> 8)).append(char(crc & 0xFF));
        return frame;
    }

    static QByteArray stuffed(const QByteArray &frame)
    {
        QByteArray wire(2 * frame.size() + 2, '\0');
        const unsigned size
            = SpiFrame::stuff(reinterpret_cast<const quint8 *>(frame.constData()), unsigned(frame.size()),
                              reinterpret_cast<quint8 *>(wire.data()));
        wire.resize(int(size));
        return wire;
    }

    bool isOpen() const override { return opened; }
    bool open() override { return opened = openable; }

    int transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz) override
    {
        if (failTransfers > 0) {
            --failTransfers;
            return -1;
        }
        if (speedHz == 500000) {
            const QByteArray wire(reinterpret_cast<const char *>(tx), int(length));
            requestWires.append(wire);
            requests.append(unstuff(wire));
            m_output = nextReply(requests.last());
        } else {
            if (length == 100)
                ++polls;
            const int count = qMin(int(length), m_output.size());
            std::fill(rx, rx + length, quint8(0));
            std::copy(m_output.constBegin(), m_output.constBegin() + count, rx);
            m_output.remove(0, count);
        }
        return int(length);
    }

    static QByteArray unstuff(const QByteArray &wire)
    {
        QByteArray frame;
        bool escaped = false;
        for (int i = 1; i < wire.size() - 1; ++i) {
            const quint8 byte = quint8(wire.at(i));
            if (byte == SpiFrame::escape) {
                escaped = true;
                continue;
            }
            frame.append(char(escaped ? byte | SpiFrame::escapeBit : byte));
            escaped = false;
        }
        return frame;
    }

    QQueue<QByteArray> script; // wire images, one per request
    std::function<QByteArray(const QByteArray &request)> responder;
    QList<QByteArray> requests; // unstuffed
    QList<QByteArray> requestWires;
    int failTransfers = 0;
    int polls = 0;
    bool openable = true;
    bool opened = false;

private:
    QByteArray nextReply(const QByteArray &request)
    {
        if (!script.isEmpty())
            return script.dequeue();
        if (responder)
            return responder(request);
        return stuffed(replyFrame(quint8(request.at(0)), emptyData(request)));
    }

    // Well-formed data carrying nothing: a software block of no bytes, or
    // the log descriptor echoed with a length of 0.
    static QByteArray emptyData(const QByteArray &request)
    {
        switch (quint8(request.at(0))) {
        case 9:
            return request.mid(2, 4) + QByteArray(2, '\0');
        case 11:
        case 12:
        case 14:
            return request.mid(2, 11) + QByteArray(4, '\0');
        default:
            return QByteArray();
        }
    }

    QByteArray m_output;
};
