/*
 * Exercises ParametersHandler, owned by the fixture's Parameters object, which turns controller
 * value reports into signals, acknowledging writes through signalParamWrite, and system commands.
 * In Log mode SystemCommand only logs a command, so init installs a message handler that collects
 * every message into capturedLog, and commandsRun picks out the lines of commands that would have
 * run. Tests report values through StoreFixture, count signals or writes with QSignalSpy, and use
 * qWait or QTRY_COMPARE where address handling waits for addressDelayMs. init confirms Log mode
 * before any report is made, and cleanup puts the default handler back before the store goes away.
 */
#include "parametershandler.h"
#include "storefixture.h"

#include <limits>
#include <QtTest>

namespace {
// Has to be global, because qInstallMessageHandler takes a plain function that cannot capture
// state; init clears it for each test.
QStringList capturedLog;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog << message;
}
} // namespace

// The side effects of controller reports, with system commands only logged.
class TstParametersHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalsOfValueReports_data();
    void signalsOfValueReports();
    void onlyValueReportsAct();
    void notANumberNeverActs();
    void twoPhaseRequests_data();
    void twoPhaseRequests();
    void addressBurstSetsOnce();
    void badAddressByteRunsNothing();
    void gateway();
    void clockIsSetOncePerRun();
    void languageAndProtocolChanges();
    void conditionFlagAndState_data();
    void conditionFlagAndState();
    void resynchronisation();
    void handshakeWrites();

private:
    // The handler belongs to params, so this pointer is valid only while m_store exists.
    ParametersHandler *handler() const { return m_store->params->handler(); }
    QStringList commandsRun() const
    {
        return capturedLog.filter(QStringLiteral("SystemCommand: not run here:"));
    }
    std::unique_ptr<StoreFixture> m_store;
};

void TstParametersHandler::init()
{
    m_store = std::make_unique<StoreFixture>();
    // A default-constructed SystemCommand must be in Log mode, so no test here can run a real
    // command.
    QCOMPARE(SystemCommand().mode(), SystemCommand::Mode::Log);
    capturedLog.clear();
    // From here on, log output goes into capturedLog instead of Qt's default output.
    qInstallMessageHandler(captureMessage);
}

void TstParametersHandler::cleanup()
{
    // Passing nullptr restores Qt's default handler before the store is destroyed, so later
    // messages do not reach capturedLog.
    qInstallMessageHandler(nullptr);
    m_store.reset();
}

void TstParametersHandler::signalsOfValueReports_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("count");

    // The signal is passed as a SIGNAL() string so that one test function can watch any signal; a
    // count of 0 marks a value that must not emit, such as 594 at 3 or 765 at 0.
    QTest::newRow("log copy started") << 594 << 1.0f << QByteArray(SIGNAL(signalLogCopyStart())) << 1;
    QTest::newRow("log copy finished") << 594 << 2.0f << QByteArray(SIGNAL(signalLogCopyFinish())) << 1;
    QTest::newRow("log copy other") << 594 << 3.0f << QByteArray(SIGNAL(signalLogCopyFinish())) << 0;
    QTest::newRow("wait dialog on") << 761 << 1.0f << QByteArray(SIGNAL(signalShowWaitDialog(quint16, bool)))
                                    << 1;
    QTest::newRow("settings reset wait")
        << 1394 << 0.0f << QByteArray(SIGNAL(signalShowWaitDialog(quint16, bool))) << 1;
    QTest::newRow("error code") << 765 << 12.0f << QByteArray(SIGNAL(signalShowErrorDialog(int))) << 1;
    QTest::newRow("no error") << 765 << 0.0f << QByteArray(SIGNAL(signalShowErrorDialog(int))) << 0;
    QTest::newRow("company dialog") << 1326 << 1.0f << QByteArray(SIGNAL(signalRevozarDialog())) << 1;
    QTest::newRow("usb medium") << 1478 << 1.0f << QByteArray(SIGNAL(signalShowUsbConnectDialog())) << 1;
    QTest::newRow("usb medium gone") << 1478 << 0.0f << QByteArray(SIGNAL(signalShowUsbConnectDialog())) << 0;
    QTest::newRow("deviation") << 1513 << 4.0f << QByteArray(SIGNAL(signalIndicationDelay())) << 1;
    QTest::newRow("ntp period") << 1354 << 60.0f << QByteArray(SIGNAL(signalNtpSettingsChanged())) << 1;
    QTest::newRow("time zone") << 1367 << 10800.0f << QByteArray(SIGNAL(signalNtpSettingsChanged())) << 1;
    QTest::newRow("brightness") << 1209 << 80.0f << QByteArray(SIGNAL(signalSetBacklight(bool))) << 1;
    QTest::newRow("update question") << 757 << 3.0f << QByteArray(SIGNAL(signalShowUpdateDialog())) << 1;
    QTest::newRow("drive update started") << 2154 << 1.0f << QByteArray(SIGNAL(signalUpdateVsdStart())) << 1;
    QTest::newRow("drive update finished")
        << 2154 << 2.0f << QByteArray(SIGNAL(signalUpdateVsdFinish())) << 1;
    QTest::newRow("unrelated parameter") << 10 << 1.0f << QByteArray(SIGNAL(signalSetBacklight(bool))) << 0;
}

void TstParametersHandler::signalsOfValueReports()
{
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QByteArray, signal);
    QFETCH(int, count);

    // The string form of QSignalSpy takes the signature that SIGNAL() produces, including its
    // leading marker.
    QSignalSpy spy(handler(), signal.constData());
    m_store->report(quint16(id), value);
    QCOMPARE(spy.count(), count);
}

void TstParametersHandler::onlyValueReportsAct()
{
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QSignalSpy wait(handler(), &ParametersHandler::signalShowWaitDialog);
    // Min, Max, Physic and 0 are reports of something other than the value, so values that act
    // elsewhere in these tests (694 raised, 761 on) must cause no write, no wait dialog and no
    // command here.
    for (quint8 cmd : { quint8(ParamCmd::Min), quint8(ParamCmd::Max), quint8(ParamCmd::Physic), quint8(0) }) {
        m_store->report(694, 1.0f, cmd);
        m_store->report(694, 0.0f, cmd);
        m_store->report(761, 1.0f, cmd);
    }
    QCOMPARE(writes.count(), 0);
    QCOMPARE(wait.count(), 0);
    QVERIFY(commandsRun().isEmpty());
}

void TstParametersHandler::notANumberNeverActs()
{
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = handler()->metaObject();
    // methodOffset skips the methods inherited from QObject, so only signals declared by the
    // handler's own class are watched; the "2" prefix matches what SIGNAL() produces.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(
                handler(), ("2" + meta->method(i).methodSignature()).constData()));
    }
    // Every id that acts in these tests gets a NaN, and none of them may write, emit or run
    // anything.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (quint16 id : { 13,  562, 570, 578, 594,  595,  633,  694,  757,  759,  760,  761,
                        763, 765, 864, 868, 1209, 1326, 1353, 1367, 1478, 1513, 2052, 2154 })
        m_store->report(id, nan);
    // Waits beyond addressDelayMs so that any timed address or gateway handling would already have
    // run.
    QTest::qWait(ParametersHandler::addressDelayMs + 100);
    QCOMPARE(writes.count(), 0);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QVERIFY(commandsRun().isEmpty());
}

void TstParametersHandler::twoPhaseRequests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("command");
    QTest::newRow("power-off") << 694 << "/sbin/poweroff";
    QTest::newRow("reboot") << 759 << "/sbin/reboot";
}

void TstParametersHandler::twoPhaseRequests()
{
    QFETCH(int, id);
    QFETCH(QString, command);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);

    // At rest nothing happens.
    m_store->report(quint16(id), 0.0f);
    QCOMPARE(writes.count(), 0);

    // Raised: acknowledged with one write of 0, nothing run yet.
    m_store->report(quint16(id), 1.0f);
    m_store->report(quint16(id), 1.0f);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(writes.at(0), QVariantList({ quint16(id), unTypeData::fromFloat(0.0f).toU32(), 1 }));
    QVERIFY(commandsRun().isEmpty());

    // The acknowledged 0 coming back runs the command.
    m_store->report(quint16(id), 0.0f);
    QCOMPARE(commandsRun(), QStringList { "SystemCommand: not run here: " + command });
    QCOMPARE(writes.count(), 1);
}

void TstParametersHandler::addressBurstSetsOnce()
{
    // The first four values form the address and the last four the netmask, as the expected
    // command shows.
    const float bytes[] = { 10, 1, 2, 3, 255, 255, 255, 0 };
    for (quint16 i = 0; i < 8; ++i)
        m_store->report(quint16(864 + i), 0.0f);
    // The second burst arrives within half the delay of the first, yet only one command results,
    // and none follows after a further full delay.
    QTest::qWait(ParametersHandler::addressDelayMs / 2);
    for (quint16 i = 0; i < 8; ++i)
        m_store->report(quint16(864 + i), bytes[i]);
    QTRY_COMPARE(commandsRun().size(), 1);
    QCOMPARE(
        commandsRun().first(),
        QStringLiteral("SystemCommand: not run here: /sbin/ifconfig eth0 10.1.2.3 netmask 255.255.255.0"));
    QTest::qWait(ParametersHandler::addressDelayMs + 100);
    QCOMPARE(commandsRun().size(), 1);
    QVERIFY(capturedLog.contains(QStringLiteral("Set Ip-address \"10.1.2.3\" \"255.255.255.0\" true")));
}

void TstParametersHandler::badAddressByteRunsNothing()
{
    // 2.5 is not a whole number and 300 is above 255, so the address and the gateway each log one
    // refusal and run nothing.
    const float bytes[] = { 10, 1, 2.5f, 3, 255, 255, 255, 0 };
    for (quint16 i = 0; i < 8; ++i)
        m_store->report(quint16(864 + i), bytes[i]);
    m_store->report(2052, 10);
    m_store->report(2053, 300);
    m_store->report(2054, 0);
    m_store->report(2055, 1);
    QTest::qWait(ParametersHandler::addressDelayMs + 200);
    QVERIFY(commandsRun().isEmpty());
    QCOMPARE(
        capturedLog.filter("Set Ip-address: parameter 866 holds 2.5, not a byte 0..255; nothing set").size(),
        1);
    QCOMPARE(
        capturedLog.filter("Set Gateway: parameter 2053 holds 300, not a byte 0..255; nothing set").size(),
        1);
}

void TstParametersHandler::gateway()
{
    // Ids 2052 to 2055 carry the four gateway bytes, in order.
    const float bytes[] = { 192, 168, 0, 1 };
    for (quint16 i = 0; i < 4; ++i)
        m_store->report(quint16(2052 + i), bytes[i]);
    QTRY_COMPARE(commandsRun().size(), 1);
    QCOMPARE(commandsRun().first(),
             QStringLiteral("SystemCommand: not run here: route add default gw 192.168.0.1 eth0"));
}

void TstParametersHandler::clockIsSetOncePerRun()
{
    const quint32 march12 = 1773326096; // 2026.03.12 14:34:56 on the station's clock
    m_store->reportWord(562, march12);
    // The second time, one minute later, is not applied, because the clock is set only once per
    // run.
    m_store->reportWord(562, march12 + 60);
    QCOMPARE(commandsRun(), QStringList { "SystemCommand: not run here: date -s 2026.03.12-14:34:56" });
}

void TstParametersHandler::languageAndProtocolChanges()
{
    QSignalSpy language(handler(), &ParametersHandler::signalLanguageChanged);
    QSignalSpy backlight(handler(), &ParametersHandler::signalSetBacklight);
    QSignalSpy scada(handler(), &ParametersHandler::signalScadaProtocolChanged);

    // The first reports always count, even of 0.
    m_store->report(570, 0.0f);
    m_store->report(578, 0.0f);
    QCOMPARE(language.count(), 1);
    QCOMPARE(scada.count(), 1);

    // 570 has now been reported as 0, 1 and 1: the first report and the change count, the repeat
    // does not, which gives 2.
    m_store->report(570, 1.0f);
    m_store->report(570, 1.0f);
    QCOMPARE(language.count(), 2);
    QCOMPARE(backlight.count(), 3);

    // 578 goes 0, 1, 1, 0: the first report and both changes count, the repeat does not, which
    // gives 3.
    m_store->report(578, 1.0f);
    m_store->report(578, 1.0f);
    m_store->report(578, 0.0f);
    QCOMPARE(scada.count(), 3);
}

void TstParametersHandler::conditionFlagAndState_data()
{
    QTest::addColumn<float>("driveType");
    QTest::addColumn<float>("driveAlarm");
    QTest::addColumn<float>("state");
    QTest::addColumn<float>("flag");
    QTest::addColumn<int>("delays");
    QTest::addColumn<QVariantList>("blocks");
    QTest::addColumn<QVariantList>("restarts");

    // Flag 1 delays unless the drive type is 1 with no alarm; flag 2 restarts only when the state
    // is 0, and while running emits no restart; flag 3 blocks; every other row emits false on the
    // block and restart signals.
    QTest::newRow("delay, other drive")
        << 2.0f << 0.0f << 3.0f << 1.0f << 1 << QVariantList { false } << QVariantList { false };
    QTest::newRow("delay, own drive with alarm")
        << 1.0f << 7.0f << 3.0f << 1.0f << 1 << QVariantList { false } << QVariantList { false };
    QTest::newRow("delay, own drive no alarm")
        << 1.0f << 0.0f << 3.0f << 1.0f << 0 << QVariantList { false } << QVariantList { false };
    QTest::newRow("restart pending, stopped")
        << 1.0f << 0.0f << 0.0f << 2.0f << 0 << QVariantList { false } << QVariantList { true };
    QTest::newRow("restart pending, running")
        << 1.0f << 0.0f << 3.0f << 2.0f << 0 << QVariantList { false } << QVariantList {};
    QTest::newRow("blocked") << 1.0f << 0.0f << 0.0f << 3.0f << 0 << QVariantList { true }
                             << QVariantList { false };
}

void TstParametersHandler::conditionFlagAndState()
{
    QFETCH(float, driveType);
    QFETCH(float, driveAlarm);
    QFETCH(float, state);
    QFETCH(float, flag);
    QFETCH(int, delays);
    QFETCH(QVariantList, blocks);
    QFETCH(QVariantList, restarts);

    // The preconditions are reported before the spies are created, so their own side effects are
    // not counted.
    m_store->report(685, driveType);
    m_store->report(843, driveAlarm);
    m_store->report(13, state);
    QSignalSpy delay(handler(), &ParametersHandler::signalCcsDelay);
    QSignalSpy block(handler(), &ParametersHandler::signalCcsBlock);
    QSignalSpy restart(handler(), &ParametersHandler::signalCcsRestart);
    m_store->report(633, flag);

    QCOMPARE(delay.count(), delays);
    QVariantList blockValues, restartValues;
    for (const auto &args : block)
        blockValues << args.at(0);
    for (const auto &args : restart)
        restartValues << args.at(0);
    QCOMPARE(blockValues, blocks);
    QCOMPARE(restartValues, restarts);

    // The countdown starts when a pending restart finds the station stopped.
    restart.clear();
    // Reporting the stopped state again emits a restart only in the flag-2 rows.
    m_store->report(13, 0.0f);
    QCOMPARE(restart.count(), flag == 2.0f ? 1 : 0);
}

void TstParametersHandler::resynchronisation()
{
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QSignalSpy begin(m_store->params.get(), &Parameters::signalSyncBegin);
    // A value of 0 requests nothing, while a non-zero value is acknowledged with a 0 write and
    // starts one synchronisation.
    m_store->report(760, 0.0f);
    QCOMPARE(writes.count(), 0);

    m_store->report(760, 5.0f);
    QCOMPARE(writes.count(), 1);
    QCOMPARE(writes.at(0), QVariantList({ quint16(760), unTypeData::fromFloat(0.0f).toU32(), 1 }));
    QCOMPARE(begin.count(), 1);

    // A request while the synchronisation runs is acknowledged, not repeated.
    m_store->report(760, 1.0f);
    QCOMPARE(writes.count(), 2);
    QCOMPARE(begin.count(), 1);
}

void TstParametersHandler::handshakeWrites()
{
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QSignalSpy deleted(handler(), &ParametersHandler::signalLogDelFinish);
    // Each of these reports is acknowledged with one write, in the order the reports arrived.
    m_store->report(594, 2.0f);
    m_store->report(2154, 2.0f);
    QCOMPARE(writes.count(), 2);
    QCOMPARE(writes.at(0).at(0).value<quint16>(), quint16(594));
    QCOMPARE(writes.at(1).at(0).value<quint16>(), quint16(2154));

    // Log clearing ends when 595 falls from 1 to 0, never before.
    m_store->report(595, 0.0f);
    // A rise to 1 alone never finishes the clearing; only the following fall to 0 emits
    // signalLogDelFinish once.
    m_store->report(595, 1.0f);
    QCOMPARE(deleted.count(), 0);
    m_store->report(595, 0.0f);
    QCOMPARE(deleted.count(), 1);
}

QTEST_GUILESS_MAIN(TstParametersHandler)
#include "tst_parametershandler.moc"
