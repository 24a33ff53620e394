#include "coresimprocess.h"
#include "panelprocess.h"
#include "processmetrics.h"
#include "serviceclient.h"

#include <cstring>
#include <memory>
#include <QtTest>

namespace {

// The most event numbers one service packet holds: a 16-bit block of the
// command and 4-byte numbers.
constexpr int numbersPerPacket = 16383;
// The controller's event memory: 5 sectors of 195 records.
constexpr quint32 eventSlots = 975;
constexpr int floodMs = 20000;
// How often, and how long at most, the other clients wait for an answer
// while the flood goes on.
constexpr int probeEveryMs = 500;
constexpr int probeLimitMs = 2000;
constexpr qint64 residentSlackKb = 2 * 1024;
constexpr int syncLimitMs = 120000;

// The clock, the run / stop times and the station's total run and stop
// times count on by themselves between the panel's read and the dump.
const QSet<quint16> tickingOnTheirOwn { 518, 519, 524, 528, 529, 562 };

quint32 floatWord(float value)
{
    quint32 word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

QByteArray eventReadPacket()
{
    QByteArray payload(numbersPerPacket * 4, '\0');
    for (int i = 0; i < numbersPerPacket; ++i)
        qToBigEndian<quint32>(1 + quint32(i) % eventSlots, payload.data() + 4 * i);
    return ServiceClient::packet(ServiceClient::ReadEvents, payload);
}

} // namespace

// The real zcu_gui against the simulated controller, over what outlives a
// single request: a service client that asks for far more events than the
// link can read, and a controller that dies and comes back as a fresh one.
class TstLinkRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eventReadFloodLeavesNoMemoryBehind();
    void restartedControllerIsReadAgainWhole();

private:
    QString logTail() const { return QString::fromUtf8(m_panel->log().right(3000)); }

    CoreSimProcess m_core { QStringLiteral(ZCU_CORE_SIM) };
    std::unique_ptr<PanelProcess> m_panel;
};

void TstLinkRecovery::initTestCase()
{
    QVERIFY(m_core.start());
    m_panel = std::make_unique<PanelProcess>(QStringLiteral(ZCU_GUI_EXECUTABLE), m_core.socketPath());
    QVERIFY(m_panel->start(PanelProcess::Output::Logged));
    QVERIFY2(m_panel->waitUntilSynchronised(syncLimitMs), qPrintable(logTail()));
}

void TstLinkRecovery::cleanupTestCase()
{
    if (m_panel)
        QCOMPARE(m_panel->stop(), 0);
}

// One client floods the link's event queue for 20 s. Its share of the
// queue is fixed, so the panel drops what does not fit, says so a few times
// in the log, and its memory is where it was once the client has left;
// another service client and the console are answered all along.
void TstLinkRecovery::eventReadFloodLeavesNoMemoryBehind()
{
    ServiceClient watcher(m_panel->servicePort());
    QTcpSocket console;
    console.connectToHost(QStringLiteral("127.0.0.1"), m_panel->commandPort());
    QVERIFY(watcher.waitUntilConnected());
    QVERIFY(QTest::qWaitFor([&] { return console.state() == QAbstractSocket::ConnectedState; }, 5000));
    // The startup's own event reads and the panel's first settling.
    QTest::qWait(2000);
    const ProcessMetrics metrics(m_panel->pid());
    const qint64 residentBefore = metrics.residentKb();

    bool watcherAnswered = false;
    QByteArray consoleText;
    const auto drain = [&] {
        watcher.receive([&](const QByteArray &whole) {
            if (ServiceClient::isReport(whole) && ServiceClient::report(whole).id == 10002
                && ServiceClient::report(whole).kind == 2)
                watcherAnswered = true;
        });
        consoleText += console.readAll();
    };

    const QByteArray flood = eventReadPacket();
    qint64 packetsQueued = 0;
    int probes = 0;
    qint64 slowestProbeMs = 0;
    qint64 peakKb = 0;
    {
        ServiceClient flooder(m_panel->servicePort());
        QVERIFY(flooder.waitUntilConnected());
        QElapsedTimer running;
        running.start();
        QElapsedTimer probe;
        bool probing = false;
        qint64 lastProbe = -probeEveryMs;
        while (running.elapsed() < floodMs) {
            while (flooder.socket().bytesToWrite() < 512 * 1024) {
                flooder.send(flood);
                ++packetsQueued;
            }
            // What the panel pushes back is read, as a real client would.
            flooder.receive([](const QByteArray &) {});
            drain();
            if (!probing && running.elapsed() - lastProbe >= probeEveryMs) {
                lastProbe = running.elapsed();
                watcherAnswered = false;
                consoleText.clear();
                watcher.send(ServiceClient::readPacket(ServiceClient::ReadValues, { 10002 }));
                console.write("get 10002\r\n");
                probe.start();
                probing = true;
            }
            if (probing && watcherAnswered && consoleText.contains("El 10002 is")) {
                probing = false;
                ++probes;
                slowestProbeMs = qMax(slowestProbeMs, probe.elapsed());
            }
            QVERIFY2(!probing || probe.elapsed() < probeLimitMs,
                     qPrintable(QStringLiteral("probe %1 unanswered after %2 ms (service %3, console \"%4\")")
                                    .arg(probes + 1)
                                    .arg(probe.elapsed())
                                    .arg(watcherAnswered)
                                    .arg(QString::fromLatin1(consoleText))));
            peakKb = qMax(peakKb, metrics.residentKb());
            QTest::qWait(5);
        }
        QVERIFY(flooder.socket().state() == QAbstractSocket::ConnectedState);
    }

    // The client is gone; what it left in the queue is read off meanwhile.
    QTest::qWait(5000);
    drain();
    const qint64 residentAfter = metrics.residentKb();
    qInfo("%lld packets of %d event numbers queued; %d probes, slowest %lld ms; resident %lld kB "
          "before, %lld kB at most, %lld kB after",
          packetsQueued, numbersPerPacket, probes, slowestProbeMs, residentBefore, peakKb, residentAfter);
    QVERIFY(probes >= floodMs / probeLimitMs);
    QVERIFY2(residentAfter - residentBefore < residentSlackKb,
             qPrintable(QStringLiteral("resident %1 kB before the flood, %2 kB after")
                            .arg(residentBefore)
                            .arg(residentAfter)));
    const int dropLines = m_panel->log().count("the link's event queue is full");
    QVERIFY2(dropLines >= 1 && dropLines <= 5, qPrintable(QString::number(dropLines)));
}

// The controller loses its power and comes back with its factory image:
// the panel says the link is lost, then reads everything again before it
// says the link is back, so that none of the old controller's values,
// limits or physical quantities stays behind.
void TstLinkRecovery::restartedControllerIsReadAgainWhole()
{
    ServiceClient watcher(m_panel->servicePort());
    QVERIFY(watcher.waitUntilConnected());

    // The old controller's own values, which the new one will not have.
    QVERIFY(m_core.ok(QStringLiteral("set 10025 12.5")));
    QVERIFY(m_core.ok(QStringLiteral("set 517 4242")));
    QVERIFY(m_core.ok(QStringLiteral("limits 10026 5 70")));
    QVERIFY(m_core.ok(QStringLiteral("physic 517 3")));
    const QList<quint16> changed { 10025, 10026, 517 };
    QVERIFY(watcher.waitFor(
        [&] {
            const QHash<quint32, quint32> image = watcher.readImage(changed, 2000);
            return image.value(2 << 16 | 10025) == floatWord(12.5f)
                && image.value(2 << 16 | 517) == floatWord(4242)
                && image.value(8 << 16 | 10026) == floatWord(70)
                && image.value(15 << 16 | 517) == floatWord(3);
        },
        10000));

    const int statesBefore = watcher.linkStates().size();
    m_core.kill();
    QVERIFY2(watcher.waitFor([&] { return watcher.linkStates().mid(statesBefore).contains(0); }, 30000),
             qPrintable(logTail()));

    // The new controller may have its own values before the panel relinks.
    QVERIFY(m_core.start());
    QElapsedTimer relinking;
    relinking.start();
    QVERIFY(m_core.ok(QStringLiteral("set 10002 37.5")));
    QVERIFY(m_core.ok(QStringLiteral("limits 10025 1 90")));
    QVERIFY(m_core.ok(QStringLiteral("physic 10026 3")));
    const auto backAfterLoss = [&] {
        const QList<quint32> states = watcher.linkStates().mid(statesBefore);
        const int lost = states.indexOf(0);
        return lost >= 0 && states.indexOf(1, lost) > lost;
    };
    QVERIFY2(watcher.waitFor(backAfterLoss, syncLimitMs), qPrintable(logTail()));
    qInfo("link back %lld ms after the new controller started", relinking.elapsed());

    // What the controller announces after the panel's last read settles.
    QTest::qWait(1000);
    const QHash<quint16, CoreSimProcess::Entry> table = m_core.dump();
    QCOMPARE(table.size(), 2927);
    const QHash<quint32, quint32> image = watcher.readImage(table.keys(), 30000);
    QCOMPARE(image.size(), 4 * table.size());
    QStringList differences;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const quint16 id = it.key();
        if (!tickingOnTheirOwn.contains(id) && image.value(2 << 16 | id) != it->word)
            differences << QStringLiteral("%1 value %2").arg(id).arg(image.value(2 << 16 | id), 8, 16);
        if (image.value(7 << 16 | id) != it->min)
            differences << QStringLiteral("%1 min %2").arg(id).arg(image.value(7 << 16 | id), 8, 16);
        if (image.value(8 << 16 | id) != it->max)
            differences << QStringLiteral("%1 max %2").arg(id).arg(image.value(8 << 16 | id), 8, 16);
        if (image.value(15 << 16 | id) != floatWord(float(it->physic)))
            differences << QStringLiteral("%1 physic %2").arg(id).arg(image.value(15 << 16 | id), 8, 16);
    }
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("%1 differ from the new controller: %2")
                            .arg(differences.size())
                            .arg(differences.mid(0, 20).join(QStringLiteral(", ")))));
}

QTEST_GUILESS_MAIN(TstLinkRecovery)
#include "tst_linkrecovery.moc"
