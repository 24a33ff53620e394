/*
 * Tests the command console over loopback TCP, with a CommandServer on a port the system picks (0)
 * serving a parameter store fixture. Each client must first receive the four-line greeting, then
 * sends text lines (get, set, setb, close) and compares the replies. initTestCase seeds the store
 * and opens one shared server and client, which most tests reuse in turn. The teardown,
 * stalled-client and connection-cap tests start servers of their own so the shared one is left
 * alone. readLines gathers replies by counting line feeds, with a time-out of 5 s.
 */
#include "commandserver.h"
#include "commandsocket.h"
#include "storefixture.h"

#include <QTcpSocket>
#include <QtTest>

// The command console against plain TCP clients and the real parameter
// store.
class TstCommandSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void commandsAndErrors_data();
    void commandsAndErrors();
    void setWritesTheFloatWordAsACommandSocketWrite();
    void setOnAFullWriteQueueAnswersAnError();
    void setbStoresTheTruncatedWord_data();
    void setbStoresTheTruncatedWord();
    void linesAreCollectedAcrossSegments();
    void tooLongLineIsDiscarded();
    void closeSaysByeAndEndsTheConnection();
    void destroyingTheListenerEndsEveryConnection();
    void clientThatNeverReadsIsHeldBackAndDoesNotHoldUpTheEnd();
    void connectionsBeyondTheCapAreRefused();

private:
    std::unique_ptr<QTcpSocket> connectClient(CommandServer &server);
    // Bytes received until `lines` more line feeds have arrived.
    static QByteArray readLines(QTcpSocket &client, int lines);

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<CommandServer> m_server;
    std::unique_ptr<QTcpSocket> m_client;
};

// Seeds the values the command rows rely on: 562 as a raw word, and 10002 as a float with the
// range 0 to 999.99 that the out-of-range rows quote. The server gets port 0 and is reached
// through serverPort().
void TstCommandSocket::initTestCase()
{
    m_store = std::make_unique<StoreFixture>();
    // The clock's word is seconds; read as a float it would be 1.42973e+25.
    m_store->reportWord(562, 1765620000);
    m_store->report(10002, 123.456789f);
    m_store->report(10002, 0.0f, ParamCmd::Min);
    m_store->report(10002, 999.99f, ParamCmd::Max);
    m_server = std::make_unique<CommandServer>(m_store->params.get(), quint16(0));
    QVERIFY(m_server->start());
    m_client = connectClient(*m_server);
    QVERIFY(m_client);
}

// Reset in reverse order of creation, because the servers are given m_store->params.get() as a raw
// pointer, so the store must outlive them.
void TstCommandSocket::cleanupTestCase()
{
    m_client.reset();
    m_server.reset();
    m_store.reset();
}

// Returns an empty pointer if the connection does not open within 5 s or the first four lines
// differ from the greeting. Callers check the result with QVERIFY.
std::unique_ptr<QTcpSocket> TstCommandSocket::connectClient(CommandServer &server)
{
    auto client = std::make_unique<QTcpSocket>();
    client->connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!client->waitForConnected(5000))
        return {};
    if (readLines(*client, 4) != CommandSocket::greeting())
        return {};
    return client;
}

// Takes only whole lines through canReadLine, so a partial line stays buffered for the next call.
// On the 5 s time-out it returns what arrived, and the caller's comparison shows what is missing.
QByteArray TstCommandSocket::readLines(QTcpSocket &client, int lines)
{
    QByteArray received;
    QElapsedTimer waited;
    waited.start();
    while (received.count('\n') < lines && waited.elapsed() < 5000) {
        if (client.canReadLine())
            received += client.readLine();
        else
            QTest::qWait(5);
    }
    return received;
}

// Each row pairs one sent line with its expected reply. An empty reply means the console must stay
// silent. LF, CR LF and a lone CR all end a line, command words match in any case, and ids outside
// 0 to 65535 are rejected.
void TstCommandSocket::commandsAndErrors_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("upper case, CR LF") << QByteArray("GET 562\r\n") << QByteArray("El 562 is 1765620000\n");
    QTest::newRow("CR alone") << QByteArray("get 562\rget 4464\r")
                              << QByteArray("El 562 is 1765620000\nEl 4464 is 0\n");
    QTest::newRow("tabs trimmed") << QByteArray("get \t562\t\n") << QByteArray("El 562 is 1765620000\n");
    // The explicit length 13 keeps the zero byte and the text after it in the array. The const
    // char* constructor alone would stop at the zero.
    QTest::newRow("text after a zero byte")
        << QByteArray("get 562\0 9 9\n", 13) << QByteArray("El 562 is 1765620000\n");
    QTest::newRow("date-time as its seconds")
        << QByteArray("get 562\n") << QByteArray("El 562 is 1765620000\n");
    // 123.456789 is printed with six significant digits, giving 123.457.
    QTest::newRow("float with six digits")
        << QByteArray("get 10002\n") << QByteArray("El 10002 is 123.457\n");
    QTest::newRow("unknown number gives 0") << QByteArray("get 4464\n") << QByteArray("El 4464 is 0\n");
    QTest::newRow("number above 65535")
        << QByteArray("get 70000\n") << QByteArray("[E] Not recognized param_id. Use get param_id\n");
    QTest::newRow("negative number") << QByteArray("get -64974\n")
                                     << QByteArray("[E] Not recognized param_id. Use get param_id\n");
    QTest::newRow("set number above 65535")
        << QByteArray("set 75538 12.5\n")
        << QByteArray("[E] Not recognized param_id. Use set param_id param_value\n");
    QTest::newRow("setb number above 65535")
        << QByteArray("setb 65536 1\n")
        << QByteArray("[E] Not recognized param_id. Use setb param_id param_value\n");
    QTest::newRow("set not a number")
        << QByteArray("set 100 nan\n")
        << QByteArray("[E] Not recognized param_value. Use set param_id param_value\n");
    QTest::newRow("set infinite") << QByteArray(
        "set 100 -inf\n") << QByteArray("[E] Not recognized param_value. Use set param_id param_value\n");
    QTest::newRow("set below the minimum")
        << QByteArray("set 10002 -5\n")
        << QByteArray("[E] Value out of range 0 ... 999.99. Use set param_id "
                      "param_value\n");
    QTest::newRow("set above the maximum")
        << QByteArray("set 10002 99999\n")
        << QByteArray("[E] Value out of range 0 ... 999.99. Use set param_id "
                      "param_value\n");
    QTest::newRow("get too many") << QByteArray("get 562 1\n")
                                  << QByteArray("[E] Not enough params. Use get param_id\n");
    QTest::newRow("get none") << QByteArray("get\n")
                              << QByteArray("[E] Not enough params. Use get param_id\n");
    QTest::newRow("get bad id") << QByteArray("get 5x\n")
                                << QByteArray("[E] Not recognized param_id. Use get param_id\n");
    // A doubled space is not skipped; it is answered as too few arguments.
    QTest::newRow("set two spaces") << QByteArray("set  100 1\n")
                                    << QByteArray("[E] Not enough params. Use set param_id param_value\n");
    QTest::newRow("set bad id") << QByteArray("set 1.5 1\n")
                                << QByteArray("[E] Not recognized param_id. Use set param_id param_value\n");
    QTest::newRow("set bad value") << QByteArray(
        "set 100 x\n") << QByteArray("[E] Not recognized param_value. Use set param_id param_value\n");
    QTest::newRow("setb one argument")
        << QByteArray("SETB 100\n") << QByteArray("[E] Not enough params. Use setb param_id param_value\n");
    QTest::newRow("setb bad id") << QByteArray(
        "setb a 1\n") << QByteArray("[E] Not recognized param_id. Use setb param_id param_value\n");
    QTest::newRow("setb bad value") << QByteArray(
        "setb 100 1,5\n") << QByteArray("[E] Not recognized param_value. Use setb param_id param_value\n");
    // No reply is expected here, so the marker's answer must be the first line to arrive.
    QTest::newRow("unknown word: no reply") << QByteArray("help\n") << QByteArray();
    QTest::newRow("empty line: no reply") << QByteArray("\r\n") << QByteArray();
}

// The row and the marker go out in one write. readLines waits for the reply's line feeds plus one,
// so any extra reply line would push the marker out and the comparison fails. For example, the "CR
// alone" reply has 2 line feeds, so 3 lines are awaited.
void TstCommandSocket::commandsAndErrors()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    // The marker command shows that nothing else was answered before it.
    const QByteArray marker = "get 562\n";
    const QByteArray markerReply = "El 562 is 1765620000\n";
    m_client->write(line + marker);
    QCOMPARE(readLines(*m_client, reply.count('\n') + 1), reply + markerReply);
}

// set sends the value's IEEE 754 float bits as the word: 1.5 is 0x3FC00000 and 2 is 0x40000000.
// QTRY_COMPARE spins the event loop until both write signals have arrived.
void TstCommandSocket::setWritesTheFloatWordAsACommandSocketWrite()
{
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    m_client->write("set 100 1.5\nset 100 2\n");
    QCOMPARE(readLines(*m_client, 2), QByteArray("[I] added to queue\n[I] added to queue\n"));
    QTRY_COMPARE(writes.count(), 2);
    QCOMPARE(writes.at(0), (QVariantList { quint16(100), quint32(0x3FC00000), 3 }));
    QCOMPARE(writes.at(1), (QVariantList { quint16(100), quint32(0x40000000), 3 }));
}

// Fills the shared store's write queue to capacity with dummy entries, so the next set is refused.
void TstCommandSocket::setOnAFullWriteQueueAnswersAnError()
{
    ParamWriteQueue &queue = m_store->params->writeQueue();
    while (queue.size() < ParamWriteQueue::capacity)
        queue.push(ParamWrite { 1, 0, 1 });
    m_client->write("set 100 1.5\n");
    QCOMPARE(readLines(*m_client, 1),
             QByteArray("[E] Not added: the write queue is full, try again later\n"));

    // Accepted again once the link has taken a frame.
    ParamWrite taken[ParamWriteQueue::capacity];
    // Taking 35 entries frees room, so the same set is accepted again.
    queue.take(taken, 35);
    m_client->write("set 100 1.5\n");
    QCOMPARE(readLines(*m_client, 1), QByteArray("[I] added to queue\n"));
    // Drains the queue so later tests do not start against a full queue.
    queue.take(taken, ParamWriteQueue::capacity);
}

void TstCommandSocket::setbStoresTheTruncatedWord_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<quint32>("word");
    QTest::newRow("negative") << QByteArray("-2") << quint32(0);
    QTest::newRow("fraction") << QByteArray("3.9") << quint32(3);
    QTest::newRow("beyond the range") << QByteArray("1e10") << quint32(0xFFFFFFFF);
    QTest::newRow("rounded to a float") << QByteArray("4294967000") << quint32(4294967040);
}

// Unlike set, setb updates the store directly (signalParamUpdated) and emits no signalParamWrite.
void TstCommandSocket::setbStoresTheTruncatedWord()
{
    QFETCH(QByteArray, value);
    QFETCH(quint32, word);
    QSignalSpy updates(m_store->params.get(), SIGNAL(signalParamUpdated(quint16, quint8)));
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    m_client->write("setb 100 " + value + "\n");
    QCOMPARE(readLines(*m_client, 1), QByteArray("[I] added to queue\n"));
    QTRY_VERIFY(!updates.isEmpty());
    QCOMPARE(m_store->params->getU32(100), word);
    QCOMPARE(writes.count(), 0);
}

// Sends one byte at a time, waiting after each, so the server receives many separate segments. The
// single reply shows the bytes were joined into one line at the CR LF.
void TstCommandSocket::linesAreCollectedAcrossSegments()
{
    for (char byte : QByteArray("get 562\r\n")) {
        m_client->write(&byte, 1);
        QVERIFY(m_client->waitForBytesWritten(1000));
        QTest::qWait(5);
    }
    QCOMPARE(readLines(*m_client, 1), QByteArray("El 562 is 1765620000\n"));

    // Two commands in one write are answered in order.
    m_client->write("get 562\nget 4464\n");
    QCOMPARE(readLines(*m_client, 2), QByteArray("El 562 is 1765620000\nEl 4464 is 0\n"));
}

// "get 562" is 7 bytes, so maxLineLength - 7 tabs make a line of exactly maxLineLength before the
// line feed, the longest one accepted.
void TstCommandSocket::tooLongLineIsDiscarded()
{
    // White space other than single spaces is trimmed from the pieces.
    const QByteArray longest = "get 562" + QByteArray(CommandSocket::maxLineLength - 7, '\t');
    m_client->write(longest + "\n");
    QCOMPARE(readLines(*m_client, 1), QByteArray("El 562 is 1765620000\n"));

    // Sent in pieces, the long line is reported once and its tail, which
    // looks like a command, is dropped with it.
    m_client->write("get 562" + QByteArray(CommandSocket::maxLineLength, '\t'));
    QVERIFY(m_client->waitForBytesWritten(1000));
    QTest::qWait(50);
    m_client->write(" get 562 \nget 562\n");
    QCOMPARE(readLines(*m_client, 2), QByteArray("[E] Line too long\nEl 562 is 1765620000\n"));

    // One byte more than the longest accepted line, sent in a single write, is refused. The next
    // line is served normally.
    m_client->write(longest + "x\nget 562\n");
    QCOMPARE(readLines(*m_client, 2), QByteArray("[E] Line too long\nEl 562 is 1765620000\n"));
}

// The count of 2 includes the shared client. After Close the following get is not answered, so
// readAll holds only the farewell. waitForDisconnected can return false if the socket already
// closed, hence the state check.
void TstCommandSocket::closeSaysByeAndEndsTheConnection()
{
    auto client = connectClient(*m_server);
    QVERIFY(client);
    QCOMPARE(m_server->connectionCount(), 2);
    client->write("Close\r\nget 562\n");
    QVERIFY(client->waitForDisconnected(5000) || client->state() == QAbstractSocket::UnconnectedState);
    QCOMPARE(client->readAll(), QByteArray("[I] Bye Bye\n"));
    QTRY_COMPARE(m_server->connectionCount(), 1);

    // A client that leaves by itself ends its connection too.
    client = connectClient(*m_server);
    QVERIFY(client);
    QCOMPARE(m_server->connectionCount(), 2);
    client->abort();
    QTRY_COMPARE(m_server->connectionCount(), 1);
}

// A server of its own, so destroying it leaves the shared server and client untouched.
void TstCommandSocket::destroyingTheListenerEndsEveryConnection()
{
    auto server = std::make_unique<CommandServer>(m_store->params.get(), quint16(0));
    QVERIFY(server->start());
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 3; ++i) {
        clients.push_back(connectClient(*server));
        QVERIFY(clients.back());
    }
    QCOMPARE(server->connectionCount(), 3);

    // The destructor waits for every connection thread; the clients are
    // closed by the panel.
    server.reset();
    for (auto &client : clients)
        QTRY_COMPARE(client->state(), QAbstractSocket::UnconnectedState);
}

// A read buffer of 1 stops the client's socket from reading, so the kernel buffers on both sides
// fill up.
void TstCommandSocket::clientThatNeverReadsIsHeldBackAndDoesNotHoldUpTheEnd()
{
    auto server = std::make_unique<CommandServer>(m_store->params.get(), quint16(0));
    QVERIFY(server->start());
    std::unique_ptr<QTcpSocket> client = connectClient(*server);
    QVERIFY(client);
    // Far more answers than the connection's buffers take, never read:
    // the panel's side is left with output it cannot send, and stops
    // taking lines, so most of them stay with the client.
    client->setReadBufferSize(1);
    // 5 Mi copies of an 8-byte line is 40 MiB. More than half of it must still sit unsent in the
    // client after 2 s.
    const QByteArray lines = QByteArray("get 562\n").repeated(5 * 1024 * 1024);
    client->write(lines);
    QTest::qWait(2000);
    QVERIFY2(client->bytesToWrite() > lines.size() / 2, qPrintable(QString::number(client->bytesToWrite())));

    // The connection is aborted, its output dropped; the listener goes at
    // once (a hang here is the fault).
    QElapsedTimer ending;
    ending.start();
    server.reset();
    QVERIFY2(ending.elapsed() < 5000, qPrintable(QString::number(ending.elapsed())));
    // A read buffer of 0 removes the limit. readAll inside the comma expression keeps draining, so
    // the close can arrive and the state can change.
    client->setReadBufferSize(0);
    QTRY_COMPARE_WITH_TIMEOUT((client->readAll(), client->state()), QAbstractSocket::UnconnectedState, 10000);
}

// Fills every slot with maxConnections greeted clients. The expected warning hard-codes 4 clients,
// so it must change along with maxConnections.
void TstCommandSocket::connectionsBeyondTheCapAreRefused()
{
    auto server = std::make_unique<CommandServer>(m_store->params.get(), quint16(0));
    QVERIFY(server->start());
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < CommandServer::maxConnections; ++i) {
        clients.push_back(connectClient(*server));
        QVERIFY(clients.back());
    }

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^\\[W\\] CS: connection from 127.0.0.1 refused, 4 "
                                            "clients are connected already \\(1 refused"));
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, server->serverPort());
    QTRY_COMPARE(refused.state(), QAbstractSocket::UnconnectedState);
    // A refused client is closed without receiving the greeting or any other byte.
    QCOMPARE(refused.readAll(), QByteArray());

    // A slot that frees is taken again.
    clients.front()->abort();
    QTRY_COMPARE(server->connectionCount(), CommandServer::maxConnections - 1);
    QVERIFY(connectClient(*server));
}

QTEST_GUILESS_MAIN(TstCommandSocket)
#include "tst_commandsocket.moc"
