/*
 * Runs the real SpiDriver in a SpiThread against a separately started controller simulator, with
 * the parameter store and event log built on a database in a temporary directory. The test
 * functions run in declaration order and share this one link. The first starts the thread and
 * waits for the full synchronisation, and the later ones rely on the synchronised store and on the
 * events read at start. Each test switches its simulator faults on and clears them itself. Cleanup
 * ends the thread before stopping the simulator.
 */
#include "common.h"
#include "coresimprocess.h"
#include "database.h"
#include "log_event.h"
#include "parameters.h"
#include "simulatorport.h"
#include "spidriver.h"
#include "spithread.h"

#include <QSqlDatabase>
#include <QtTest>

// The real link driver in its thread against the real controller simulator,
// feeding the real parameter store.
class TstLinkIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fullSynchronisationMatchesTheController();
    void writeComesBackThroughTheController();
    void faultsLoseNoWriteAndCorruptNoValue();
    void eventsArriveThroughTheLink();
    void silenceDeclaresTheLinkLostOnce();

private:
    bool waitForValue(quint16 id, float value, int timeoutMs = 10000);

    QTemporaryDir m_dir;
    std::unique_ptr<CoreSimProcess> m_sim;
    Parameters *m_params = nullptr;
    LogEvent *m_log = nullptr;
    SpiThread *m_thread = nullptr;
    SpiDriver *m_driver = nullptr;
};

// The driver is moved into the thread so its slots run there, but the thread is not started here.
// fullSynchronisationMatchesTheController starts it, so its signal spies see the first exchanges.
// The log connections form a loop: signalStart makes the log re-read every event, new events reach
// the log, and the log's read requests go back to the driver.
void TstLinkIntegration::initTestCase()
{
    m_sim = std::make_unique<CoreSimProcess>(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(m_sim->start());
    QVERIFY(Database::initialization(m_dir.path()));
    m_params = new Parameters(this);
    // 2927 is the size of the parameter set in the test database. The sync and dump checks below
    // expect the same count.
    QCOMPARE(m_params->count(), 2927);

    m_thread = new SpiThread(this);
    m_driver = new SpiDriver(m_thread, false, std::make_unique<SimulatorPort>(m_sim->socketPath()));
    m_driver->moveToThread(m_thread);
    m_driver->connectParameters(m_params);

    Common::setParameters(m_params);
    m_log = new LogEvent(m_params, this);
    connect(m_driver, &SpiDriver::signalStart, m_log, &LogEvent::syncAllEvent);
    connect(m_driver, &SpiDriver::signalNewEvent, m_log, &LogEvent::slotNewEvent);
    connect(m_log, &LogEvent::signalEventRead, m_driver, &SpiDriver::slotEventRead);
}

void TstLinkIntegration::cleanupTestCase()
{
    // exit only ends the thread's event loop. Between 10 ms waits, queued calls posted to this
    // thread are delivered until the thread has finished.
    m_thread->exit(0);
    while (!m_thread->wait(10))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_sim->stop();
}

// Spins the event loop through qWait every 20 ms, so the driver's queued updates reach the store.
// It returns true once the id is valid and compares exactly equal as a float, and false after
// timeoutMs.
bool TstLinkIntegration::waitForValue(quint16 id, float value, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        if (m_params->getValidity(id) && m_params->get(id) == value)
            return true;
        QTest::qWait(20);
    }
    return false;
}

void TstLinkIntegration::fullSynchronisationMatchesTheController()
{
    QSignalSpy begin(m_params, &Parameters::signalSyncBegin);
    QSignalSpy end(m_params, &Parameters::signalSyncEnd);
    QSignalSpy started(m_driver, &SpiDriver::signalStart);
    // The link starts only here, so this test must stay first. It allows 60 s for the whole image,
    // and the first argument of signalSyncBegin must be the full count.
    m_thread->start(QThread::LowPriority);
    QVERIFY(end.wait(60000));
    QCOMPARE(started.count(), 1);
    QCOMPARE(begin.at(0).at(0).toInt(), 2927);

    // Let announced changes settle, then compare the whole image.
    QTest::qWait(500);
    const auto table = m_sim->dump();
    QCOMPARE(table.size(), 2927);
    // The clock and the run / stop time count on between the panel's read and the dump.
    const QSet<quint16> tickingOnTheirOwn { 528, 529, 562 };
    int compared = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const ParameterDef *def = m_params->getParameter(it.key());
        QVERIFY2(def, qPrintable(QString::number(it.key())));
        QCOMPARE(float(def->min), unTypeData::fromWord(it->min).toFloat());
        QCOMPARE(float(def->max), unTypeData::fromWord(it->max).toFloat());
        QCOMPARE(int(def->physic), it->physic);
        if (tickingOnTheirOwn.contains(it.key()))
            continue;
        QVERIFY2(quint32(def->data) == it->word, qPrintable(QStringLiteral("parameter %1").arg(it.key())));
        ++compared;
    }
    QCOMPARE(compared, 2927 - tickingOnTheirOwn.size());
}

void TstLinkIntegration::writeComesBackThroughTheController()
{
    QSignalSpy updates(m_params, SIGNAL(signalParamUpdated(quint16, quint8)));
    m_params->set(quint16(10002), 42.5f);
    // The store changes only when the controller reports the new value.
    QCOMPARE(m_params->get(10002) == 42.5f, false);
    QVERIFY(waitForValue(10002, 42.5f));
    const QStringList reply = m_sim->command(QStringLiteral("get 10002"));
    // The third space-separated field of the simulator's "get" reply is the stored word in hex.
    // 0x422A0000 is 42.5 in IEEE 754 single precision, so the value arrived unchanged.
    QCOMPARE(reply.last().split(QLatin1Char(' ')).value(2), QStringLiteral("422A0000"));
}

void TstLinkIntegration::faultsLoseNoWriteAndCorruptNoValue()
{
    // For each target, every word it may legitimately hold: its starting word plus each word set
    // below. A Value update to any other word is recorded in wrongValues.
    const QList<quint16> targets { 10002, 10025, 10026, 517 };
    QHash<quint16, QSet<quint32>> written;
    for (quint16 id : targets)
        written[id].insert(m_params->getU32(id));
    QList<quint32> wrongValues;
    QObject watch; // ends the connection with this test
    connect(m_params, &Parameters::signalParamUpdated, &watch, [&](quint16 id, quint8 cmd) {
        if (cmd == ParamCmd::Value && written.contains(id) && !written[id].contains(m_params->getU32(id)))
            wrongValues << id;
    });

    // These faults stay on in the simulator until the "fault clear" at the end of this test.
    QVERIFY(m_sim->ok(QStringLiteral("fault crc 40")));
    QVERIFY(m_sim->ok(QStringLiteral("fault status 40")));
    QVERIFY(m_sim->ok(QStringLiteral("fault garbage 200")));
    QVERIFY(m_sim->ok(QStringLiteral("fault split 200")));
    QVERIFY(m_sim->ok(QStringLiteral("fault cmd 20")));

    const quint64 totalBefore = m_driver->statistics().total;
    for (int round = 1; round <= 60; ++round) {
        for (quint16 id : targets) {
            // Worked example: in round 1 id 10002 gets 1 + (10002 % 7 = 6) / 4 = 2.5. In round 60
            // it gets 20 + 1.5 = 21.5. The ids differ in their remainder mod 7, so the four
            // targets never share a value within a round.
            const float value = float(round % 40) + float(id % 7) / 4.0f;
            written[id].insert(unTypeData::fromFloat(value).toU32());
            m_params->set(id, value);
        }
        QTest::qWait(40);
    }
    // Only the last round's value counts: 60 % 40 = 20 plus the per-id fraction. With the faults,
    // up to 30 s is allowed for it to settle.
    for (quint16 id : targets)
        QVERIFY2(waitForValue(id, float(60 % 40) + float(id % 7) / 4.0f, 30000),
                 qPrintable(QString::number(id)));

    QVERIFY(wrongValues.isEmpty());
    // Under faults the link must still have made over 100 exchanges, with at least one CRC error
    // and at least one status-1 refusal counted.
    QVERIFY(m_driver->statistics().total - totalBefore > 100);
    QVERIFY(m_driver->statistics().errCrc > 0);
    QVERIFY(m_driver->statistics().errCrcSlave > 0);
    const QStringList stats = m_sim->command(QStringLiteral("stats"));
    QVERIFY2(stats.last().contains(QStringLiteral("refused=")), qPrintable(stats.last()));
    QVERIFY(m_sim->ok(QStringLiteral("fault clear")));
}

void TstLinkIntegration::eventsArriveThroughTheLink()
{
    // The full re-read at the start brought the controller's records.
    QTRY_VERIFY_WITH_TIMEOUT(!m_log->events().isEmpty(), 20000);
    // Depends on the earlier start, whose signalStart made the log read all of the controller's
    // records. The log never holds more than its cache size.
    QVERIFY(m_log->events().size() <= LogEvent::cacheSize);

    // A new event is announced through pending code 5 and decoded.
    const QStringList reply = m_sim->command(QStringLiteral("event 3 25046 0 0"));
    QVERIFY2(reply.last().startsWith(QLatin1String("OK")), qPrintable(reply.last()));
    // The simulator answers "OK <number>". That number must arrive through the link and become the
    // newest key in the log.
    const quint32 number = reply.last().split(QLatin1Char(' ')).value(1).toUInt();
    QTRY_VERIFY_WITH_TIMEOUT(m_log->events().contains(number), 10000);
    QCOMPARE(m_log->events().lastKey(), number);
    const QByteArray record = m_log->events().value(number);
    QString message, dateTime;
    QCOMPARE(m_log->getTextEvent(&record, message, dateTime), quint16(25046));
    QCOMPARE(message, QStringLiteral("Пуск запрещён: Давление на приёме насоса"));

    // A protection trip of the running motor brings its values and the stop.
    QVERIFY(m_sim->ok(QStringLiteral("start")));
    // Waits until parameter 13 reads 3.0 through the link before the trip is injected.
    QTRY_COMPARE_WITH_TIMEOUT(m_params->get(13), 3.0f, 10000);
    QVERIFY(m_sim->ok(QStringLiteral("trip")));
    QStringList messages;
    // Each retry rebuilds messages from every full-size record whose text decodes. It succeeds
    // once there are at least two and the newest starts with the stop text, and the one before it
    // must then match the protection-trip pattern.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            messages.clear();
            for (const QByteArray &event : m_log->events()) {
                if (event.size() == EventRecord::size && m_log->getTextEvent(&event, message, dateTime))
                    messages << message;
            }
            return messages.size() >= 2 && messages.last().startsWith(QStringLiteral("Стоп"));
        }(),
        10000);
    QCOMPARE(messages.last(), QStringLiteral("Стоп. Перегруз двигателя"));
    QVERIFY2(QRegularExpression(QStringLiteral("^Сработала защита: Перегруз двигателя \\d+ > \\d+ %$"))
                 .match(messages.at(messages.size() - 2))
                 .hasMatch(),
             qPrintable(messages.at(messages.size() - 2)));
}

// While the simulator is silent, exactly one loss (false) must be reported. After silence ends,
// exactly one reconnect (true) follows, and nothing more arrives in the next 300 ms.
void TstLinkIntegration::silenceDeclaresTheLinkLostOnce()
{
    QSignalSpy connected(m_driver, &SpiDriver::signalConnectCore);
    QVERIFY(m_sim->ok(QStringLiteral("fault silence on")));
    QVERIFY(connected.wait(30000));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);

    QVERIFY(m_sim->ok(QStringLiteral("fault silence off")));
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 10000);
    QCOMPARE(connected.at(1).at(0).toBool(), true);
    QTest::qWait(300);
    QCOMPARE(connected.count(), 2);
}

QTEST_GUILESS_MAIN(TstLinkIntegration)
#include "tst_linkintegration.moc"
