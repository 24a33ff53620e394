/*
 * Exercises ScadaServer's Modbus TCP port layer against ModbusTestSlave. The slave's bank answers
 * each register read with address + 1, logs every callback in bank.calls, and runs the optional
 * bank.duringCall hook inside a callback. init starts a fresh slave before every test and cleanup
 * stops and frees it, so no connection or bank state leaks between tests. RawMaster clients send
 * hand-built MBAP frames that are split, pipelined, malformed or half-closed. The tests check
 * answers, expected warnings, bank calls and connectionCount, using spinUntil to run the event
 * loop until a condition holds.
 */
#include "modbustestslave.h"
#include "rawmaster.h"
#include "scadasocket.h"

#include <QtTest>
#include <sys/socket.h>

// The port layer: framing by the MBAP length over the byte stream and the
// serving of several masters, driven by raw masters that send what a
// well-behaved Modbus client library never would.
class TstScadaServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestSentOneBytePerSegment();
    void pipelinedRequests_data();
    void pipelinedRequests();
    void unframeableLengthsCloseTheConnection_data();
    void unframeableLengthsCloseTheConnection();
    void largestFrameIsServed();
    void otherProtocolIsSkipped();

    void answersGoBackToTheRequester();
    void masterDisconnectingMidFrame();
    void masterLeavingAnswersUnreadIsHeldBack();
    void masterEndingItsSendingGetsTheWaitingAnswers();
    void connectionsAreCapped();
    void requestArrivingDuringACallbackWaits_data();
    void requestArrivingDuringACallbackWaits();
    void requesterLeavingDuringACallback();
    void mastersComingAndGoingDuringACallback();
    void answerToAMasterGoneUnnoticed();

private:
    std::unique_ptr<ModbusTestSlave> m_slave;
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Reads register `address` of the test bank, which holds address + 1.
QByteArray readRegister(quint16 address)
{
    // Builds a function 03 PDU with the address big-endian and a count of 1: readRegister(0x10)
    // gives 03 00 10 00 01.
    return QByteArray::fromHex("03") + char(address >> 8) + char(address) + QByteArray::fromHex("0001");
}

QByteArray registerAnswer(quint16 address)
{
    // The expected answer is function 03, a byte count of 2, then the value big-endian:
    // registerAnswer(0x10) gives 03 02 00 11.
    const quint16 value = quint16(address + 1);
    return QByteArray::fromHex("0302") + char(value >> 8) + char(value);
}

// Reads of 125 registers with the transaction numbers 0 .. count - 1.
QList<QByteArray> readBurst(int count)
{
    QList<QByteArray> requests;
    for (int i = 0; i < count; ++i)
        requests << RawMaster::frame(quint16(i), hex("03 0000 007d"));
    return requests;
}

} // namespace

void TstScadaServer::init()
{
    m_slave = std::make_unique<ModbusTestSlave>();
    QVERIFY(m_slave->start());
}

void TstScadaServer::cleanup()
{
    m_slave->stop();
    m_slave.reset();
}

void TstScadaServer::requestSentOneBytePerSegment()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    const QByteArray request = RawMaster::frame(0x0102, hex("03 0000 0002"));
    // Each byte goes out alone after a short wait, so the slave has to assemble the frame across
    // many reads. No answer may appear before the last byte arrives.
    for (char byte : request) {
        QCOMPARE(master.socket.bytesAvailable(), 0);
        master.send(QByteArray(1, byte));
        QTest::qWait(5);
    }
    // Two registers from address 0 hold 1 and 2, hence 03 04 00 01 00 02.
    QCOMPARE(RawMaster::pduOf(master.receive(), request).toHex(' '), QByteArray("03 04 00 01 00 02"));
}

void TstScadaServer::pipelinedRequests_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two") << 2;
    QTest::newRow("ten") << 10;
    // More than the slave buffers of one master at a time.
    QTest::newRow("four hundred") << 400;
}

void TstScadaServer::pipelinedRequests()
{
    QFETCH(int, count);
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());

    QList<QByteArray> requests;
    QByteArray burst;
    for (int i = 0; i < count; ++i) {
        // Each request has its own transaction number and register, so an answer matched to the
        // wrong request shows up in the compared value.
        requests << RawMaster::frame(quint16(0x0200 + i), readRegister(quint16(0x10 * i)), quint8(i));
        burst += requests.last();
    }
    // All frames go out in one send, so the slave sees many frames per read and must split them by
    // their MBAP lengths and answer them in order.
    master.send(burst);
    for (int i = 0; i < count; ++i)
        QCOMPARE(RawMaster::pduOf(master.receive(), requests.at(i)), registerAnswer(quint16(0x10 * i)));
}

void TstScadaServer::unframeableLengthsCloseTheConnection_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("following");

    QTest::newRow("length 0") << 0 << 0;
    QTest::newRow("length 1") << 1 << 1;
    QTest::newRow("length 255") << 255 << 255;
    QTest::newRow("length 300") << 300 << 300;
    // 264 bytes: one more than the frame buffer holds.
    QTest::newRow("frame of 264 bytes") << 258 << 258;
}

void TstScadaServer::unframeableLengthsCloseTheConnection()
{
    QFETCH(int, length);
    QFETCH(int, following);

    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    const QByteArray good = RawMaster::frame(1, readRegister(0));
    // The bad frame carries transaction 2, protocol 0 and the row's length field, followed by that
    // many filler bytes. The good frame ahead of it must still be answered before the close.
    QByteArray bad = hex("0002 0000") + char(length >> 8) + char(length);
    bad += QByteArray(following, '\x03');
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("sent a frame length of %1 outside 2 to 254, closing").arg(length)));
    master.send(good + bad);
    QCOMPARE(RawMaster::pduOf(master.receive(), good), registerAnswer(0));
    // After closing, the slave sends nothing more and the server drops the connection from its
    // count.
    QVERIFY(master.waitClosed());
    QCOMPARE(master.socket.bytesAvailable(), 0);
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 0; }));
}

void TstScadaServer::largestFrameIsServed()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    // Length 254: a write of 120 registers and 7 bytes of padding that the
    // length covers.
    QByteArray pdu = hex("10 0000 0078 f0") + QByteArray(240, '\x01') + QByteArray(7, '\x7f');
    // The length field counts the unit byte plus the PDU, so 253 PDU bytes give the largest
    // accepted length of 254.
    QCOMPARE(pdu.size(), 253);
    QCOMPARE(master.request(pdu).toHex(' '), QByteArray("10 00 00 00 78"));
    // The bank is indexed by wire address plus one, as the readReg(17,1) call for address 0x10
    // shows. Index 120 is the last register written (0x0101), while index 121 keeps its initial
    // 121, so the padding wrote nothing.
    QCOMPARE(m_slave->bank.registers[120], quint16(0x0101));
    QCOMPARE(m_slave->bank.registers[121], quint16(121));
}

void TstScadaServer::otherProtocolIsSkipped()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    // The last argument gives a protocol identifier of 1. The slave must drop that frame without
    // answering, keep the connection, and still frame the Modbus request that follows.
    const QByteArray foreign = RawMaster::frame(1, readRegister(5), 0xFF, 1);
    const QByteArray modbus = RawMaster::frame(2, readRegister(6));
    QTest::ignoreMessage(QtWarningMsg, "Modbus: frame with protocol identifier 1 dropped");
    master.send(foreign + modbus);
    // Had the foreign frame been answered, its answer would come first.
    QCOMPARE(RawMaster::pduOf(master.receive(), modbus), registerAnswer(6));
    // A later request on the same connection shows the drop did not close it.
    QCOMPARE(master.request(readRegister(7)), registerAnswer(7));
}

void TstScadaServer::answersGoBackToTheRequester()
{
    RawMaster first(m_slave->port());
    QVERIFY(first.waitConnected());
    RawMaster second(m_slave->port());
    QVERIFY(second.waitConnected());
    // Waiting for the count ensures the server holds both masters before any request is sent.
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 2; }));

    // The older connection asks while a newer one is open.
    QCOMPARE(first.request(readRegister(1)), registerAnswer(1));

    // Both keep three requests in flight; every answer comes back to its
    // sender, in its sender's order.
    QList<QByteArray> firstRequests, secondRequests;
    // Sends alternate between the masters so their frames interleave at the slave.
    for (int i = 0; i < 3; ++i) {
        firstRequests << RawMaster::frame(quint16(0xA0 + i), readRegister(quint16(0x100 + i)));
        secondRequests << RawMaster::frame(quint16(0xB0 + i), readRegister(quint16(0x200 + i)));
        first.send(firstRequests.last());
        second.send(secondRequests.last());
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(RawMaster::pduOf(first.receive(), firstRequests.at(i)), registerAnswer(quint16(0x100 + i)));
        QCOMPARE(RawMaster::pduOf(second.receive(), secondRequests.at(i)),
                 registerAnswer(quint16(0x200 + i)));
    }
    // No answer may be left over, so neither master received the other's replies.
    QCOMPARE(first.socket.bytesAvailable(), 0);
    QCOMPARE(second.socket.bytesAvailable(), 0);
}

void TstScadaServer::masterDisconnectingMidFrame()
{
    RawMaster leaving(m_slave->port());
    QVERIFY(leaving.waitConnected());
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 1; }));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disconnected, 9 received bytes left unanswered"));
    // Nine bytes are the 7-byte MBAP header plus two of the five PDU bytes, so the frame is cut
    // mid-PDU.
    leaving.send(RawMaster::frame(1, readRegister(0)).left(9));
    leaving.socket.disconnectFromHost();
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 0; }));

    RawMaster next(m_slave->port());
    QVERIFY(next.waitConnected());
    // The bank logs only the new master's call: the cut frame never reached it, and its leftover
    // bytes were not joined to the new connection's stream.
    QCOMPARE(next.request(readRegister(0)), registerAnswer(0));
    QCOMPARE(m_slave->bank.calls, QStringList { "readReg(1,1)" });
}

void TstScadaServer::masterLeavingAnswersUnreadIsHeldBack()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 1; }));
    const ScadaSocket *slaveSide = m_slave->server.findChild<ScadaSocket *>();
    QVERIFY(slaveSide);

    // More answers than the kernel buffers of both ends hold, while the
    // master takes in next to nothing.
    const int count = 30000;
    // A 1024-byte read buffer lets the master take in only a few answers, so the kernel buffers
    // fill.
    master.socket.setReadBufferSize(1024);
    const QList<QByteArray> requests = readBurst(count);
    master.send(requests.join());
    qint64 mostWaiting = 0;
    // The probe always returns false, so spinUntil runs the event loop for the full 500 ms while
    // recording the peak of the slave's pending output.
    spinUntil(
        [&] {
            mostWaiting = std::max(mostWaiting, slaveSide->bytesToWrite());
            return false;
        },
        500);
    // Fewer bank calls than requests show the slave stopped taking requests once answers backed
    // up. The bound limits its pending output to 16 × 263 + 259 = 4467 bytes.
    QVERIFY2(m_slave->bank.calls.size() < count, "the answers fit the kernel buffers: nothing was held back");
    QVERIFY2(mostWaiting <= 16 * 263 + 259, QByteArray::number(mostWaiting).constData());

    // With the read limit lifted, every answer drains, and all 30000 must arrive in request order.
    master.socket.setReadBufferSize(0);
    for (int i = 0; i < count; ++i)
        QCOMPARE(RawMaster::pduOf(master.receive(), requests.at(i)).left(2), hex("03 fa"));
}

void TstScadaServer::masterEndingItsSendingGetsTheWaitingAnswers()
{
    RawMaster master(m_slave->port());
    QVERIFY(master.waitConnected());
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 1; }));
    const ScadaSocket *slaveSide = m_slave->server.findChild<ScadaSocket *>();
    QVERIFY(slaveSide);

    // Small kernel buffers on the way back, and a master that takes in next
    // to nothing: most answers to a burst that fits the slave's buffer have
    // to wait in the slave when the master ends its sending.
    const int small = 4096;
    // Shrinking the slave's send buffer and the master's receive buffer leaves kernel room for
    // only a few 259-byte answers.
    setsockopt(int(slaveSide->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(int(master.socket.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    master.socket.setReadBufferSize(1024);
    const int count = 340;
    const QList<QByteArray> requests = readBurst(count);
    master.send(requests.join());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("received bytes left unanswered"));
    // Half-closing the master's sending side lets the slave see end of stream while answers are
    // still waiting. The warning reports the received bytes it had not yet taken.
    QCOMPARE(::shutdown(int(master.socket.socketDescriptor()), SHUT_WR), 0);
    spinUntil([] { return false; }, 100);

    // Every request taken is answered, in order, before the connection ends.
    master.socket.setReadBufferSize(0);
    QVERIFY(spinUntil([&] { return master.socket.state() == QAbstractSocket::UnconnectedState; }));
    int answered = 0;
    while (master.socket.bytesAvailable() > 0 && answered < count) {
        QCOMPARE(RawMaster::pduOf(master.receive(), requests.at(answered)).left(2), hex("03 fa"));
        ++answered;
    }
    QCOMPARE(master.socket.bytesAvailable(), 0);
    // Each bank call must match exactly one delivered answer: every request taken before the end
    // is answered, with none lost and none extra.
    QCOMPARE(answered, m_slave->bank.calls.size());
}

void TstScadaServer::connectionsAreCapped()
{
    std::vector<std::unique_ptr<RawMaster>> masters;
    for (int i = 0; i < ScadaServer::maxConnections; ++i) {
        masters.push_back(std::make_unique<RawMaster>(m_slave->port()));
        QVERIFY(masters.back()->waitConnected());
    }
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == ScadaServer::maxConnections; }));

    // With every place filled, the next connection must be closed by the server, which logs the
    // refusal, while the count stays at the cap.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused, 16 masters are connected already"));
    RawMaster refused(m_slave->port());
    QVERIFY(refused.waitClosed());
    QCOMPARE(m_slave->server.connectionCount(), ScadaServer::maxConnections);
    // Every admitted master is still served after the refusal.
    for (auto &master : masters)
        QCOMPARE(master->request(readRegister(3)), registerAnswer(3));

    // A place that is given up can be taken again.
    masters.front()->socket.disconnectFromHost();
    // The freed place counts only once the server notices the disconnect, so the test waits for
    // the count to drop before connecting again.
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() < ScadaServer::maxConnections; }));
    RawMaster late(m_slave->port());
    QVERIFY(late.waitConnected());
    QCOMPARE(late.request(readRegister(4)), registerAnswer(4));
}

void TstScadaServer::requestArrivingDuringACallbackWaits_data()
{
    QTest::addColumn<bool>("sameMaster");
    QTest::newRow("from another master") << false;
    // Arrives while the notification that serves the first is still
    // running.
    QTest::newRow("from the requester") << true;
}

void TstScadaServer::requestArrivingDuringACallbackWaits()
{
    QFETCH(bool, sameMaster);

    RawMaster first(m_slave->port());
    QVERIFY(first.waitConnected());
    RawMaster other(m_slave->port());
    QVERIFY(other.waitConnected());
    // With sameMaster set, the second request comes over the first connection, so it arrives while
    // that connection's own request is being handled.
    RawMaster &second = sameMaster ? first : other;
    const QByteArray firstRequest = RawMaster::frame(1, readRegister(0x10));
    const QByteArray secondRequest = RawMaster::frame(2, readRegister(0x20));

    // The first request's callback turns the event loop while the second
    // request arrives: the second must not enter the busy frame buffer.
    bool sent = false;
    // The sent flag makes the hook act only on the first callback; otherwise the second request's
    // callback would send it again.
    m_slave->bank.duringCall = [&] {
        if (sent)
            return;
        sent = true;
        second.send(secondRequest);
        QTest::qWait(50);
    };
    first.send(firstRequest);
    QCOMPARE(RawMaster::pduOf(first.receive(), firstRequest), registerAnswer(0x10));
    QCOMPARE(RawMaster::pduOf(second.receive(), secondRequest), registerAnswer(0x20));
    // The log shows both requests served one after the other, each read logged as address + 1.
    QCOMPARE(m_slave->bank.calls, (QStringList { "readReg(17,1)", "readReg(33,1)" }));
}

void TstScadaServer::requesterLeavingDuringACallback()
{
    auto leaving = std::make_unique<RawMaster>(m_slave->port());
    QVERIFY(leaving->waitConnected());
    // The hook also runs for the next master's request after leaving has been reset, so the null
    // check makes it do nothing then.
    m_slave->bank.duringCall = [&] {
        if (!leaving)
            return;
        // Aborting inside the callback leaves the answer nowhere to go. The server must log that
        // and drop the connection.
        leaving->socket.abort();
        QTest::qWait(50);
    };
    QTest::ignoreMessage(QtWarningMsg, "ScadaServer: the master left before its answer was sent");
    leaving->send(RawMaster::frame(1, readRegister(0)));
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 0; }));
    leaving.reset();

    RawMaster next(m_slave->port());
    QVERIFY(next.waitConnected());
    QCOMPARE(next.request(readRegister(1)), registerAnswer(1));
}

void TstScadaServer::mastersComingAndGoingDuringACallback()
{
    RawMaster requester(m_slave->port());
    QVERIFY(requester.waitConnected());
    auto leaving = std::make_unique<RawMaster>(m_slave->port());
    QVERIFY(leaving->waitConnected());
    RawMaster staying(m_slave->port());
    QVERIFY(staying.waitConnected());
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 3; }));
    std::unique_ptr<RawMaster> arriving;
    const QByteArray stayingRequest = RawMaster::frame(3, readRegister(0x30));

    // While the requester's callback turns the event loop, one master
    // leaves in the middle of a request, another comes and asks, and a
    // third asks too.
    bool done = false;
    // The done flag keeps the callbacks for the staying and arriving requests from replaying this
    // scene.
    m_slave->bank.duringCall = [&] {
        if (done)
            return;
        done = true;
        leaving->send(RawMaster::frame(2, readRegister(0x20)).left(9));
        leaving->socket.abort();
        arriving = std::make_unique<RawMaster>(m_slave->port());
        staying.send(stayingRequest);
        QTest::qWait(50);
        QVERIFY(arriving->waitConnected());
        arriving->send(RawMaster::frame(4, readRegister(0x40)));
        QTest::qWait(50);
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("disconnected, 9 received bytes left unanswered"));
    QCOMPARE(requester.request(readRegister(0x10)), registerAnswer(0x10));
    QCOMPARE(RawMaster::pduOf(staying.receive(), stayingRequest), registerAnswer(0x30));
    QCOMPARE(RawMaster::pduOf(arriving->receive(), RawMaster::frame(4, readRegister(0x40))),
             registerAnswer(0x40));
    // Three connections remain: requester, staying and arriving, since the leaving one was
    // dropped.
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 3; }));
    QCOMPARE(requester.request(readRegister(0x11)), registerAnswer(0x11));
}

void TstScadaServer::answerToAMasterGoneUnnoticed()
{
    RawMaster gone(m_slave->port());
    QVERIFY(gone.waitConnected());
    // The master resets the connection and the slave hears of it only when
    // it answers: its callback does not turn the event loop.
    m_slave->bank.duringCall = [&] {
        // The state check keeps the hook from acting again when the next master's request runs it.
        if (gone.socket.state() != QAbstractSocket::ConnectedState)
            return;
        // SO_LINGER on with a zero timeout makes abort reset the connection instead of closing it
        // in order.
        const linger reset { 1, 0 };
        setsockopt(int(gone.socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        gone.socket.abort();
        // msleep blocks without running the event loop, so the slave gets no disconnect notice
        // before it tries to write the answer.
        QThread::msleep(50);
    };
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("ScadaSocket: .* disconnected \\(answer not sent - "));
    gone.send(RawMaster::frame(1, readRegister(0)));
    QVERIFY(spinUntil([this] { return m_slave->server.connectionCount() == 0; }));

    RawMaster next(m_slave->port());
    QVERIFY(next.waitConnected());
    QCOMPARE(next.request(readRegister(1)), registerAnswer(1));
}

QTEST_GUILESS_MAIN(TstScadaServer)
#include "tst_scadaserver.moc"
