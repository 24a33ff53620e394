#pragma once

#include <functional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

// A client of the panel's service socket for the tests against the real
// panel. Packets are a 16-bit big-endian size of what follows, a 16-bit
// command and the payload. It never blocks its thread: every wait turns the
// event loop, so it serves as well with the panel in this process.
class ServiceClient
{
public:
    enum Command : quint16
    {
        ReadValues = 0,
        ReadEvents = 1,
        ParamValue = 3,
        EventRecord = 4,
        ReadMin = 5,
        ReadMax = 6,
        LinkStatus = 8,
        ReadPhysic = 10,
    };

    // What a ParamValue packet says: the parameter, its word and which of
    // its words it is (2 value, 7 minimum, 8 maximum, 15 physic).
    struct Report
    {
        quint16 id;
        quint32 word;
        quint8 kind;
    };

    explicit ServiceClient(quint16 port) { m_socket.connectToHost(QStringLiteral("127.0.0.1"), port); }

    QTcpSocket &socket() { return m_socket; }

    bool waitUntilConnected(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                               timeoutMs);
    }

    static QByteArray packet(quint16 command, const QByteArray &payload)
    {
        QByteArray bytes(4, '\0');
        qToBigEndian<quint16>(quint16(payload.size() + 2), bytes.data());
        qToBigEndian<quint16>(command, bytes.data() + 2);
        return bytes + payload;
    }

    // A read of values, minima, maxima or physic codes of ids.
    static QByteArray readPacket(quint16 command, const QList<quint16> &ids)
    {
        QByteArray payload(ids.size() * 2, '\0');
        for (int i = 0; i < ids.size(); ++i)
            qToBigEndian<quint16>(ids.at(i), payload.data() + 2 * i);
        return packet(command, payload);
    }

    void send(const QByteArray &bytes) { m_socket.write(bytes); }

    // Takes the whole packets that arrived so far; handle sees each one
    // (size field included).
    void receive(const std::function<void(const QByteArray &)> &handle)
    {
        m_received += m_socket.readAll();
        while (m_received.size() >= 2) {
            const int length = 2 + qFromBigEndian<quint16>(m_received.constData());
            if (m_received.size() < length)
                return;
            const QByteArray whole = m_received.left(length);
            m_received.remove(0, length);
            if (command(whole) == LinkStatus)
                m_linkStates << qFromBigEndian<quint32>(whole.constData() + 5);
            handle(whole);
        }
    }

    static quint16 command(const QByteArray &whole) { return qFromBigEndian<quint16>(whole.constData() + 2); }

    static bool isReport(const QByteArray &whole)
    {
        return command(whole) == ParamValue && whole.size() == 11;
    }

    static Report report(const QByteArray &whole)
    {
        return Report { qFromBigEndian<quint16>(whole.constData() + 4),
                        qFromBigEndian<quint32>(whole.constData() + 6), quint8(whole.at(10)) };
    }

    // The link states (0 lost, 1 back) the panel has told so far, in order.
    const QList<quint32> &linkStates() const { return m_linkStates; }

    // Turns the event loop, taking what arrives, until done holds.
    bool waitFor(const std::function<bool()> &done, int timeoutMs)
    {
        return QTest::qWaitFor(
            [&] {
                receive([](const QByteArray &) {});
                return done();
            },
            timeoutMs);
    }

    // The words of every parameter of ids as the panel's store holds them,
    // keyed by kind << 16 | id; empty when they do not all come within
    // timeoutMs. What the link pushes meanwhile is as current as the
    // answers, so the last word of each counts.
    QHash<quint32, quint32> readImage(const QList<quint16> &ids, int timeoutMs)
    {
        static const quint16 reads[] = { ReadValues, ReadMin, ReadMax, ReadPhysic };
        for (quint16 read : reads)
            send(readPacket(read, ids));
        const QSet<quint16> wanted(ids.cbegin(), ids.cend());
        QHash<quint32, quint32> image;
        const bool whole = QTest::qWaitFor(
            [&] {
                receive([&](const QByteArray &whole) {
                    const Report r = isReport(whole) ? report(whole) : Report {};
                    if (isReport(whole) && wanted.contains(r.id))
                        image.insert(quint32(r.kind) << 16 | r.id, r.word);
                });
                return image.size() >= 4 * ids.size();
            },
            timeoutMs);
        return whole ? image : QHash<quint32, quint32>();
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    QList<quint32> m_linkStates;
};
