/*
 * Exercises the service socket end to end. initTestCase starts a controller simulator process and
 * fills the parameter store from a fresh database. It also runs the link driver in its own thread
 * and opens one TcpServer on a free port, which most tests share. Each test connects plain TCP
 * clients through the local Client helper, writes hand-built big-endian packets and reads back
 * replies split by their two-byte size field. valuePacket and floatWord build the exact bytes an
 * answer must carry, so the comparisons are byte for byte. Two tests open a listener of their own
 * and one builds a store of its own.
 */
#include "coresimprocess.h"
#include "database.h"
#include "parameterdef.h"
#include "parameters.h"
#include "server.h"
#include "simulatorport.h"
#include "socketserver.h"
#include "spidriver.h"
#include "spithread.h"

#include <QBuffer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

namespace {

// Adjacent string literals at the call site join into one hex text, so a packet can be written
// field by field over several lines.
QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// A service client that splits what it receives into packets.
class Client
{
public:
    // Waits up to five seconds for the connection but does not check the result; a refused
    // connection shows up later as UnconnectedState or as missing packets.
    explicit Client(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
    }

    // The next `count` packets (size field included) that `keep` accepts.
    template<typename Keep> QList<QByteArray> take(int count, Keep keep, int timeoutMs = 10000)
    {
        QList<QByteArray> packets;
        QElapsedTimer waited;
        waited.start();
        // Polls every 5 ms through QTest::qWait instead of blocking. This keeps this thread's
        // event loop running, where the server created in initTestCase also lives. When timeoutMs
        // runs out, the list is returned with fewer than count packets.
        while (packets.size() < count && waited.elapsed() < timeoutMs) {
            m_received += socket.readAll();
            if (m_received.size() >= 2) {
                // The first two bytes give the length of the rest, so a packet starting 0009 takes
                // 2 + 9 = 11 bytes, and a shorter buffer waits for more data.
                const int length = 2 + qFromBigEndian<quint16>(m_received.constData());
                if (m_received.size() >= length) {
                    const QByteArray packet = m_received.left(length);
                    m_received.remove(0, length);
                    // A packet that keep rejects is still removed from the buffer, so pushed
                    // values a test does not want cannot stand in front of the ones it waits for.
                    if (keep(packet))
                        packets << packet;
                    // Loops again without waiting, since the buffer may already hold the next
                    // whole packet.
                    continue;
                }
            }
            QTest::qWait(5);
        }
        return packets;
    }

    // Values of the given parameters only: the controller's clock and
    // measurements are pushed whenever they change.
    QList<QByteArray> takeValues(int count, const QSet<quint16> &ids, int timeoutMs = 10000)
    {
        return take(
            count,
            [&](const QByteArray &packet) {
                // Accepts value packets only, with command 0003 in bytes 2–3 and a parameter
                // number at bytes 4–5 that is in ids; an answer for 10002 starts 0009 0003 2712.
                return packet.mid(2, 2) == bytes("0003")
                    && ids.contains(qFromBigEndian<quint16>(packet.constData() + 4));
            },
            timeoutMs);
    }

    // Public so tests can write requests and check the connection state directly.
    QTcpSocket socket;

private:
    // Bytes read but not yet split off; a partial packet stays here until the rest arrives.
    QByteArray m_received;
};

// Builds the 11-byte value reply a client is expected to get. It holds size 9, command 3, the
// parameter number and the 32-bit word big-endian, and a kind byte taken from ParamCmd.
QByteArray valuePacket(quint16 id, quint32 word, quint8 kind)
{
    QByteArray packet = bytes("00090003");
    packet += char(id >> 8);
    packet += char(id);
    for (int shift = 24; shift >= 0; shift -= 8)
        packet += char(word >> shift);
    packet += char(kind);
    return packet;
}

// Raw 32-bit pattern of a float, as carried in limit, physic and pushed float values.
quint32 floatWord(float value)
{
    return unTypeData::fromFloat(value).toU32();
}

} // namespace

// The service socket with plain TCP clients, the real store and the real
// link driver in its thread against the controller simulator.
class TstSocketServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readsAreAnsweredFromTheStore();
    void writeGoesToTheControllerAndComesBackToEveryone();
    void writeOnAFullQueueIsRefusedAndCounted();
    void packetsAreFramedByTheirBlockSize();
    void tooSmallBlockClosesTheConnection();
    void repliesOfTheLinkReachEveryClient();
    void linkStateReachesEveryClient();
    void connectionsEndWithTheirClientsAndTheListener();
    void clientThatNeverReadsIsHeldBackWhileOthersAreServed();
    void connectionsBeyondTheCapAreRefused();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CoreSimProcess> m_sim;
    Parameters *m_params = nullptr;
    SpiThread *m_thread = nullptr;
    SpiDriver *m_driver = nullptr;
    TcpServer *m_server = nullptr;
};

void TstSocketServer::initTestCase()
{
    // The simulator has to run before the driver opens a port on its socket path.
    m_sim = std::make_unique<CoreSimProcess>(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(m_sim->start());
    // Parameters loads its definitions from the default connection when constructed, so the
    // database is set up first.
    QVERIFY(Database::initialization(m_dir.path()));
    m_params = new Parameters(this);
    m_thread = new SpiThread(this);
    m_driver = new SpiDriver(m_thread, false, std::make_unique<SimulatorPort>(m_sim->socketPath()));
    // Moved before the thread starts, so the driver's slots run in the link thread.
    m_driver->moveToThread(m_thread);
    m_driver->connectParameters(m_params);
    // The spy exists before the thread starts so an early end of synchronisation is not missed.
    // The server opens only after the whole image is read, so tests compare against loaded values.
    QSignalSpy end(m_params, &Parameters::signalSyncEnd);
    m_thread->start(QThread::LowPriority);
    QVERIFY(end.wait(60000));
    // Port 0 lets the system pick a free port; tests read it back through serverPort().
    m_server = new TcpServer(m_params, m_driver, 0, this);
    QVERIFY(m_server->isListening());
}

void TstSocketServer::cleanupTestCase()
{
    delete m_server;
    m_thread->exit(0);
    // Waits in 10 ms slices and in between delivers queued meta-calls posted to this thread, so
    // calls waiting to run here do not hold up the thread's exit.
    while (!m_thread->wait(10))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_sim->stop();
}

void TstSocketServer::readsAreAnsweredFromTheStore()
{
    Client client(m_server->serverPort());
    // One read (command 0000) of three numbers: 0x2712 = 10002, 0x0205 = 517, 0x000D = 13. Size 8
    // covers the command and the three numbers, and each number gets its own value packet.
    client.socket.write(bytes("00080000"
                              "2712"
                              "0205"
                              "000D"));
    QCOMPARE(client.takeValues(3, { 10002, 517, 13 }),
             (QList<QByteArray> { valuePacket(10002, m_params->getU32(10002), ParamCmd::Value),
                                  valuePacket(517, m_params->getU32(517), ParamCmd::Value),
                                  valuePacket(13, m_params->getU32(13), ParamCmd::Value) }));

    // Three 4-byte requests for 10002 with commands 0005, 0006 and 000A. They are expected back as
    // Min, Max and Physic answers, in that order.
    client.socket.write(bytes("00040005"
                              "2712"
                              "00040006"
                              "2712"
                              "0004000A"
                              "2712"));
    const QList<QByteArray> limits = client.takeValues(3, { 10002 });
    QCOMPARE(
        limits,
        (QList<QByteArray> { valuePacket(10002, floatWord(m_params->getMin(10002)), ParamCmd::Min),
                             valuePacket(10002, floatWord(m_params->getMax(10002)), ParamCmd::Max),
                             valuePacket(10002, floatWord(m_params->getPhysic(10002)), ParamCmd::Physic) }));
    // Makes sure the two limit answers differ, so swapping them would not go unnoticed.
    QVERIFY(limits.at(0) != limits.at(1));
}

void TstSocketServer::writeGoesToTheControllerAndComesBackToEveryone()
{
    Client writer(m_server->serverPort());
    Client watcher(m_server->serverPort());
    // Both connections must be registered before the write, or the watcher could miss the pushed
    // value.
    QTRY_COMPARE(m_server->connectionCount(), 2);
    QSignalSpy writes(m_params, &Parameters::signalParamWrite);
    // A write (command 0002) of 12 bytes: parameter 0x0232 = 562, word 0x000003E8 = 1000, and a
    // last 32-bit field of 1.
    writer.socket.write(bytes("000C0002023200000"
                              "3E800000001"));

    // The clock starts again from 1000 at the controller; every client is
    // told its new value.
    auto clockNear1000 = [](const QByteArray &packet) {
        // Bytes 6–9 of a value packet hold the word; the window up to 1010 leaves room for the
        // clock moving on while the answer travels.
        const quint32 word = qFromBigEndian<quint32>(packet.constData() + 6);
        return packet.startsWith(bytes("000900030232")) && word >= 1000 && word < 1010;
    };
    QCOMPARE(writer.take(1, clockNear1000).size(), 1);
    QCOMPARE(watcher.take(1, clockNear1000).size(), 1);
    // Asks the simulator directly and reads the third space-separated field of its last output
    // line as hex.
    const quint32 controllerClock = m_sim->command(QStringLiteral("get 562"))
                                        .last()
                                        .split(QLatin1Char(' '))
                                        .value(2)
                                        .toUInt(nullptr, 16);
    QVERIFY2(controllerClock >= 1000 && controllerClock < 1010, qPrintable(QString::number(controllerClock)));
    // The write went straight to the link, not through the store.
    QCOMPARE(writes.count(), 0);
}

void TstSocketServer::writeOnAFullQueueIsRefusedAndCounted()
{
    // A store of its own whose queue no link drains.
    Parameters store;
    // Filled to exactly capacity, so the next write finds no room.
    ParamWriteQueue &queue = store.writeQueue();
    while (queue.size() < ParamWriteQueue::capacity)
        queue.push(ParamWrite { 1, 0, 1 });
    // Connection number 7, as the expected warning says, with no driver and an in-memory buffer as
    // its device.
    SocketServer connection(7, &store, nullptr);
    QBuffer device;
    // The same write of 1000 to 562 as in the test above.
    device.setData(bytes("000C000202320000"
                         "03E800000001"));
    device.open(QIODevice::ReadOnly);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Socket: 7 write of parameter 562 refused, the link's "
                                            "write queue is full$"));
    connection.serve(&device);
    // The refused write adds nothing to the queue and is counted once.
    QCOMPARE(queue.size(), ParamWriteQueue::capacity);
    QCOMPARE(queue.refusedCount(), 1u);
}

void TstSocketServer::packetsAreFramedByTheirBlockSize()
{
    Client client(m_server->serverPort());
    const QByteArray read10002 = bytes("000400002712");
    const QByteArray value10002 = valuePacket(10002, m_params->getU32(10002), ParamCmd::Value);

    // One packet in single-byte segments.
    for (char byte : read10002) {
        // Each byte is flushed and followed by a 20 ms pause, so the server gets six separate
        // arrivals and has to keep the partial packet.
        client.socket.write(&byte, 1);
        QVERIFY(client.socket.waitForBytesWritten(1000));
        QTest::qWait(20);
    }
    QCOMPARE(client.takeValues(1, { 10002 }), QList<QByteArray> { value10002 });

    // Two packets in one segment; packets the panel ignores are skipped
    // with their payload; a list is bounded by its block (the odd byte is
    // not a number and not the next packet's start).
    const QByteArray read517 = bytes("000400000205");
    const QByteArray value517 = valuePacket(517, m_params->getU32(517), ParamCmd::Value);
    // The segment holds two reads, then packets of size 6 (command 0004), 10 (command 0008) and 3
    // (command 000B). Next comes a read of 517 whose size 5 takes in a stray FF, and a last read
    // of 10002. Only the reads are answered: 10002, 517, 517, 10002.
    client.socket.write(read10002 + read517 + bytes("0006000400000004")
                        + bytes("000A0008"
                                "0000"
                                "00000001"
                                "0000")
                        + bytes("0003000B00")
                        + bytes("00050000"
                                "0205"
                                "FF")
                        + read10002);
    QCOMPARE(client.takeValues(4, { 10002, 517 }),
             (QList<QByteArray> { value10002, value517, value517, value10002 }));
    // Waiting 300 ms for one more answer shows that the FF byte produced nothing.
    QCOMPARE(client.takeValues(1, { 10002, 517 }, 300), QList<QByteArray>());
}

void TstSocketServer::tooSmallBlockClosesTheConnection()
{
    Client client(m_server->serverPort());
    client.socket.write(bytes("000400002712"));
    QCOMPARE(client.takeValues(1, { 10002 }).size(), 1);
    // A block size of 1 has no room for the two-byte command; the server is expected to drop the
    // connection even though a valid read follows in the same segment.
    client.socket.write(bytes("0001"
                              "00"
                              "000400002712"));
    QTRY_COMPARE(client.socket.state(), QAbstractSocket::UnconnectedState);
}

void TstSocketServer::repliesOfTheLinkReachEveryClient()
{
    Client asking(m_server->serverPort());
    Client other(m_server->serverPort());
    QTRY_COMPARE(m_server->connectionCount(), 2);

    // A log read by one client: 64 bytes from offset 0.
    const QByteArray descriptor = bytes("000000"
                                        "00000000"
                                        "40000000"
                                        "00000000");
    // Size 0x15 = 21 covers command 0007, the 4-byte field 0000000F and the 15-byte descriptor.
    asking.socket.write(bytes("00150007"
                              "0000000F")
                        + descriptor);
    auto logBlock = [](const QByteArray &packet) { return packet.mid(2, 2) == bytes("0007"); };
    for (Client *client : { &asking, &other }) {
        const QList<QByteArray> blocks = client->take(1, logBlock);
        QCOMPARE(blocks.size(), 1);
        const QByteArray &packet = blocks.first();
        // Each reply repeats the 0000000F field and the first 11 descriptor bytes, then carries
        // the length 0x40 = 64 at offset 23 followed by the data, for 27 + 64 bytes in all.
        QCOMPARE(packet.mid(4, 4), bytes("0000000F"));
        QCOMPARE(packet.mid(8, 11), descriptor.left(11));
        QCOMPARE(packet.mid(23, 4), bytes("00000040"));
        QCOMPARE(packet.size(), 27 + 64);
    }

    // An event read by one client: one 21-byte record to both.
    asking.socket.write(bytes("00060001"
                              "00000001"));
    auto eventRecord = [](const QByteArray &packet) { return packet.mid(2, 2) == bytes("0004"); };
    for (Client *client : { &asking, &other }) {
        const QList<QByteArray> records = client->take(1, eventRecord);
        QCOMPARE(records.size(), 1);
        // Size 0x1B = 27 is command 0004, a length field of 0x15 = 21 and the one record.
        QCOMPARE(records.first().mid(0, 8), bytes("001B000400000015"));
    }

    // A value the controller changes by itself.
    QVERIFY(m_sim->ok(QStringLiteral("set 10002 17.5")));
    const QByteArray pushed = valuePacket(10002, floatWord(17.5f), ParamCmd::Value);
    for (Client *client : { &asking, &other })
        QCOMPARE(client->take(1, [&](const QByteArray &packet) { return packet == pushed; }).size(), 1);
}

void TstSocketServer::linkStateReachesEveryClient()
{
    Client first(m_server->serverPort());
    Client second(m_server->serverPort());
    QTRY_COMPARE(m_server->connectionCount(), 2);
    auto linkState = [](const QByteArray &packet) { return packet.mid(2, 2) == bytes("0008"); };

    // The 30 s timeouts leave the driver time to report the loss and, later, to finish the new
    // read. A link-state packet has 9 bytes: size 7, command 0008, and a last byte of 0 for down
    // and 1 for up.
    QVERIFY(m_sim->ok(QStringLiteral("fault silence on")));
    for (Client *client : { &first, &second })
        QCOMPARE(client->take(1, linkState, 30000), QList<QByteArray> { bytes("000700080000000000") });
    // The link is reported back once the whole image has been read again.
    QVERIFY(m_sim->ok(QStringLiteral("fault silence off")));
    for (Client *client : { &first, &second })
        QCOMPARE(client->take(1, linkState, 30000), QList<QByteArray> { bytes("000700080000000001") });
}

void TstSocketServer::connectionsEndWithTheirClientsAndTheListener()
{
    // A listener of its own, so ending it leaves the shared one alone; the unique_ptr owns it, so
    // no parent is given.
    auto server = std::make_unique<TcpServer>(m_params, m_driver, quint16(0));
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 3; ++i)
        clients.push_back(std::make_unique<Client>(server->serverPort()));
    QTRY_COMPARE(server->connectionCount(), 3);

    // Destroying a Client destroys its socket and so closes its connection; the server count has
    // to follow.
    clients.back().reset();
    clients.pop_back();
    QTRY_COMPARE(server->connectionCount(), 2);

    // The destructor ends the remaining connection threads.
    server.reset();
    // Each remaining client sees the server close its side.
    for (auto &client : clients)
        QTRY_COMPARE(client->socket.state(), QAbstractSocket::UnconnectedState);
}

void TstSocketServer::clientThatNeverReadsIsHeldBackWhileOthersAreServed()
{
    Client stalled(m_server->serverPort());
    // A one-byte read buffer stops this client from taking in the answers, so the data waiting to
    // reach it piles up.
    stalled.socket.setReadBufferSize(1);
    // Reads of 32767 values each, whose answers are never read.
    QByteArray request = bytes("FFFE0000");
    for (int i = 0; i < 32766; ++i)
        request += bytes("2712");
    // 640 copies come to about 42 MB, far more than the socket buffers hold.
    const QByteArray requests = request.repeated(640);
    stalled.socket.write(requests);
    QTest::qWait(2000);
    // After two seconds more than half is still unsent, which shows the server stopped reading
    // from a client whose answers cannot be delivered.
    QVERIFY2(stalled.socket.bytesToWrite() > requests.size() / 2,
             qPrintable(QString::number(stalled.socket.bytesToWrite())));

    // A new client is still served while the other stays stalled.
    Client other(m_server->serverPort());
    other.socket.write(bytes("000400002712"));
    QCOMPARE(other.takeValues(1, { 10002 }).size(), 1);
}

void TstSocketServer::connectionsBeyondTheCapAreRefused()
{
    auto server = std::make_unique<TcpServer>(m_params, m_driver, quint16(0));
    std::vector<std::unique_ptr<Client>> clients;
    // Fills the listener exactly to maxConnections.
    for (int i = 0; i < TcpServer::maxConnections; ++i)
        clients.push_back(std::make_unique<Client>(server->serverPort()));
    QTRY_COMPARE(server->connectionCount(), TcpServer::maxConnections);

    // The expected text names 8 clients, so this test relies on maxConnections being 8.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Service socket: connection from 127.0.0.1 refused, 8 "
                                            "clients are connected already"));
    Client refused(server->serverPort());
    // The extra client is closed and logged as refused, while the count stays at the cap.
    QTRY_COMPARE(refused.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(server->connectionCount(), TcpServer::maxConnections);

    // Freeing one slot lets the next client in, and it is served.
    clients.front().reset();
    QTRY_COMPARE(server->connectionCount(), TcpServer::maxConnections - 1);
    Client again(server->serverPort());
    again.socket.write(bytes("000400002712"));
    QCOMPARE(again.takeValues(1, { 10002 }).size(), 1);
}

QTEST_GUILESS_MAIN(TstSocketServer)
#include "tst_socketserver.moc"
