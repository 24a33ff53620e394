/*
 * Runs the simulated controller and the real panel as separate processes and sends them faulty or
 * hostile traffic through the panel's console, Modbus and service ports. initTestCase starts the
 * controller, selects Modbus map 1 and then starts the panel on the controller's socket. The slots
 * run in declaration order against that one pair of processes. Each check looks at the
 * controller's values or the panel's log to see that nothing slipped through. The two stalled
 * sockets are members, so they are still connected when the last slot sends SIGTERM.
 */
#include "coresimprocess.h"
#include "libmodbusmaster.h"
#include "panelprocess.h"
#include "processmetrics.h"
#include "rawmaster.h"

#include <memory>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Register 11 of map 1: the frequency set-point 10002, limits 0 … 999.99.
constexpr quint16 setPoint = 10002;
// Map 1 from 147: 515, 516, 517 (two registers) are writable, 151 (702) is not.
constexpr int mixedWriteAddress = 147;
const quint16 mixedWriteParameters[] = { 515, 516, 517 };
// No map-1 row sits here.
constexpr int unmappedAddress = 60000;
// 40 MiB that each stalled client queues, far more than the socket buffers hold.
constexpr int stalledRequestBytes = 40 * 1024 * 1024;
// 8 MiB counted in kB: the most the panel's resident size may grow while the stalled clients hang.
constexpr qint64 residentGrowthLimitKb = 8 * 1024;

// The service socket's link-state packets: code 0, value 1 or 0.
const QByteArray linkUpPacket = QByteArray::fromHex("00070008"
                                                    "00"
                                                    "00000001");
const QByteArray linkLostPacket = QByteArray::fromHex("00070008"
                                                      "00"
                                                      "00000000");

// A console client that reads its greeting and then one reply per line.
class Console
{
public:
    explicit Console(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        // The greeting is four lines; when the connection fails nothing is read, and later replies
        // come back empty.
        if (socket.waitForConnected(5000))
            for (int i = 0; i < 4; ++i)
                readLine();
    }

    QByteArray ask(const QByteArray &line)
    {
        socket.write(line + '\n');
        return readLine();
    }

    QByteArray readLine()
    {
        QElapsedTimer waited;
        waited.start();
        // Polls in 100 ms steps for at most 5 s; readLine then returns an empty line when none has
        // arrived.
        while (!socket.canReadLine() && waited.elapsed() < 5000)
            socket.waitForReadyRead(100);
        return socket.readLine().trimmed();
    }

    QTcpSocket socket;
};

// Waits for a service-socket packet among everything the panel pushes.
bool waitForPacket(QTcpSocket &service, const QByteArray &packet, int timeoutMs)
{
    QByteArray received;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        service.waitForReadyRead(50);
        received += service.readAll();
        if (received.contains(packet))
            return true;
        // Keeps the last packet.size() bytes, so a packet split across two reads is still found
        // while the buffer stays small.
        received = received.right(packet.size());
    }
    return false;
}

} // namespace

// The real zcu_gui and the simulated controller against clients that err
// or attack: what they send is refused and nothing of it written, what
// they leave unread does not pile up in the panel, a lost link holds no
// master up, and the panel still ends at once on SIGTERM.
class TstHostileClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void consoleRefusesBadWrites_data();
    void consoleRefusesBadWrites();
    void multipleWriteWithAReadOnlyRegisterWritesNothing();
    void unmappedReadsDoNotFloodTheLog();
    void lostLinkHoldsNoMasterUp();
    void clientsThatNeverReadStayBounded();
    void sigtermEndsThePanelWithStalledClientsConnected();

private:
    CoreSimProcess m_core { QStringLiteral(ZCU_CORE_SIM) };
    std::unique_ptr<PanelProcess> m_panel;
    QTcpSocket m_stalledConsole;
    QTcpSocket m_stalledService;
};

void TstHostileClients::initTestCase()
{
    QVERIFY(m_core.start());
    // Modbus map 1.
    QVERIFY(m_core.ok("set 578 1"));
    // The panel is given the controller's socket path, so the controller must be up first.
    m_panel = std::make_unique<PanelProcess>(QStringLiteral(ZCU_GUI_EXECUTABLE), m_core.socketPath());
    QVERIFY(m_panel->start(PanelProcess::Output::Logged));
    QVERIFY(m_panel->waitUntilSynchronised(120000));
}

void TstHostileClients::consoleRefusesBadWrites_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    const QByteArray badId = "[E] Not recognized param_id. Use set param_id param_value";
    const QByteArray badValue = "[E] Not recognized param_value. Use set param_id param_value";
    const QByteArray outOfRange = "[E] Value out of range 0 ... 999.99. Use set param_id param_value";
    // 75538 − 65536 = 10002 and −55534 + 65536 = 10002, so an id cut to 16 bits would land on the
    // set-point that the test watches.
    QTest::newRow("number past 65535") << QByteArray("set 75538 12.5") << badId;
    QTest::newRow("negative number") << QByteArray("set -55534 12.5") << badId;
    QTest::newRow("nan") << QByteArray("set 10002 nan") << badValue;
    QTest::newRow("inf") << QByteArray("set 10002 inf") << badValue;
    QTest::newRow("-inf") << QByteArray("set 10002 -inf") << badValue;
    QTest::newRow("above the maximum") << QByteArray("set 10002 99999") << outOfRange;
    QTest::newRow("below the minimum") << QByteArray("set 10002 -5") << outOfRange;
    QTest::newRow("get past 65535") << QByteArray("get 75538")
                                    << QByteArray("[E] Not recognized param_id. Use get param_id");
}

void TstHostileClients::consoleRefusesBadWrites()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    // Read from the controller itself, where a write passed on by the panel would show.
    const float before = m_core.value(setPoint);
    Console console(m_panel->commandPort());
    QCOMPARE(console.ask(line), reply);
    // A write that slipped through would reach the controller by now.
    QTest::qWait(300);
    QCOMPARE(m_core.value(setPoint), before);
}

void TstHostileClients::multipleWriteWithAReadOnlyRegisterWritesNothing()
{
    float before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = m_core.value(mixedWriteParameters[i]);
    LibModbusMaster master(m_panel->modbusPort());
    QVERIFY(master.connected);
    // Registers 147 to 151 get these values: 11 for 515, 22 for 516, 0 and 33333 for the two
    // registers of 517, and 1 for 151, which is read-only.
    const uint16_t values[5] = { 11, 22, 0, 33333, 1 };
    // With a count of 0, outcome prints only the rc or the exception.
    QCOMPARE(
        LibModbusMaster::outcome(modbus_write_registers(master.ctx, mixedWriteAddress, 5, values), values, 0),
        QStringLiteral("exception 4"));
    QTest::qWait(300);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_core.value(mixedWriteParameters[i]), before[i]);
}

void TstHostileClients::unmappedReadsDoNotFloodTheLog()
{
    // The panel's log line for a read of the unmapped address, with 60000 put in.
    const QByteArray line = QByteArrayLiteral("Scada: not found Register (address = %1)")
                                .replace("%1", QByteArray::number(unmappedAddress));
    const int linesBefore = m_panel->log().count(line);
    int reads = 0;
    {
        LibModbusMaster master(m_panel->modbusPort());
        QVERIFY(master.connected);
        uint16_t value = 0;
        QElapsedTimer reading;
        reading.start();
        while (reading.elapsed() < 2000) {
            // Every read of the unmapped register must be refused the same way; reads counts them.
            QCOMPARE(LibModbusMaster::outcome(modbus_read_registers(master.ctx, unmappedAddress, 1, &value),
                                              &value, 0),
                     QStringLiteral("exception 2"));
            ++reads;
        }
    }
    // The first read is logged; the rest are counted in one line when the
    // master leaves.
    QTRY_VERIFY(m_panel->log().contains(" more like it from "));
    const QByteArray log = m_panel->log();
    // Two matching lines are expected: the first read's line and the summary, which carries the
    // last held read. With 500 reads, 498 lie between them, hence reads − 2.
    QCOMPARE(log.count(line) - linesBefore, 2);
    QVERIFY2(log.contains(QStringLiteral("(and %1 more like it from ").arg(reads - 2).toLatin1()),
             qPrintable(QString::number(reads)));
}

void TstHostileClients::lostLinkHoldsNoMasterUp()
{
    QTcpSocket service;
    service.connectToHost(QHostAddress::LocalHost, m_panel->servicePort());
    QVERIFY(service.waitForConnected(5000));
    QVERIFY(m_core.ok("fault silence on"));
    // "fault silence on" keeps the controller quiet until the panel reports the link lost on the
    // service socket.
    QVERIFY(waitForPacket(service, linkLostPacket, 30000));

    // A file-record read, then a register read of another master behind it.
    RawMaster fileReader(m_panel->modbusPort());
    QVERIFY(fileReader.waitConnected());
    LibModbusMaster other(m_panel->modbusPort());
    QVERIFY(other.connected);
    QElapsedTimer answered;
    answered.start();
    // Sent raw under transaction 1 and left pending while the other master makes its register
    // read.
    const QByteArray fileRequest = RawMaster::frame(1,
                                                    QByteArray::fromHex("1407060000000000"
                                                                        "01"));
    fileReader.send(fileRequest);
    uint16_t value = 0;
    // The register read must be answered while the file-record read is still open; only "rc 1" is
    // compared, not the value.
    QCOMPARE(LibModbusMaster::outcome(modbus_read_registers(other.ctx, 11, 1, &value), &value, 0).left(4),
             QStringLiteral("rc 1"));
    QCOMPARE(RawMaster::pduOf(fileReader.receive(), fileRequest), QByteArray::fromHex("9406"));
    const qint64 elapsedMs = answered.elapsed();
    // Both answers must come within one second of the file request, though the controller stays
    // silent.
    QVERIFY2(elapsedMs < 1000, qPrintable(QString::number(elapsedMs)));

    QVERIFY(m_core.ok("fault silence off"));
    // Ends the silence and waits for the link to come back, so later slots meet a live controller.
    QVERIFY(waitForPacket(service, linkUpPacket, 30000));
}

void TstHostileClients::clientsThatNeverReadStayBounded()
{
    const ProcessMetrics metrics(m_panel->pid());
    const qint64 residentBefore = metrics.residentKb();

    // A one-byte read buffer makes this socket take the panel's replies as slowly as it can, so
    // they back up into the panel.
    m_stalledConsole.setReadBufferSize(1);
    m_stalledConsole.connectToHost(QHostAddress::LocalHost, m_panel->commandPort());
    QVERIFY(m_stalledConsole.waitForConnected(5000));
    // 40 MiB / 8 bytes per "get 562\n" = 5,242,880 requests.
    m_stalledConsole.write(QByteArray("get 562\n").repeated(stalledRequestBytes / 8));

    // Reads of 32766 values each, a 64 kB packet.
    QByteArray request = QByteArray::fromHex("FFFE0000");
    // 4 + 2 × 32766 = 65536 bytes per packet; 40 MiB / 65536 = 640 packets.
    request += QByteArray::fromHex("2712").repeated(32766);
    m_stalledService.setReadBufferSize(1);
    m_stalledService.connectToHost(QHostAddress::LocalHost, m_panel->servicePort());
    QVERIFY(m_stalledService.waitForConnected(5000));
    m_stalledService.write(request.repeated(stalledRequestBytes / request.size()));

    QTest::qWait(5000);
    const qint64 residentAfter = metrics.residentKb();
    qInfo("resident %lld kB before, %lld kB with the two clients stalled; unsent by them: console %lld, "
          "service %lld bytes",
          residentBefore, residentAfter, m_stalledConsole.bytesToWrite(), m_stalledService.bytesToWrite());
    // More than 20 MiB still unsent on each socket shows the panel stopped reading from both; the
    // resident bound shows that what it did take in stayed small.
    QVERIFY(m_stalledConsole.bytesToWrite() > stalledRequestBytes / 2);
    QVERIFY(m_stalledService.bytesToWrite() > stalledRequestBytes / 2);
    QVERIFY2(residentAfter - residentBefore < residentGrowthLimitKb,
             qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(residentBefore).arg(residentAfter)));

    // Everyone else is served.
    Console console(m_panel->commandPort());
    // A fresh console and a fresh master are still answered while the stalled pair stays
    // connected.
    QVERIFY(console.ask("get 562").startsWith("El 562 is "));
    LibModbusMaster master(m_panel->modbusPort());
    uint16_t value = 0;
    QCOMPARE(LibModbusMaster::outcome(modbus_read_registers(master.ctx, 11, 1, &value), &value, 0).left(4),
             QStringLiteral("rc 1"));
}

void TstHostileClients::sigtermEndsThePanelWithStalledClientsConnected()
{
    QCOMPARE(m_stalledConsole.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(m_stalledService.state(), QAbstractSocket::ConnectedState);
    QElapsedTimer ending;
    ending.start();
    // stop() must return 0 within the measured time, and the log must show that the panel reached
    // its quit message.
    QCOMPARE(m_panel->stop(), 0);
    const qint64 endingMs = ending.elapsed();
    qInfo("ended %lld ms after SIGTERM", endingMs);
    QVERIFY(m_panel->log().contains("*** Quit application! ***"));
    QVERIFY2(endingMs < 2000, qPrintable(QString::number(endingMs)));
}

QTEST_GUILESS_MAIN(TstHostileClients)
#include "tst_hostileclients.moc"
