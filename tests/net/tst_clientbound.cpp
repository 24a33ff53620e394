#include "clientbound.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

const ClientBound::Limits limits { 4096, 64 * 1024, 1024 * 1024, 300 };

// A connected pair over loopback with small kernel buffers, so unsent
// output stays in the panel's socket soon.
struct Connection
{
    Connection()
    {
        server.listen(QHostAddress::LocalHost);
        client.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        // The client reads nothing unless a test makes it.
        client.setReadBufferSize(1);
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        client.waitForConnected(2000);
        server.waitForNewConnection(2000);
        panel = server.nextPendingConnection();
        panel->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    }

    // Answers as a server does: a 16 kB answer whenever the bound lets a
    // request be read, until the kernel's buffers are full and the output
    // stays above the bound. Returns the connection that keeps answering.
    QMetaObject::Connection keepAnswering(ClientBound &bound)
    {
        auto answer = [this, &bound] {
            while (bound.acceptsRequests()) {
                panel->write(QByteArray(16 * 1024, 'x'));
                bound.checkOutput();
            }
        };
        answer();
        return QObject::connect(&bound, &ClientBound::resumed, answer);
    }

    QTcpServer server;
    QTcpSocket client;
    QTcpSocket *panel = nullptr;
};

} // namespace

class TstClientBound : public QObject
{
    Q_OBJECT

private slots:
    void clientThatReadsNothingIsDropped();
    void clientThatReadsIsServedAgain();
    void outputPastTheMaximumDropsAtOnce();
};

void TstClientBound::clientThatReadsNothingIsDropped()
{
    Connection c;
    ClientBound bound(c.panel, limits, QStringLiteral("Test: 1"));
    QSignalSpy gone(c.panel, &QAbstractSocket::disconnected);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Test: 1: disconnected, it has read nothing of \\d+ "
                                            "unsent bytes for 0.3 s$"));
    c.keepAnswering(bound);
    QCOMPARE(c.panel->readBufferSize(), limits.readBuffer);
    QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 10000);
    QVERIFY(!bound.acceptsRequests());
}

void TstClientBound::clientThatReadsIsServedAgain()
{
    Connection c;
    ClientBound::Limits patient = limits;
    patient.outputMax = 8 * 1024 * 1024;
    patient.stallTimeoutMs = 500;
    ClientBound bound(c.panel, patient, QStringLiteral("Test: 2"));
    QSignalSpy resumed(&bound, &ClientBound::resumed);
    QSignalSpy gone(c.panel, &QAbstractSocket::disconnected);
    c.panel->write(QByteArray(3 * 1024 * 1024, 'x'));
    QVERIFY(bound.checkOutput());
    QVERIFY(!bound.acceptsRequests());

    // Read slowly: each read is progress, so the client is not dropped
    // although the drain takes longer than the stall time-out.
    c.client.setReadBufferSize(32 * 1024);
    QElapsedTimer draining;
    draining.start();
    while (resumed.isEmpty() && draining.elapsed() < 20000) {
        c.client.waitForReadyRead(20);
        c.client.read(32 * 1024);
        QTest::qWait(20);
    }
    QCOMPARE(resumed.size(), 1);
    QVERIFY2(draining.elapsed() > patient.stallTimeoutMs, qPrintable(QString::number(draining.elapsed())));
    QVERIFY(bound.acceptsRequests());
    QVERIFY(gone.isEmpty());
}

void TstClientBound::outputPastTheMaximumDropsAtOnce()
{
    Connection c;
    ClientBound bound(c.panel, limits, QStringLiteral("Test: 3"));
    c.panel->write(QByteArray(8 * 1024 * 1024, 'x'));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Test: 3: disconnected, \\d+ unsent bytes are over "
                                            "the limit of 1048576$"));
    QVERIFY(!bound.checkOutput());
    QCOMPARE(c.panel->state(), QAbstractSocket::UnconnectedState);
}

QTEST_GUILESS_MAIN(TstClientBound)
#include "tst_clientbound.moc"
