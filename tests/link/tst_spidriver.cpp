/*
 * Steps SpiDriver one exchange per loop() call against a FakeSlavePort, which records each
 * unstuffed request and answers from its script, from a responder, or with an accepted empty
 * reply. For every test, init builds a fresh port, driver and ParamWriteQueue and consumes the
 * greeting Status frame, so requests.at(0) is always the test's own first exchange. The tests
 * cover framing and reply scanning, reply checks and their statistics, the task rotation and write
 * queue, refusals, and link-loss reporting. refuseLike installs a responder that refuses chosen
 * writes or commands and records accepted writes in m_takenWrites.
 */
#include "fakeslaveport.h"
#include "spidriver.h"

#include <QtTest>

// The link driver against a scripted slave, stepped one exchange at a time
// (the event loop never runs, so the driver's own timers never fire).
class TstSpiDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestFramesOnTheWire();
    void payloadBytesAreEscaped();
    void replyScanner();
    void replyChecks_data();
    void replyChecks();
    void malformedLengthsAreRefused_data();
    void malformedLengthsAreRefused();
    void silentSlaveTimesOut();

    void idleSendsStatus();
    void readsAreSplitIntoFramesOf35();
    void updateParamsQueuesEachNumberOnce();
    void newEventsWithoutRecordsStillReadsEvents();
    void announcedEventsAreAllRead();
    void singleSlotTasksKeepLastRequest();
    void rotationServesEachPendingTaskInTurn();
    void writesWaitForTheRetriedFrame();
    void writesBeyond255FramesAllGoOutInOrder();
    void writeFloodDoesNotStarveReads();
    void replyDataIsDispatched();
    void scadaBlocks();

    void lostAndConnected();
    void singleFailureReportsConnected();

    void refusedWritesAreSplitThenDropped_data();
    void refusedWritesAreSplitThenDropped();
    void refusedReadMovesOn();
    void refusalsNeverDeclareTheLinkLost();
    void stopsGoFirst();
    void eventReadsAreBounded();

private:
    // A slave that refuses (status 1) every WriteParams frame holding one
    // of refusedIds and every request whose command is in refusedCommands,
    // and records the writes it takes, in order.
    void refuseLike(const QSet<quint16> &refusedIds, const QSet<int> &refusedCommands = {})
    {
        // The lambda captures this, so it must not outlive the test. init replaces the port on
        // every test.
        m_port->responder = [this, refusedIds, refusedCommands](const QByteArray &request) {
            const quint8 command = quint8(request.at(0));
            bool refused = refusedCommands.contains(command);
            QList<quint16> ids;
            // Walks the 7-byte write records after the 2-byte header and stops before the trailing
            // 2 bytes. Example: a two-write frame is 2 + 14 + 2 = 18 bytes, so offsets 2 and 9 are
            // read and 16 fails since 16 + 7 > 16.
            for (int offset = 2; command == SpiDriver::CmdWriteParams && offset + 7 <= request.size() - 2;
                 offset += 7) {
                ids << qFromBigEndian<quint16>(request.constData() + offset);
                refused = refused || refusedIds.contains(ids.last());
            }
            // A refused frame's ids are left out, so m_takenWrites lists only writes the slave
            // accepted, in the order they arrived.
            if (!refused)
                m_takenWrites << ids;
            // A refusal is still a well-formed reply: it echoes the command with a valid CRC and
            // only sets status 1.
            return FakeSlavePort::stuffed(FakeSlavePort::replyFrame(command, {}, 0, refused ? 1 : 0));
        };
    }

    QByteArray lastRequest() const { return m_port->requests.last(); }
    // loop() does exactly one exchange, since no event loop runs and the driver's timers never
    // fire.
    void runExchanges(int count)
    {
        for (int i = 0; i < count; ++i)
            m_driver->loop();
    }
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray out;
        for (int value : values)
            out.append(char(value));
        return out;
    }

    // The write records of every WriteParams request sent, in order.
    QList<QByteArray> sentWriteRecords() const
    {
        QList<QByteArray> records;
        for (const QByteArray &request : m_port->requests) {
            if (request.at(0) != SpiDriver::CmdWriteParams)
                continue;
            for (int offset = 2; offset + 7 <= request.size() - 2; offset += 7)
                records << request.mid(offset, 7);
        }
        return records;
    }
    // Same layout the driver puts on the wire: big-endian id, big-endian 32-bit value, then one
    // event-type byte.
    static QByteArray writeRecord(const ParamWrite &write)
    {
        QByteArray record(7, '\0');
        qToBigEndian(write.id, record.data());
        qToBigEndian(write.value, record.data() + 2);
        record[6] = char(write.eventType);
        return record;
    }

    QList<quint16> m_takenWrites;
    FakeSlavePort *m_port = nullptr;
    std::unique_ptr<ParamWriteQueue> m_writes;
    std::unique_ptr<SpiDriver> m_driver;
};

// The port is owned by the driver from here on. m_port stays valid only until m_driver is reset in
// cleanup.
void TstSpiDriver::init()
{
    m_takenWrites.clear();
    auto port = std::make_unique<FakeSlavePort>();
    m_port = port.get();
    m_driver = std::make_unique<SpiDriver>(nullptr, false, std::move(port));
    m_writes = std::make_unique<ParamWriteQueue>();
    m_driver->setWriteQueue(m_writes.get());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SPIDrive: Process thread is started"));
    m_driver->process();
    // The driver greets the controller with one Status frame.
    m_driver->loop();
    // Markers 0x7E around command 1, length 4 and the two trailing bytes. Nothing in this frame
    // needs escaping.
    QCOMPARE(m_port->requestWires.value(0), bytes({ 0x7E, 0x01, 0x04, 0xE3, 0x01, 0x7E }));
    m_port->requests.clear();
    m_port->requestWires.clear();
}

void TstSpiDriver::cleanup()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("~SpiDriver"));
    m_driver.reset();
}

void TstSpiDriver::requestFramesOnTheWire()
{
    // Statistics are not cleared with the request lists, so total and success count the greeting
    // as well: 2 after one more exchange.
    m_driver->slotParamRead(562);
    m_driver->loop();
    // Worked frame: command 2, length 6, id 0x0232 (562), two trailing bytes, inside the markers.
    QCOMPARE(m_port->requestWires.last(), bytes({ 0x7E, 0x02, 0x06, 0x02, 0x32, 0x28, 0x61, 0x7E }));
    QCOMPARE(m_driver->statistics().total, 2u);
    QCOMPARE(m_driver->statistics().success, 2u);
}

void TstSpiDriver::payloadBytesAreEscaped()
{
    // Each of 0x7E and 0x7D becomes 0x7D followed by the byte with the escape bit cleared. The 4
    // data bytes therefore grow to 4 + 2 escapes + 2 markers = 8.
    const quint8 frame[] = { 0x03, 0x7E, 0x7D, 0x20 };
    quint8 wire[10];
    const unsigned size = SpiFrame::stuff(frame, sizeof frame, wire);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(wire), int(size)),
             bytes({ 0x7E, 0x03, 0x7D, 0x5E, 0x7D, 0x5D, 0x20, 0x7E }));

    // A write of parameter 0x7E7D goes out escaped and arrives intact.
    m_writes->push(ParamWrite { 0x7E7D, 0x7D7E7D7E, 0x17E });
    m_driver->loop();
    QCOMPARE(lastRequest(), FakeSlavePort::unstuff(m_port->requestWires.last()));
    QCOMPARE(lastRequest().mid(0, 9), bytes({ 0x03, 0x0B, 0x7E, 0x7D, 0x7D, 0x7E, 0x7D, 0x7E, 0x7E }));
    // Only the start and end markers may appear unescaped on the wire.
    QVERIFY(m_port->requestWires.last().count(char(0x7E)) == 2);
}

void TstSpiDriver::replyScanner()
{
    quint8 buffer[8];
    SpiReplyScanner scanner(buffer, sizeof buffer);

    // Noise before the start, an escape ending one poll, the end marker and
    // noise after it.
    QVERIFY(scanner.feed(reinterpret_cast<const quint8 *>("\x11\x22\x7E\x05\x7D"), 5));
    QCOMPARE(scanner.state(), SpiReplyScanner::State::InsideFrame);
    // 0x5E completes the carried escape as 0x7E, the next 0x7E ends the frame, and 0x33 after it
    // is ignored.
    QVERIFY(scanner.feed(reinterpret_cast<const quint8 *>("\x5E\x06\x7E\x33\x7E"), 5));
    QVERIFY(scanner.isComplete());
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), int(scanner.length())),
             bytes({ 0x05, 0x7E, 0x06 }));

    // Two markers in a row make an empty reply.
    scanner.reset();
    QVERIFY(scanner.feed(reinterpret_cast<const quint8 *>("\x7E\x7E"), 2));
    QVERIFY(scanner.isComplete());
    QCOMPARE(scanner.length(), 0u);

    // More bytes than the buffer holds is an overflow.
    scanner.reset();
    // Nine data bytes follow the start marker but the buffer holds 8. feed returns false and the
    // frame is left unfinished.
    QVERIFY(!scanner.feed(reinterpret_cast<const quint8 *>("\x7E\x01\x02\x03\x04\x05\x06\x07\x08\x09"), 10));
    QCOMPARE(scanner.state(), SpiReplyScanner::State::InsideFrame);
}

void TstSpiDriver::replyChecks_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("linkFailure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("errSlave");
    QTest::addColumn<int>("errCrc");
    QTest::addColumn<int>("errCrcSlave");

    // The smallest valid reply: five header bytes and two CRC bytes, seven in all.
    const QByteArray good = FakeSlavePort::replyFrame(1);
    QByteArray badCrc = good;
    // Flipping one bit of the last CRC byte leaves the frame well-formed but failing its CRC.
    badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);

    QTest::newRow("seven bytes") << FakeSlavePort::stuffed(good) << false << "" << 0 << 0 << 0;
    QTest::newRow("empty") << bytes({ 0x7E, 0x7E }) << true << "Recieved message is very short" << 1 << 0
                           << 0;
    QTest::newRow("six bytes") << FakeSlavePort::stuffed(good.left(6)) << true << "very short" << 1 << 0 << 0;
    QTest::newRow("crc") << FakeSlavePort::stuffed(badCrc) << true << "" << 0 << 1 << 0;
    // A refusal is an answer: the link has not failed.
    QTest::newRow("status 1") << FakeSlavePort::stuffed(FakeSlavePort::replyFrame(1, {}, 0, 1)) << false << ""
                              << 0 << 0 << 1;
    // A reply to another command counts as a CRC error and a link failure, not as a refusal.
    QTest::newRow("other command") << FakeSlavePort::stuffed(FakeSlavePort::replyFrame(2)) << true
                                   << "Error Master and Slave CMD are not identical" << 0 << 1 << 0;
    // Stray bytes before the frame and a marker plus noise after it must not affect a good reply.
    QTest::newRow("noise around")
        << QByteArray("\x01\x02").append(FakeSlavePort::stuffed(good)).append("\x7E\x09") << false << "" << 0
        << 0 << 0;
}

void TstSpiDriver::replyChecks()
{
    QFETCH(QByteArray, wire);
    QFETCH(bool, linkFailure);
    QFETCH(QString, message);
    QFETCH(int, errSlave);
    QFETCH(int, errCrc);
    QFETCH(int, errCrcSlave);

    m_port->script.enqueue(wire);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
    m_driver->loop();
    // Only rows expecting a link failure raise failureCount, so a refusal (status 1) counts
    // errCrcSlave but the link stays up.
    QCOMPARE(m_driver->failureCount(), linkFailure ? 1 : 0);
    QCOMPARE(int(m_driver->statistics().errSlave), errSlave);
    QCOMPARE(int(m_driver->statistics().errCrc), errCrc);
    QCOMPARE(int(m_driver->statistics().errCrcSlave), errCrcSlave);
    QCOMPARE(m_driver->statistics().success, 2u);
}

void TstSpiDriver::malformedLengthsAreRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");

    // A 15-byte log descriptor whose byte 11 claims 10 data bytes while only 4 follow.
    QByteArray log(15, '\0');
    log[11] = 10; // claims 10 bytes of log, carries 4
    log.append("abcd");
    QTest::newRow("log longer than carried") << 11 << log;
    QTest::newRow("log without descriptor") << 12 << QByteArray(14, '\0');
    // Software replies open with a 4-byte big-endian address and a 2-byte length. This one claims
    // 8 bytes and carries 2.
    QTest::newRow("software longer than carried") << 9 << bytes({ 0, 0x80, 0, 0, 0, 8, 1, 2 });
    // Length 0x1005 is 4101 bytes, all carried, yet more than the driver accepts for one block.
    QByteArray huge = bytes({ 0, 0x80, 0, 0, 0x10, 0x05 });
    huge.append(QByteArray(4101, 'x'));
    QTest::newRow("software beyond block buffer") << 9 << huge;
}

void TstSpiDriver::malformedLengthsAreRefused()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);

    QSignalSpy logs(m_driver.get(), &SpiDriver::signalLogRead);
    QSignalSpy compressed(m_driver.get(), &SpiDriver::signalSpiResiveLogCompress);
    QSignalSpy software(m_driver.get(), &SpiDriver::signalSoftwareRead);
    if (command == 9)
        m_driver->slotSoftwareRead(0x800000, 8);
    else if (command == 11)
        m_driver->slotLogRead(QByteArray(15, '\0'));
    else
        m_driver->slotSpiRequestLogCompress(QByteArray(15, '\0'));
    // The reply also announces pending code 4, which would otherwise queue an UpdateParams read.
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(quint8(command), data, 4)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Data length does not match the reply"));
    m_driver->loop();
    // No signal of any kind may be emitted for a reply whose lengths disagree. It counts once as
    // errSlave and as a link failure.
    QCOMPARE(logs.count() + compressed.count() + software.count(), 0);
    QCOMPARE(m_driver->failureCount(), 1);
    QCOMPARE(m_driver->statistics().errSlave, 1u);
    // Nothing of a refused reply is used, its pending code included.
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskUpdateParams), quint8(0));
}

void TstSpiDriver::silentSlaveTimesOut()
{
    // An empty wire image leaves the fake shifting out only zeros, so the driver polls repeatedly
    // until replyTimeoutMs passes.
    m_port->script.enqueue(QByteArray());
    QElapsedTimer timer;
    timer.start();
    m_driver->loop();
    QVERIFY(timer.elapsed() >= SpiDriver::replyTimeoutMs);
    QVERIFY(m_port->polls > 1);
    QCOMPARE(m_driver->failureCount(), 1);
    // success stays at the greeting's 1. A timeout is a failure but is not counted as lost.
    QCOMPARE(m_driver->statistics().success, 1u);
    QCOMPARE(m_driver->statistics().lost, 0u);
}

void TstSpiDriver::idleSendsStatus()
{
    // With nothing pending, every exchange is the same Status frame.
    runExchanges(3);
    QCOMPARE(m_port->requests.size(), 3);
    for (const QByteArray &request : m_port->requests)
        QCOMPARE(request, bytes({ 0x01, 0x04, 0xE3, 0x01 }));
}

void TstSpiDriver::readsAreSplitIntoFramesOf35()
{
    // Asked twice (a whole image read again before the first is out), each
    // number is read once.
    for (int round = 0; round < 2; ++round)
        for (quint16 id = 1; id <= 40; ++id)
            m_driver->slotParamRead(id);
    // Eighty requests for 40 distinct ids leave a counter of 40, because duplicates are merged.
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadParams), quint8(40));

    runExchanges(3);
    const QByteArray first = m_port->requests.at(0);
    QCOMPARE(int(first.at(0)), 2);
    // The first frame carries 35 ids. Its length byte is 35 × 2 + 4 = 74.
    QCOMPARE(int(quint8(first.at(1))), 35 * 2 + 4);
    QCOMPARE(m_port->requests.at(1).size(), 5 * 2 + 4);
    // The second frame carries the remaining 5 ids (5 × 2 + 4 = 14 bytes). Its byte 3 is the low
    // byte of id 36, the first one it holds.
    QCOMPARE(int(m_port->requests.at(1).at(3)), 36);
    QCOMPARE(int(m_port->requests.at(2).at(0)), 1); // back to Status
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadParams), quint8(0));
}

void TstSpiDriver::updateParamsQueuesEachNumberOnce()
{
    // Status reply announcing changes, then the list of changes.
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(1, {}, 4)));
    // The list holds command byte plus big-endian id triples: (2, 562) twice, (7, 5), (8, 5) and
    // (15, 6). The duplicate 562 must be queued once, leaving each counter at 1.
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(
        4, bytes({ 2, 0x02, 0x32, 2, 0x02, 0x32, 7, 0x00, 0x05, 8, 0x00, 0x05, 15, 0x00, 0x06 }))));
    runExchanges(2);
    QCOMPARE(int(m_port->requests.at(1).at(0)), 4);
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadParams), quint8(1));
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadMin), quint8(1));
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadMax), quint8(1));
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadPhysic), quint8(1));

    // The rotation continues after UpdateParams (task 7): physic, then values,
    // minimums and maximums.
    runExchanges(4);
    QCOMPARE(m_port->requests.at(2).left(4), bytes({ 15, 6, 0x00, 0x06 }));
    QCOMPARE(m_port->requests.at(3).left(4), bytes({ 2, 6, 0x02, 0x32 }));
    QCOMPARE(m_port->requests.at(4).left(4), bytes({ 7, 6, 0x00, 0x05 }));
    QCOMPARE(m_port->requests.at(5).left(4), bytes({ 8, 6, 0x00, 0x05 }));
}

void TstSpiDriver::newEventsWithoutRecordsStillReadsEvents()
{
    // Pending code 5 with an empty reply to command 5 still leads to a ReadEvents frame. It is
    // only 4 bytes long because it holds no numbers.
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(1, {}, 5)));
    runExchanges(3);
    QCOMPARE(int(m_port->requests.at(1).at(0)), 5);
    QCOMPARE(m_port->requests.at(2).left(2), bytes({ 6, 4 }));
}

void TstSpiDriver::announcedEventsAreAllRead()
{
    QByteArray numbers;
    // Each event number goes out as 4 big-endian bytes, 1 to 25.
    for (int number = 1; number <= 25; ++number)
        numbers.append(bytes({ 0, 0, 0, number }));
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(1, {}, 5)));
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(5, numbers)));
    runExchanges(6);
    QCOMPARE(int(m_port->requests.at(1).at(0)), 5);
    // 25 announced numbers go out 10, 10 and 5, with no further announcement.
    QCOMPARE(m_port->requests.at(2).left(2), bytes({ 6, 44 }));
    QCOMPARE(m_port->requests.at(3).left(2), bytes({ 6, 44 }));
    QCOMPARE(m_port->requests.at(4).left(2), bytes({ 6, 24 }));
    QCOMPARE(int(m_port->requests.at(5).at(0)), 1);
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadEvents), quint8(0));
}

void TstSpiDriver::singleSlotTasksKeepLastRequest()
{
    // Each of these tasks holds one request, so a later call replaces an earlier one. The 0x800000
    // software read is superseded by the 0xD00000 one before it goes out.
    const QByteArray first(15, 'a');
    const QByteArray second(15, 'b');
    m_driver->slotLogRead(first);
    m_driver->slotSpiRequestLogCompress(second);
    m_driver->slotSoftwareRead(0x800000, 4);
    m_driver->slotSoftwareRead(0xD00000, 4096);
    runExchanges(3);

    // After Status (task 12) the rotation serves 13, then 8 and 11.
    QCOMPARE(m_port->requests.at(0).left(2), bytes({ 12, 19 }));
    QCOMPARE(m_port->requests.at(0).mid(2, 15), second);
    QCOMPARE(m_port->requests.at(1).left(2), bytes({ 9, 10 }));
    // Address 0x00D00000 and length 0x1000 (4096), both big-endian.
    QCOMPARE(m_port->requests.at(1).mid(2, 6), bytes({ 0x00, 0xD0, 0x00, 0x00, 0x10, 0x00 }));
    // The slot now holds the descriptor echoed by the last log reply.
    QCOMPARE(m_port->requests.at(2).left(2), bytes({ 11, 19 }));
    // The fake's empty reply to command 12 echoes the descriptor's first 11 bytes, and that echo
    // replaced the queued log read, so the 'a' descriptor never goes out.
    QCOMPARE(m_port->requests.at(2).mid(2, 11), second.left(11));
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadSoftware), quint8(0));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("log descriptor of 3 bytes, expected 15, dropped"));
    // A descriptor that is not 15 bytes long is refused outright and queues nothing.
    m_driver->slotLogRead("abc");
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadLog), quint8(0));
}

void TstSpiDriver::rotationServesEachPendingTaskInTurn()
{
    // Make task 4 the current one, then leave 3 and 5 pending.
    m_driver->slotMinRead(1);
    runExchanges(1);
    QCOMPARE(m_driver->currentTask(), quint8(SpiDriver::TaskReadMin));
    // Thirty-six ids need two ReadParams frames (35 + 1).
    for (quint16 id = 1; id <= 36; ++id)
        m_driver->slotParamRead(id);
    m_driver->slotMaxRead(1);

    runExchanges(4);
    QList<int> order;
    for (int i = 1; i < m_port->requests.size(); ++i)
        order << int(m_port->requests.at(i).at(0));
    // Starting from the current task, the rotation serves the later pending task first (ReadMax,
    // 8). It then wraps to ReadParams for both its frames (2, 2), and falls back to Status (1).
    QCOMPARE(order, QList<int>({ 8, 2, 2, 1 }));
}

void TstSpiDriver::writesWaitForTheRetriedFrame()
{
    m_driver->slotParamRead(10);
    // The fake fails the next transfer by returning −1, which counts as lost.
    m_port->failTransfers = 1;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SPI_NoAnswerReceived"));
    runExchanges(1);
    QCOMPARE(m_driver->statistics().lost, 1u);

    m_writes->push(ParamWrite { 10, 0x41200000, 1 });
    m_writes->push(ParamWrite { 11, 5, 3 });
    runExchanges(2);
    // The failed read went out once the link answered, then the writes in order.
    QCOMPARE(m_port->requests.size(), 2);
    QCOMPARE(m_port->requests.at(0).left(4), bytes({ 2, 6, 0, 10 }));
    // Both writes share one frame: length 2 + 2 × 7 + 2 = 18, each record being id, 4-byte value
    // and event type.
    QCOMPARE(m_port->requests.at(1).left(16),
             bytes({ 3, 18, 0, 10, 0x41, 0x20, 0, 0, 1, 0, 11, 0, 0, 0, 5, 3 }));
}

void TstSpiDriver::writesBeyond255FramesAllGoOutInOrder()
{
    // More writes than 255 frames carry, kept coming as fast as the queue
    // takes them: none is stranded and the task ends with the queue.
    constexpr int total = 300 * SpiDriver::maxParamsPerFrame;
    QList<QByteArray> expected;
    int made = 0;
    // Refills the queue up to capacity before each exchange, so the driver always finds more
    // writes waiting. The loop ends only once all writes are made and the queue has drained.
    while (made < total || !m_writes->isEmpty()) {
        while (made < total && m_writes->size() < ParamWriteQueue::capacity) {
            // Stops (592) would go ahead of the rest.
            const ParamWrite write { quint16(made % 500), quint32(made), 1 + made % 3 };
            QVERIFY(m_writes->push(write));
            expected << writeRecord(write);
            ++made;
        }
        QVERIFY(m_driver->isTaskPending(SpiDriver::TaskWriteParams));
        runExchanges(1);
    }
    QCOMPARE(sentWriteRecords(), expected);
    QVERIFY(!m_driver->isTaskPending(SpiDriver::TaskWriteParams));
    // Once the writes are gone, the next exchange is Status again.
    runExchanges(1);
    QCOMPARE(int(m_port->requests.last().at(0)), int(SpiDriver::CmdStatus));
}

void TstSpiDriver::writeFloodDoesNotStarveReads()
{
    // Fills the whole write queue for one id before any reads are asked.
    for (int i = 0; i < ParamWriteQueue::capacity; ++i)
        QVERIFY(m_writes->push(ParamWrite { 11, quint32(i), 3 }));
    for (quint16 id = 1; id <= 40; ++id)
        m_driver->slotParamRead(id);

    // Reads and writes take turns: both read frames are out within the
    // first four exchanges, while the writes keep going.
    runExchanges(4);
    QList<int> commands;
    for (const QByteArray &request : m_port->requests)
        commands << int(request.at(0));
    // With a full write queue and two read frames pending, requests alternate between WriteParams
    // (3) and ReadParams (2).
    QCOMPARE(commands, QList<int>({ 3, 2, 3, 2 }));
    QVERIFY(m_driver->isTaskPending(SpiDriver::TaskWriteParams));
}

void TstSpiDriver::replyDataIsDispatched()
{
    QSignalSpy reports(m_driver.get(), &SpiDriver::signalParamsUpdated);
    QSignalSpy values(m_driver.get(), &SpiDriver::signalParamUpdated);
    QSignalSpy events(m_driver.get(), &SpiDriver::signalNewEvent);
    QSignalSpy software(m_driver.get(), &SpiDriver::signalSoftwareRead);
    QSignalSpy logs(m_driver.get(), &SpiDriver::signalSpiResiveLogCompressRN);

    m_driver->slotMaxRead(562);
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(
        8, bytes({ 0x02, 0x32, 0x41, 0x20, 0x00, 0x00, 0x00, 0x07, 1, 2, 3, 4, 9 }))));
    runExchanges(1);
    QCOMPARE(values.count(), 2); // the trailing partial record is ignored
    QCOMPARE(values.at(0), QVariantList({ quint16(562), quint32(0x41200000), quint8(8) }));
    QCOMPARE(values.at(1), QVariantList({ quint16(7), quint32(0x01020304), quint8(8) }));
    // The store gets the whole reply in one hand-over.
    QCOMPARE(reports.count(), 1);
    const auto handedOver = reports.at(0).at(0).value<ParamReports>();
    QCOMPARE(handedOver.size(), 2);
    QCOMPARE(handedOver.at(1).id, quint16(7));
    QCOMPARE(handedOver.at(1).value, 0x01020304u);
    QCOMPARE(reports.at(0).at(1).value<quint8>(), quint8(8));

    m_driver->slotEventRead(1);
    QByteArray records;
    // Two full 21-byte records. The trailing "xyz" is too short to be a record and yields no
    // event.
    for (int i = 0; i < 2; ++i)
        records.append(QByteArray(21, char('A' + i)));
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(6, records + "xyz")));
    runExchanges(1);
    QCOMPARE(events.count(), 2);
    QCOMPARE(events.at(1).at(0).toByteArray(), QByteArray(21, 'B'));

    m_driver->slotSoftwareRead(0x800000, 3);
    m_port->script.enqueue(
        FakeSlavePort::stuffed(FakeSlavePort::replyFrame(9, bytes({ 0, 0x80, 0, 0, 0, 3, 0x7E, 0x7D, 5 }))));
    runExchanges(1);
    QCOMPARE(software.count(), 1);
    QCOMPARE(software.at(0).at(0).toUInt(), 0x800000u);
    QCOMPARE(software.at(0).at(1).toUInt(), 3u);
    const auto *block = software.at(0).at(2).value<quint8 *>();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block), 3), bytes({ 0x7E, 0x7D, 5 }));

    QByteArray descriptor(15, '\0');
    m_driver->slotSpiRequestLogCompressRN(descriptor);
    QByteArray header = descriptor;
    // Byte 11 of the echoed descriptor gives the data length. Only 3 bytes, "log", of "logtail"
    // are passed on.
    header[11] = 3;
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(14, header + "logtail")));
    runExchanges(1);
    QCOMPARE(logs.count(), 1);
    QCOMPARE(logs.at(0).at(0).toByteArray(), header);
    QCOMPARE(logs.at(0).at(1).toByteArray(), QByteArray("log"));
}

void TstSpiDriver::scadaBlocks()
{
    QVERIFY(m_driver->isScadaSoftwareQueueEmpty());
    // 251 bytes is the largest block taken. The 252-byte block is dropped with a warning, leaving
    // two queued.
    m_driver->slotScadaSoftwareWrite(QByteArray(251, 'x'));
    m_driver->slotScadaSoftwareWrite("second");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("block of 252 bytes exceeds 251, dropped"));
    m_driver->slotScadaSoftwareWrite(QByteArray(252, 'y'));
    QVERIFY(!m_driver->isScadaSoftwareQueueEmpty());

    runExchanges(2);
    // The 251-byte block fills a whole frame: 2 + 251 + 2 = 255 bytes, matching the length byte.
    QCOMPARE(m_port->requests.at(0).size(), 255);
    QCOMPARE(int(quint8(m_port->requests.at(0).at(1))), 255);
    QCOMPARE(m_port->requests.at(1).mid(2, 6), QByteArray("second"));
    QVERIFY(m_driver->isScadaSoftwareQueueEmpty());
    runExchanges(1);
    QCOMPARE(int(m_port->requests.at(2).at(0)), 1);
}

void TstSpiDriver::lostAndConnected()
{
    QSignalSpy connected(m_driver.get(), &SpiDriver::signalConnectCore);
    // The port reports closed and cannot be opened, so every exchange fails before reaching
    // transfer.
    m_port->opened = false;
    m_port->openable = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SPIDriverCheck - SPI device not ready"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sendPackage - TimeOut"));
    runExchanges(20);
    // Twenty failed exchanges are tolerated without any report.
    QCOMPARE(connected.count(), 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loop -------"));
    runExchanges(1);
    // The 21st failure reports the loss once and leaves failureCount at 1.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(m_driver->failureCount(), 1);

    // Every further 20 failures declare the loss once more.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sendPackage - TimeOut"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("loop -------"));
    runExchanges(20);
    QCOMPARE(connected.count(), 2);
    // Failed opens never count as exchanges, so total is still only the greeting.
    QCOMPARE(m_driver->statistics().total, 0u + 1);

    m_port->openable = true;
    runExchanges(3);
    // Once the port opens, the reconnect (true) is reported within three exchanges.
    QCOMPARE(connected.count(), 3);
    QCOMPARE(connected.at(2).at(0).toBool(), true);
    // The same Status frame was retried throughout.
    QCOMPARE(m_port->requests.first(), bytes({ 0x01, 0x04, 0xE3, 0x01 }));
    QCOMPARE(m_driver->statistics().total, 1u + 3);
}

void TstSpiDriver::singleFailureReportsConnected()
{
    QSignalSpy connected(m_driver.get(), &SpiDriver::signalConnectCore);
    runExchanges(2);
    QCOMPARE(connected.count(), 0);
    // A single too-short reply between good exchanges counts as a failure. It is followed by one
    // true report and never a false one.
    m_port->script.enqueue(bytes({ 0x7E, 0x7E }));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("very short"));
    runExchanges(2);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);
}

void TstSpiDriver::refusedWritesAreSplitThenDropped_data()
{
    QTest::addColumn<bool>("firstAlone");
    QTest::addColumn<QList<quint16>>("writes");
    QTest::addColumn<QList<quint16>>("refused");

    QList<quint16> frame;
    // Ids 1 to maxParamsPerFrame, so all writes of that row fit one frame.
    for (quint16 id = 1; id <= SpiDriver::maxParamsPerFrame; ++id)
        frame << id;
    QTest::newRow("a write alone") << true << QList<quint16>({ 100, 10, 11 }) << QList<quint16>({ 100 });
    QTest::newRow("one of a frame of 35") << false << frame << QList<quint16>({ 17 });
    QTest::newRow("two of a frame of 35") << false << frame << QList<quint16>({ 1, 35 });
}

void TstSpiDriver::refusedWritesAreSplitThenDropped()
{
    QFETCH(bool, firstAlone);
    QFETCH(QList<quint16>, writes);
    QFETCH(QList<quint16>, refused);

    refuseLike(QSet<quint16>(refused.cbegin(), refused.cend()));
    QSignalSpy connected(m_driver.get(), &SpiDriver::signalConnectCore);
    for (quint16 id : writes) {
        QVERIFY(m_writes->push(ParamWrite { id, 0x40A00000, 3, WriteSource::Console }));
        // In the first row, id 100 is sent alone before 10 and 11 are queued, so no multi-write
        // frame holds it.
        if (firstAlone && id == writes.first())
            runExchanges(1);
    }
    // Only the first refused id's drop is expected in the log. The write of 0x40A00000 is printed
    // as 5.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("refused the write of parameter %1 = 5 \\(word "
                                                           "0x40a00000\\) from the command console 3 times; "
                                                           "the write is dropped")
                                                .arg(refused.first())));
    // Later drops in the same second are held back from the log.
    runExchanges(80);

    QList<quint16> expected = writes;
    for (quint16 id : refused)
        expected.removeOne(id);
    QCOMPARE(m_takenWrites, expected);
    QCOMPARE(int(m_driver->statistics().droppedWrites), refused.size());
    // A frame of several writes is refused whole first, then sent a write at a time.
    const int wholeFrameSends = firstAlone ? 0 : SpiDriver::refusalAttempts;
    QCOMPARE(int(m_driver->statistics().errCrcSlave),
             wholeFrameSends + refused.size() * SpiDriver::refusalAttempts);
    QCOMPARE(connected.count(), 0);
    // After the drops the driver returns to Status and has not reported the link as lost.
    QCOMPARE(int(m_port->requests.last().at(0)), int(SpiDriver::CmdStatus));
}

void TstSpiDriver::refusedReadMovesOn()
{
    refuseLike({}, { SpiDriver::CmdReadMin });
    QSignalSpy refused(m_driver.get(), &SpiDriver::signalParamsRefused);
    QSignalSpy values(m_driver.get(), &SpiDriver::signalParamUpdated);
    m_driver->slotMinRead(7);
    m_driver->slotMinRead(8);
    m_driver->slotParamRead(9);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("refused command 7 \\(8 bytes\\) 3 times; moving on"));
    runExchanges(5);

    QList<int> commands;
    for (const QByteArray &request : m_port->requests)
        commands << int(request.at(0));
    // Ids 7 and 8 share one ReadMin frame of 2 + 2 × 2 + 2 = 8 bytes. It is refused three times,
    // then the task is cleared and the refused ids are reported in one signal.
    QCOMPARE(commands, QList<int>({ 2, 7, 7, 7, 1 }));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).value<QVector<quint16>>(), QVector<quint16>({ 7, 8 }));
    QCOMPARE(refused.at(0).at(1).value<quint8>(), quint8(SpiDriver::CmdReadMin));
    QCOMPARE(m_driver->taskCounter(SpiDriver::TaskReadMin), quint8(0));
}

void TstSpiDriver::refusalsNeverDeclareTheLinkLost()
{
    // Every request refused for longer than 21 exchanges: the link stays up.
    refuseLike({}, { SpiDriver::CmdStatus });
    QSignalSpy connected(m_driver.get(), &SpiDriver::signalConnectCore);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused command 1 .* moving on"));
    // Forty-five refused Status exchanges, well past the 20 failures that would declare a loss,
    // count only as refusals.
    runExchanges(45);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(m_driver->failureCount(), 0);
    QCOMPARE(m_driver->statistics().errCrcSlave, 45u);

    // A status 1 that comes with another command's code is a broken reply.
    m_port->script.enqueue(FakeSlavePort::stuffed(FakeSlavePort::replyFrame(2, {}, 0, 1)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CMD are not identical"));
    runExchanges(1);
    QCOMPARE(m_driver->failureCount(), 1);
}

void TstSpiDriver::stopsGoFirst()
{
    // A full queue, a start behind it, and a refused frame being retried.
    refuseLike({ 1 });
    // Ids cycle through 1 to 50, so the first frame sent holds id 1 and is refused.
    for (int i = 0; i < ParamWriteQueue::capacity - 1; ++i)
        QVERIFY(m_writes->push(ParamWrite { quint16(1 + i % 50), 0, 3 }));
    QVERIFY(m_writes->push(ParamWrite { 593, 0x40000000, 1 }));
    // The queue is now full, so an ordinary write is turned away.
    QVERIFY(!m_writes->push(ParamWrite { 40, 0, 3 }));
    runExchanges(1);
    QCOMPARE(m_driver->statistics().errCrcSlave, 1u);

    // The stop is taken though the queue is full, and goes next.
    QVERIFY(m_writes->push(ParamWrite { ParamWriteQueue::stopCommand, 0x40000000, 1 }));
    QVERIFY(m_writes->hasStops());
    runExchanges(1);
    // The stop goes out alone as id 0x0250 (592), word 0x40000000 and event type 1, ahead of the
    // refused frame's retry.
    QCOMPARE(m_port->requests.last().mid(0, 9), QByteArray::fromHex("030b025040000000") + char(1));
    QCOMPARE(m_takenWrites, QList<quint16>({ 592 }));
    // Then the refused frame is sent again before anything else.
    runExchanges(1);
    // The refused frame comes back byte for byte as the first request.
    QCOMPARE(m_port->requests.last(), m_port->requests.first());

    // The start never overtakes the writes before it.
    m_port->responder = nullptr;
    runExchanges(100);
    const QList<QByteArray> records = sentWriteRecords();
    QCOMPARE(qFromBigEndian<quint16>(records.last().constData()), quint16(593));
}

void TstSpiDriver::eventReadsAreBounded()
{
    EventReadQueue &queue = m_driver->eventReads();
    int taken = 0;
    for (quint32 number = 0; number < 100000; ++number)
        taken += queue.pushFromClient(number) ? 1 : 0;
    // Client pushes stop at clientCapacity however many are tried.
    QCOMPARE(taken, EventReadQueue::clientCapacity);
    // The panel's own reads and the controller's announcements still fit.
    for (quint32 number = 0; number < 975; ++number)
        QVERIFY(queue.push(number));
    QVERIFY(queue.pushUnique(5));
    // The size counts exactly the client reads plus the 975 pushes, so pushUnique of 5, already
    // queued, added no entry.
    QCOMPARE(queue.size(), EventReadQueue::clientCapacity + 975);

    runExchanges(1);
    QCOMPARE(int(m_port->requests.last().at(0)), int(SpiDriver::CmdReadEvents));
    // The backlog is served in full frames of maxEventsPerFrame numbers, each 4 bytes after the 4
    // bytes of header and trailer.
    QCOMPARE(m_port->requests.last().size(), 4 + 4 * SpiDriver::maxEventsPerFrame);
}

QTEST_GUILESS_MAIN(TstSpiDriver)
#include "tst_spidriver.moc"
