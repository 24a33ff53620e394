#pragma once

#include "spinuntil.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

// A master that writes raw bytes and frames answers by their MBAP length:
// for the requests libmodbus cannot send and the answers it cannot frame.
// It lives in the test's thread beside the slave and turns the event loop
// while it waits.
class RawMaster
{
public:
    explicit RawMaster(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Each write is to leave as a segment of its own.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    bool waitConnected()
    {
        return spinUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    bool waitClosed()
    {
        return spinUntil([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

    static QByteArray frame(quint16 transaction, const QByteArray &pdu, quint8 unit = 0xFF,
                            quint16 protocol = 0)
    {
        QByteArray bytes;
        const int length = pdu.size() + 1;
        for (int field : { transaction >> 8, transaction & 0xFF, protocol >> 8, protocol & 0xFF, length >> 8,
                           length & 0xFF, int(unit) })
            bytes.append(char(field));
        return bytes + pdu;
    }

    void send(const QByteArray &bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    // The next whole answer, header included; empty when none comes.
    QByteArray receive()
    {
        auto frameSize = [this]() -> qint64 {
            if (socket.bytesAvailable() < 6)
                return 0;
            const QByteArray header = socket.peek(6);
            const qint64 size = 6 + ((quint8(header[4]) << 8) | quint8(header[5]));
            return socket.bytesAvailable() >= size ? size : 0;
        };
        if (!spinUntil([&] { return frameSize() > 0; }, 5000))
            return QByteArray();
        return socket.read(frameSize());
    }

    // Sends pdu under the next transaction identifier and returns the PDU of
    // the answer, or what was wrong with the answer's header.
    QByteArray request(const QByteArray &pdu, quint8 unit = 0xFF)
    {
        const QByteArray sent = frame(++transaction, pdu, unit);
        send(sent);
        return pduOf(receive(), sent);
    }

    // The PDU of answer, or what was wrong with its header: it must echo the
    // request's transaction, protocol and unit identifiers and count its
    // own length.
    static QByteArray pduOf(const QByteArray &answer, const QByteArray &request)
    {
        if (answer.isEmpty())
            return "no answer";
        if (answer.size() < 8)
            return "short answer " + answer.toHex();
        if (answer.left(4) != request.left(4) || answer.at(6) != request.at(6))
            return "answer header " + answer.left(7).toHex() + " to request " + request.left(7).toHex();
        return answer.mid(7);
    }

    QTcpSocket socket;
    quint16 transaction = 0x4A00;
};
