/*
 * Tests the network-time client of one live MainApplication, with m_server standing in for the
 * time server on a loopback port that main passes in through ZCU_NTP_PORT. Each test sets the
 * station clock (562) and the server settings through the report helper and makes the application
 * send a request. captureRequest hands that request back as received, and replyTo builds a
 * matching 48-byte server reply from it, which tests send as is or altered. clockWrites then picks
 * the clock writes out of a QSignalSpy on signalParamWrite. The last test closes m_server and lets
 * chronyd take its port.
 */
#include "mainapplication.h"
#include "NtpClient.h"
#include "parameters.h"

#include <csignal>
#include <QNetworkDatagram>
#include <QtTest>
#include <QUdpSocket>

// Network time inside a real MainApplication: forged and genuine replies
// from a fake server, then a real NTP server (chrony) on loopback.
class TstNtp : public QObject
{
    Q_OBJECT

public:
    // Spreads runs over ports 20000 to 39999 by process id, so parallel runs on one host rarely
    // share a port; main and chrony.conf both use it.
    static quint16 serverPort() { return quint16(20000 + ::getpid() % 20000); }

private slots:
    void initTestCase();

    void requestCarriesTheStationsUtcTime();
    void genuineReplyMovesTheClock();
    void forgedRepliesNeverMoveTheClock_data();
    void forgedRepliesNeverMoveTheClock();
    void switchedOffWhileArmed();
    void realServerCorrectsTheClock();

private:
    Parameters *params() const { return MainApplication::getInstance()->parameters(); }
    void report(quint16 id, float value)
    {
        params()->slotParamUpdated(id, unTypeData::fromFloat(value).toU32(), 2);
    }
    void configureServer(float enabled = 1.0f);
    // Sends a request through the application and returns it as the fake
    // server received it.
    QNetworkDatagram captureRequest();
    static QByteArray replyTo(const QByteArray &request, qint64 offsetMs, quint8 header = 0x24,
                              quint8 stratum = 2);
    QList<quint32> clockWrites(const QSignalSpy &writes) const;

    QUdpSocket m_server;
};

void TstNtp::initTestCase()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Number of parameters"));
    MainApplication::getInstance()->init();
    QVERIFY(m_server.bind(QHostAddress::LocalHost, serverPort()));
}

void TstNtp::configureServer(float enabled)
{
    // 1353 switches the client on or off; 1355 to 1358 hold 127, 0, 0, 1, the loopback address
    // m_server is bound to.
    report(1353, enabled);
    report(1354, 600.0f);
    for (quint16 id : { 1355, 1356, 1357, 1358 })
        report(id, id == 1355 ? 127.0f : (id == 1358 ? 1.0f : 0.0f));
}

QNetworkDatagram TstNtp::captureRequest()
{
    MainApplication::getInstance()->sendRequestNtp();
    // An empty datagram comes back if nothing arrives within 2 s, so callers fail on its size or
    // data instead of hanging.
    if (!m_server.waitForReadyRead(2000))
        return QNetworkDatagram();
    return m_server.receiveDatagram();
}

QByteArray TstNtp::replyTo(const QByteArray &request, qint64 offsetMs, quint8 header, quint8 stratum)
{
    // Header 0x24 is leap indicator 0, version 4, server mode; the request's transmit time (bytes
    // 40 to 47) is copied into the originate field at 24, which is what the client matches replies
    // by.
    QByteArray reply(48, '\0');
    reply[0] = char(header);
    reply[1] = char(stratum);
    const NtpTimestamp sent = NtpTimestamp::read(reinterpret_cast<const uchar *>(request.constData()) + 40);
    sent.write(reinterpret_cast<uchar *>(reply.data()) + 24);
    // Server times: the request's time shifted by the offset, no delay.
    const NtpTimestamp server = NtpTimestamp::fromMSecsSinceEpoch(sent.toMSecsSinceEpoch() + offsetMs);
    // Receive (32) and transmit (40) both carry the shifted time, so the client sees the offset
    // with a zero round trip.
    server.write(reinterpret_cast<uchar *>(reply.data()) + 32);
    server.write(reinterpret_cast<uchar *>(reply.data()) + 40);
    return reply;
}

QList<quint32> TstNtp::clockWrites(const QSignalSpy &writes) const
{
    QList<quint32> words;
    for (const QVariantList &write : writes) {
        // Only writes of 562, the station clock, count; one with a third argument other than 2
        // turns the whole result into { 0 }, which no expected list matches.
        if (write.at(0).value<quint16>() == 562) {
            words << write.at(1).toUInt();
            if (write.at(2).toInt() != 2)
                return { 0 };
        }
    }
    return words;
}

void TstNtp::requestCarriesTheStationsUtcTime()
{
    params()->slotParamUpdated(562, 1700000000u, 2);
    report(1367, 18000.0f);
    configureServer();
    const QNetworkDatagram request = captureRequest();
    QCOMPARE(request.data().size(), 48);
    // 0x23 is version 4, client mode.
    QCOMPARE(quint8(request.data().at(0)), quint8(0x23));
    const NtpTimestamp sent
        = NtpTimestamp::read(reinterpret_cast<const uchar *>(request.data().constData()) + 40);
    // 3908970800 = 1700000000 − 18000 + 2208988800, the seconds from 1900 to 1970: the station
    // clock minus the 1367 offset, on the NTP timescale.
    QCOMPARE(sent.seconds, 3908970800u);
    QCOMPARE(sent.fraction, 0u);
    QVERIFY(MainApplication::getInstance()->isNtpTimerActive());
}

void TstNtp::genuineReplyMovesTheClock()
{
    params()->slotParamUpdated(562, 1700000000u, 2);
    report(1367, 0.0f);
    configureServer();
    const QNetworkDatagram request = captureRequest();
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    m_server.writeDatagram(request.makeReply(replyTo(request.data(), 2500)));
    // With 1367 at 0, the 2500 ms offset takes 1700000000 to 1700000002: only whole seconds are
    // written.
    QTRY_COMPARE(clockWrites(writes), QList<quint32> { 1700000002u });
}

void TstNtp::forgedRepliesNeverMoveTheClock_data()
{
    QTest::addColumn<QString>("forgery");
    for (const char *forgery : { "other sender port", "other originate", "client mode", "kiss of death",
                                 "stratum 16", "unsynchronised", "zero transmit", "duplicate", "47 bytes" })
        QTest::newRow(forgery) << QString::fromLatin1(forgery);
}

void TstNtp::forgedRepliesNeverMoveTheClock()
{
    QFETCH(QString, forgery);
    params()->slotParamUpdated(562, 1700000000u, 2);
    configureServer();
    const QNetworkDatagram request = captureRequest();
    QByteArray reply = replyTo(request.data(), 60000);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);

    // The duplicate case first lets the genuine reply through and waits for its clock write; the
    // same bytes are then sent again below and must be refused.
    if (forgery == "duplicate") {
        m_server.writeDatagram(request.makeReply(reply));
        QTRY_COMPARE(clockWrites(writes).size(), 1);
    } else if (forgery == "other originate") {
        // Byte 31 is the last of the originate timestamp, so it no longer matches the request.
        reply[31] = char(reply.at(31) ^ 1);
    } else if (forgery == "client mode") {
        reply[0] = char(0x23);
    } else if (forgery == "kiss of death") {
        reply[1] = 0;
    } else if (forgery == "stratum 16") {
        reply[1] = 16;
    } else if (forgery == "unsynchronised") {
        // 0xE4 sets the leap indicator to 3, meaning the server is unsynchronised.
        reply[0] = char(0xE4);
    } else if (forgery == "zero transmit") {
        reply.replace(40, 8, QByteArray(8, '\0'));
    } else if (forgery == "47 bytes") {
        reply.chop(1);
    }
    const int before = clockWrites(writes).size();
    // The same bytes from another local port must be dropped; only the server's address and port
    // are accepted.
    if (forgery == "other sender port") {
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        stranger.writeDatagram(reply, request.senderAddress(), quint16(request.senderPort()));
    } else {
        m_server.writeDatagram(request.makeReply(reply));
    }
    // Refusals leave no trace, so the test waits 300 ms and then checks that no further clock
    // write came.
    QTest::qWait(300);
    QCOMPARE(clockWrites(writes).size(), before);
}

void TstNtp::switchedOffWhileArmed()
{
    configureServer();
    MainApplication::getInstance()->setSyncTimerNtp();
    report(1353, 0.0f);
    // The armed timer fires once, sends nothing and stays stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!MainApplication::getInstance()->isNtpTimerActive(), 4000);
    QVERIFY(!m_server.waitForReadyRead(300));
}

void TstNtp::realServerCorrectsTheClock()
{
    // m_server gives up the port so that chronyd can bind it; the application keeps sending to
    // that same port.
    m_server.close();
    QTemporaryDir dir;
    QFile config(dir.filePath("chrony.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\n"
                       "pidfile %2/chronyd.pid\ndriftfile %2/drift\n")
            .arg(serverPort())
            .arg(dir.path())
            .toUtf8());
    config.close();
    QProcess chronyd;
    chronyd.setProcessChannelMode(QProcess::ForwardedChannels);
    // -x keeps chronyd from changing the host clock and -d keeps it in the foreground, while
    // "local stratum 8" lets it serve time with no upstream source.
    chronyd.start("/usr/sbin/chronyd", { "-f", config.fileName(), "-x", "-d", "-u", "root" });
    if (!chronyd.waitForStarted(5000))
        QSKIP("chronyd is not installed");
    // Gives chronyd time to start answering before the first request goes out.
    QTest::qWait(1500);

    // The station's clock is an hour late.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    params()->slotParamUpdated(562, quint32(now - 3600), 2);
    report(1367, 0.0f);
    configureServer();
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    // Up to five requests, one a second, stopping as soon as a clock write is seen.
    for (int attempt = 0; attempt < 5 && clockWrites(writes).isEmpty(); ++attempt) {
        MainApplication::getInstance()->sendRequestNtp();
        QTest::qWait(1000);
    }
    chronyd.terminate();
    chronyd.waitForFinished(5000);
    QCOMPARE(clockWrites(writes).size(), 1);
    // The written clock must lie within 2 s of the host's own time.
    QVERIFY(qAbs(qint64(clockWrites(writes).first()) - QDateTime::currentSecsSinceEpoch()) <= 2);
}

int main(int argc, char *argv[])
{
    // Both variables must be set before MainApplication is built; the device path names a socket
    // that does not exist, so no controller sits behind the application.
    qputenv("ZCU_NTP_PORT", QByteArray::number(TstNtp::serverPort()));
    qputenv("ZCU_SPI_DEVICE", "unix:/nonexistent/core.sock");
    MainApplication app(argc, argv);
    TstNtp test;
    const int result = QTest::qExec(&test, argc, argv);
    // Tears down the driver, check and server before app goes out of scope.
    app.quitApplication();
    return result;
}

#include "tst_ntp.moc"
