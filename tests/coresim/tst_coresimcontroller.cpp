#include "common.h"
#include "coresimtest.h"

#include <cmath>
#include <QtTest>

using namespace CoreSimWire;

// The controller's side of the protection, downhole sensor and transformer
// screens: the protections act on their settings, the sensors follow their
// type, the sensor commands answer, the transformer's tap and ratio follow
// the motor, the cable and the supply.
class TstCoreSimController : public CoreSimTest
{
    Q_OBJECT

private slots:
    void protectionTripsAfterItsDelay_data();
    void protectionTripsAfterItsDelay();
    void activationAndTripDelays();
    void tripOutcomes_data();
    void tripOutcomes();
    void restartCountLimit_data();
    void restartCountLimit();

    void sensorTypesTaken();
    void sensorChannelsFollowTheType_data();
    void sensorChannelsFollowTheType();
    void sensorValuesFollowTheMotor();
    void sensorLinkCounters();
    void sensorCommandsReadBackZero_data();
    void sensorCommandsReadBackZero();
    void sensorConfigurationSearch_data();
    void sensorConfigurationSearch();

    void transformerTapFollowsTheSettings_data();
    void transformerTapFollowsTheSettings();

    void driveCommands_data();
    void driveCommands();
    void driveLinkCounters();

    void relayOutputsFollowTheirAction_data();
    void relayOutputsFollowTheirAction();
    void relayDelayAndHold();
    void analogOutputFollowsItsSource_data();
    void analogOutputFollowsItsSource();
    void bypassStepsThroughItsStates_data();
    void bypassStepsThroughItsStates();

    void countersFollowTheStation();
    void resetsClearWhatTheyName_data();
    void resetsClearWhatTheyName();
    void energyPassesOnAtMidnight();
    void panelSoftwareCommands();

    void correctionsScaleTheOutputSide();
};

// --- Protections acting on their settings ----------------------------------

void TstCoreSimController::protectionTripsAfterItsDelay_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("setPoint");
    QTest::addColumn<quint16>("delayCounter");
    QTest::addColumn<float>("stopReason");
    QTest::addColumn<quint16>("tripEvent");
    // Each protection on (3: trip, no restart), watching from the start,
    // with a trip delay of 1 s; then its set-point moves past what the
    // station measures at 10 Hz (current about 32 % of rated, load about
    // 3 %, intake about 8 MPa, motor about 90 °C, vibration about 0.1 g).
    QTest::newRow("motor overload") << QStringList { "set 118 3", "set 120 0", "set 121 1" } << "125 20"
                                    << quint16(735) << 4.0f << quint16(25018);
    QTest::newRow("motor underload") << QStringList { "set 133 3", "set 135 0", "set 136 1", "set 140 0.5" }
                                     << "140 50" << quint16(736) << 3.0f << quint16(25022);
    QTest::newRow("intake pressure") << QStringList { "set 39 1", "set 208 3", "set 210 0", "set 211 1" }
                                     << "215 20" << quint16(741) << 13.0f << quint16(25044);
    QTest::newRow("motor temperature") << QStringList { "set 39 1", "set 223 3", "set 225 0", "set 226 1" }
                                       << "230 50" << quint16(742) << 14.0f << quint16(25040);
    QTest::newRow("motor vibration") << QStringList { "set 39 1", "set 253 3", "set 255 0", "set 256 1" }
                                     << "260 0.01" << quint16(744) << 16.0f << quint16(25124);
    QTest::newRow("intake temperature")
        << QStringList { "set 39 1", "set 2056 3", "set 2058 0", "set 2059 1" } << "2063 50" << quint16(2072)
        << 154.0f << quint16(25338);
}

void TstCoreSimController::protectionTripsAfterItsDelay()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, setPoint);
    QFETCH(quint16, delayCounter);
    QFETCH(float, stopReason);
    QFETCH(quint16, tripEvent);
    QCOMPARE(commands(settings).count("OK"), settings.size());
    QVERIFY(runMotor());
    QTest::qWait(300);
    QCOMPARE(getFloat(666), 3.0f);
    QCOMPARE(getFloat(delayCounter), 0.0f);
    fetchNewEvents();

    QElapsedTimer sinceBeyond;
    sinceBeyond.start();
    QCOMPARE(command("set " + setPoint), QString("OK"));
    // The delay runs: the condition and its flag say so, the counter shows
    // the seconds left.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(666), 4.0f, 1000);
    QCOMPARE(getFloat(633), 1.0f);
    QCOMPARE(getFloat(delayCounter), 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(535), stopReason, 3000);
    QVERIFY2(sinceBeyond.elapsed() >= 950, qPrintable(QString::number(sinceBeyond.elapsed())));
    QCOMPARE(getFloat(delayCounter), 0.0f);
    QCOMPARE(getFloat(633), 0.0f);
    // Recorded with the measurement and the set-point that it passed.
    const float trippedAt = setPoint.section(' ', 1).toFloat();
    bool recorded = false;
    for (const EventRecord &event : fetchNewEvents()) {
        if (event.eventClass != 3)
            continue;
        QCOMPARE(event.id, tripEvent);
        QCOMPARE(event.value2, trippedAt);
        QVERIFY(event.value1 != trippedAt);
        recorded = true;
    }
    QVERIFY(recorded);
}

void TstCoreSimController::activationAndTripDelays()
{
    // Overload beyond its set-point from the start: nothing happens for the
    // 2 s activation delay, then the 60 s trip delay runs.
    QCOMPARE(commands({ "set 120 2", "set 121 60", "set 125 20" }).count("OK"), 3);
    QElapsedTimer sinceStart;
    sinceStart.start();
    QVERIFY(runMotor());
    QTest::qWait(int(qMax<qint64>(0, 1300 - sinceStart.elapsed())));
    QCOMPARE(getFloat(666), 3.0f);
    QCOMPARE(getFloat(735), 0.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(666), 4.0f, 2000);
    QVERIFY2(sinceStart.elapsed() >= 1950, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(getFloat(633), 1.0f);
    const float left = getFloat(735);
    QVERIFY2(left >= 59.0f && left <= 60.0f, qPrintable(QString::number(double(left))));

    // The current back within the set-point ends the delay without a trip.
    QCOMPARE(command("set 125 115"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(666), 3.0f, 1000);
    QCOMPARE(getFloat(633), 0.0f);
    QCOMPARE(getFloat(735), 0.0f);
    QCOMPARE(getFloat(13), 3.0f);
    QVERIFY(protectionEvents().isEmpty());
}

void TstCoreSimController::tripOutcomes_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<float>("state");
    QTest::addColumn<float>("flag");
    QTest::addColumn<float>("condition");
    QTest::addColumn<QVector<quint16>>("events");
    using Events = QVector<quint16>;
    // Mode 2 restarts (with the restart permission 1488 and while the
    // restart count 123 allows), 1 blocks, 3 stops.
    QTest::newRow("restart") << QStringList { "set 118 2" } << 0.0f << 2.0f << 5.0f << Events { 25018 };
    QTest::newRow("block") << QStringList { "set 118 1" } << 6.0f << 3.0f << 6.0f << Events { 25018, 25021 };
    QTest::newRow("on") << QStringList { "set 118 3" } << 0.0f << 0.0f << 0.0f << Events { 25018 };
    QTest::newRow("restart not permitted")
        << QStringList { "set 118 2", "set 1488 0" } << 0.0f << 0.0f << 0.0f << Events { 25018 };
    QTest::newRow("no restart allowed")
        << QStringList { "set 118 2", "set 123 0" } << 6.0f << 3.0f << 6.0f << Events { 25018, 25021 };
}

void TstCoreSimController::tripOutcomes()
{
    QFETCH(QStringList, settings);
    QFETCH(float, state);
    QFETCH(float, flag);
    QFETCH(float, condition);
    QFETCH(QVector<quint16>, events);
    // The restart delay as the protection's screen writes it.
    QCOMPARE(write(122, 1), quint8(0));
    QCOMPARE(commands(settings).count("OK"), settings.size());
    QVERIFY(runMotor());
    fetchNewEvents();

    QCOMPARE(command("trip"), QString("OK"));
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(13) != 1.0f, 2000); // braked
    QCOMPARE(getFloat(13), state);
    QCOMPARE(getFloat(633), flag);
    QCOMPARE(getFloat(666), condition);
    const bool restarts = condition == 5.0f;
    if (restarts) {
        // The restart screen's countdown and count.
        QCOMPARE(getFloat(531), 1.0f);
        QCOMPARE(getFloat(523), 1.0f);
    }
    QCOMPARE(getFloat(535), 4.0f);
    QCOMPARE(protectionEvents(), events);
    if (!restarts) {
        QTest::qWait(1500);
        QCOMPARE(getFloat(13), state);
        return;
    }
    // Started again by itself after the restart delay, for the overload,
    // as the journal tells.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(533), 6.0f, 2500);
    bool restartRecorded = false;
    for (const EventRecord &event : fetchNewEvents())
        restartRecorded = restartRecorded || (event.eventClass == 1 && event.id == 6);
    QVERIFY(restartRecorded);
    QVERIFY(getFloat(13) == 2.0f || getFloat(13) == 3.0f);
    QCOMPARE(getFloat(633), 0.0f);
    QCOMPARE(getFloat(531), 0.0f);
}

void TstCoreSimController::restartCountLimit_data()
{
    QTest::addColumn<float>("resetPeriod");
    QTest::addColumn<bool>("blocks");
    // One restart allowed: a second trip within the reset period blocks; a
    // trip after a whole period without one restarts as the first did.
    QTest::newRow("second trip within the reset period") << 3600.0f << true;
    QTest::newRow("second trip after the reset period") << 1.0f << false;
}

void TstCoreSimController::restartCountLimit()
{
    QFETCH(float, resetPeriod);
    QFETCH(bool, blocks);
    QCOMPARE(
        commands({ "set 122 1", "set 123 1", QString("set 124 %1").arg(double(resetPeriod)) }).count("OK"),
        3);
    const auto tripToCondition = [this](float condition) {
        if (command("trip") != "OK")
            return false;
        QDeadlineTimer deadline(2000);
        while (getFloat(666) != condition && !deadline.hasExpired())
            QTest::qWait(20);
        return getFloat(666) == condition;
    };
    QVERIFY(runMotor());
    QVERIFY(tripToCondition(5.0f));
    QCOMPARE(getFloat(523), 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 3.0f, 4000); // restarted and running
    // The trip, the restart, and the restart's ramp took longer than a second.
    fetchNewEvents();
    QVERIFY(tripToCondition(blocks ? 6.0f : 5.0f));
    QCOMPARE(protectionEvents(), blocks ? QVector<quint16>({ 25018, 25021 }) : QVector<quint16>({ 25018 }));
    QCOMPARE(getFloat(523), 1.0f);
    if (!blocks)
        return;

    // Lifting the block gives the protection its restarts back.
    QCOMPARE(write(774, 1), quint8(0));
    QCOMPARE(getFloat(13), 0.0f);
    QVERIFY(runMotor());
    QVERIFY(tripToCondition(5.0f));
    QCOMPARE(getFloat(523), 1.0f);
}

// --- Downhole sensors -------------------------------------------------------

void TstCoreSimController::sensorTypesTaken()
{
    // Every type the panel offers lies within the limits it reads and is taken.
    const PairList types = Common::valueList(39);
    QCOMPARE(types.size(), 26);
    const float min = wordFloat(readWord(ReadMin, 39));
    const float max = wordFloat(readWord(ReadMax, 39));
    for (int i = 0; i < types.size(); ++i) {
        QVERIFY2(Common::checkRange(types.key(i), double(min), double(max), 1), qPrintable(types.value(i)));
        QCOMPARE(write(39, float(types.key(i))), quint8(0));
    }
}

void TstCoreSimController::sensorChannelsFollowTheType_data()
{
    using Ids = QVector<quint16>;
    QTest::addColumn<int>("type");
    QTest::addColumn<Ids>("reported");
    const Ids basic = { 15001, 15002, 15003, 15004, 15007, 15008 };
    QTest::newRow("none") << 0 << Ids {};
    QTest::newRow("Алмаз: the basic channels") << 2 << basic;
    QTest::newRow("Velmora") << 1 << basic + Ids { 15010, 15011, 15048, 15051 };
    QTest::newRow("PICv2") << 9 << basic + Ids { 15048, 15092 };
    QTest::newRow("Zenith") << 13 << basic + Ids { 15011, 15092 };
    QTest::newRow("Baker Hughes") << 18 << basic + Ids { 15009, 15010, 15011, 15051, 15059, 15092 };
}

void TstCoreSimController::sensorChannelsFollowTheType()
{
    QFETCH(int, type);
    QFETCH(QVector<quint16>, reported);
    // The station at rest, in the channels' own units: ohm, MPa, °C, g,
    // m3/day and m/s.
    const QHash<quint16, QPair<float, float>> plausible = {
        { 15001, { 1.0e6f, 1.0e9f } }, { 15002, { 5.0f, 12.0f } },   { 15003, { 60.0f, 130.0f } },
        { 15004, { 60.0f, 130.0f } },  { 15007, { 0.01f, 1.0f } },   { 15008, { 0.01f, 1.0f } },
        { 15009, { 0.01f, 1.0f } },    { 15010, { 0.0f, 0.0f } },    { 15011, { 5.0f, 40.0f } },
        { 15048, { 60.0f, 130.0f } },  { 15051, { 60.0f, 130.0f } }, { 15059, { 0.0001f, 0.05f } },
        { 15092, { 1.0e6f, 1.0e9f } },
    };
    const QHash<quint16, quint16> statuses = { { 15002, 1039 }, { 15003, 1041 }, { 15048, 1042 } };
    // From another type, as the panel's selector changes it.
    QCOMPARE(write(39, type == 1 ? 9.0f : 1.0f), quint8(0));
    QCOMPARE(write(39, float(type)), quint8(0));

    for (auto channel = plausible.cbegin(); channel != plausible.cend(); ++channel) {
        const quint16 id = channel.key();
        const quint32 word = getWord(id);
        if (!reported.contains(id)) {
            QVERIFY2(word == 0xFFFFFFFFu, qPrintable(QString("%1 reports a value").arg(id)));
            continue;
        }
        const float value = wordFloat(word);
        QVERIFY2(value >= channel.value().first && value <= channel.value().second,
                 qPrintable(QString("%1 = %2").arg(id).arg(double(value))));
    }
    // 0 measured, 1 no sensor.
    for (auto status = statuses.cbegin(); status != statuses.cend(); ++status)
        QCOMPARE(getFloat(status.value()), reported.contains(status.key()) ? 0.0f : 1.0f);
}

void TstCoreSimController::sensorValuesFollowTheMotor()
{
    QCOMPARE(write(39, 1), quint8(0));
    const QHash<quint16, float> rest = snapshot();
    QCOMPARE(rest[15010], 0.0f);
    QCOMPARE(commands({ "set 10002 50", "start" }), QStringList({ "OK", "OK" }));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 3.0f, 4000);
    // Pumping draws the intake down against a discharge pressure and warms
    // the motor, as the next exchanges tell.
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(15002) < rest[15002] - 2.0f, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(15011) > rest[15011] + 5.0f, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(15003) > rest[15003] + 10.0f, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(15010) > 50.0f, 3000);
}

void TstCoreSimController::sensorLinkCounters()
{
    const QVector<quint16> counters = { 901, 902, 903, 904, 905, 906, 907 };
    const auto countersOf = [&counters](const QHash<quint16, float> &values) {
        QVector<float> counted;
        for (quint16 id : counters)
            counted << values.value(id, -1.0f);
        return counted;
    };
    // No sensor type: the link stands still.
    QTest::qWait(1200);
    QCOMPARE(countersOf(snapshot()), QVector<float>(counters.size(), 0.0f));

    // A request a second; every request is answered or times out, every
    // error is counted once, the quality is the share of clean answers.
    QCOMPARE(write(39, 1), quint8(0));
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(901) >= 2.0f, 5000);
    QHash<quint16, float> values = snapshot();
    QCOMPARE(values[902] + values[904], values[901]);
    QCOMPARE(values[903], values[904] + values[905] + values[906]);
    QCOMPARE(values[907], std::round((values[901] - values[903]) / values[901] * 1000.0f) / 10.0f);

    fetchNewEvents();
    QCOMPARE(write(912, 1), quint8(0));
    QCOMPARE(countersOf(snapshot()), QVector<float>(counters.size(), 0.0f));
    QCOMPARE(getFloat(912), 0.0f);
    QVERIFY(fetchNewEvents().isEmpty()); // a command, no set-point change
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(901) >= 1.0f, 3000);

    // Back to no sensor: the counts stay where they are.
    QCOMPARE(write(39, 0), quint8(0));
    values = snapshot();
    QTest::qWait(1500);
    QCOMPARE(countersOf(snapshot()), countersOf(values));
}

void TstCoreSimController::sensorCommandsReadBackZero_data()
{
    QTest::addColumn<quint16>("id");
    QTest::newRow("PICv2 reset") << quint16(15096);
    QTest::newRow("static parameters read") << quint16(15046);
}

void TstCoreSimController::sensorCommandsReadBackZero()
{
    QFETCH(quint16, id);
    QCOMPARE(write(39, 9), quint8(0));
    fetchNewEvents();
    QCOMPARE(write(id, 1), quint8(0));
    QCOMPARE(getFloat(id), 1.0f);
    QVERIFY(busyTime(id) >= 500);
    QVERIFY(waitForChanges(id).contains({ quint8(2), id }));
    for (const EventRecord &event : fetchNewEvents())
        QVERIFY(event.eventClass != 13);
}

void TstCoreSimController::sensorConfigurationSearch_data()
{
    QTest::addColumn<bool>("plugged");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<float>("result");
    QTest::newRow("both files") << true << QStringList { "dhs_tmsn.cfg", "dhs_tmsp.cfg" } << 2.0f;
    QTest::newRow("surface unit's only") << true << QStringList { "dhs_tmsn.cfg", "config.txt" } << 3.0f;
    QTest::newRow("downhole unit's only") << true << QStringList { "dhs_tmsp.cfg" } << 4.0f;
    QTest::newRow("other files only") << true << QStringList { "config.txt", "tmsn.cfg" } << 5.0f;
    QTest::newRow("no drive") << false << QStringList {} << 5.0f;
}

void TstCoreSimController::sensorConfigurationSearch()
{
    QFETCH(bool, plugged);
    QFETCH(QStringList, files);
    QFETCH(float, result);
    QDir usb(m_dir->filePath("usb"));
    if (plugged)
        QVERIFY(usb.mkpath("."));
    for (const QString &name : files) {
        QFile file(usb.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    fetchNewEvents();

    // Searching for a moment, then the result until the panel answers 0.
    QCOMPARE(write(1311, 1), quint8(0));
    QCOMPARE(getFloat(1311), 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(1311), result, 3000);
    QTest::qWait(300);
    QCOMPARE(getFloat(1311), result);
    QCOMPARE(write(1311, 0), quint8(0));
    QCOMPARE(getFloat(1311), 0.0f);
    QVector<quint16> service;
    for (const EventRecord &event : fetchNewEvents()) {
        QVERIFY(event.eventClass != 13);
        if (event.eventClass == 50)
            service << event.id;
    }
    QCOMPARE(service, plugged ? QVector<quint16>() : QVector<quint16>({ 25194 }));
}

using Settings = QVector<QPair<quint16, float>>;

void TstCoreSimController::transformerTapFollowsTheSettings_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<float>("recommended");
    QTest::addColumn<float>("tap");
    QTest::addColumn<float>("ratio");
    // 1000 V, 45 A motor; 1500 m of 16 mm2 copper: 1.64 ohm a conductor,
    // 128 V dropped; the tap is rounded up to 10 V.
    const Settings motor = { { 10016, 1000.0f }, { 10017, 45.0f }, { 35, 1500.0f }, { 1327, 0.0f } };
    QTest::newRow("recommended tap, 16 mm2 copper, 380 V")
        << motor + Settings { { 36, 1.0f }, { 1651, 0.0f }, { 720, 0.0f }, { 34, 1.0f } } << 1130.0f
        << 1130.0f << 1130.0f / 380.0f;
    QTest::newRow("aluminium drops more, on 400 V")
        << motor + Settings { { 36, 1.0f }, { 1651, 0.0f }, { 1327, 1.0f }, { 720, 1.0f }, { 34, 1.0f } }
        << 1210.0f << 1210.0f << 1210.0f / 400.0f;
    QTest::newRow("AWG 4 is 21.15 mm2")
        << motor + Settings { { 36, 2.0f }, { 1651, 1.0f }, { 720, 0.0f }, { 34, 1.0f } } << 1100.0f
        << 1100.0f << 1100.0f / 380.0f;
    QTest::newRow("a tap by hand stays")
        << motor + Settings { { 36, 1.0f }, { 1651, 0.0f }, { 720, 0.0f }, { 34, 0.0f }, { 38, 1250.0f } }
        << 1130.0f << 1250.0f << 1250.0f / 380.0f;
    QTest::newRow("no step-up transformer") << motor + Settings { { 720, 5.0f } } << -1.0f << -1.0f << 1.0f;
}

void TstCoreSimController::transformerTapFollowsTheSettings()
{
    QFETCH(Settings, settings);
    QFETCH(float, recommended);
    QFETCH(float, tap);
    QFETCH(float, ratio);
    for (const auto &setting : settings)
        QCOMPARE(write(setting.first, setting.second), quint8(0));
    if (recommended >= 0.0f) {
        QCOMPARE(getFloat(37), recommended);
        QCOMPARE(getFloat(38), tap);
        QCOMPARE(getFloat(808), tap);
    }
    QVERIFY2(std::abs(getFloat(785) - ratio) < 1e-4f, qPrintable(QString::number(double(getFloat(785)))));
}

// --- Drive -----------------------------------------------------------------

void TstCoreSimController::driveCommands_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("apply the port settings") << quint16(761) << 1.0f << true;
    QTest::newRow("reset the link counters") << quint16(913) << 1.0f << true;
    QTest::newRow("restore the drive's set-points") << quint16(772) << 1.0f << true;
    QTest::newRow("reset the proxy") << quint16(10538) << 2.0f << true;
    QTest::newRow("the proxy takes no 1") << quint16(10538) << 1.0f << false;
    QTest::newRow("update the software") << quint16(2154) << 1.0f << true;
    QTest::newRow("only the controller ends an update") << quint16(2154) << 2.0f << false;
}

// Each command reads back its value while the drive works on it, then 0,
// and records no set-point change; a value a command does not take is
// refused and leaves it at 0. A restore puts the drive's set-points back
// and leaves the motor's nameplate; an update reports its progress in
// kilobytes and its end with 2.
void TstCoreSimController::driveCommands()
{
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(bool, taken);
    const QVector<QPair<quint16, float>> changed = { { 10030, 20.0f }, { 10228, 2.0f }, { 10017, 60.0f } };
    for (const auto &setting : changed)
        QCOMPARE(write(setting.first, setting.second), quint8(0));
    fetchNewEvents();

    QCOMPARE(write(id, value) == 0, taken);
    if (!taken) {
        QCOMPARE(getFloat(id), 0.0f);
        return;
    }
    QCOMPARE(getFloat(id), value);
    if (id == 2154) {
        QTRY_VERIFY_WITH_TIMEOUT(getFloat(724) > 0.0f && getFloat(724) < 384.0f, 2000);
        QCOMPARE(getFloat(725), 384.0f);
        QTRY_COMPARE_WITH_TIMEOUT(getFloat(2154), 2.0f, 6000);
        QCOMPARE(getFloat(724), 384.0f);
    }
    QVERIFY(busyTime(id) >= 500);
    for (const EventRecord &event : fetchNewEvents())
        QVERIFY(event.eventClass != 13);
    const bool restored = id == 772;
    QCOMPARE(getFloat(10030), restored ? 8.0f : 20.0f);
    QCOMPARE(getFloat(10228), restored ? 6.0f : 2.0f);
    QCOMPARE(getFloat(10017), 60.0f);
}

void TstCoreSimController::driveLinkCounters()
{
    const QVector<quint16> counters = { 890, 891, 892, 893, 894, 895, 896 };
    const auto countersOf = [&counters](const QHash<quint16, float> &values) {
        QVector<float> counted;
        for (quint16 id : counters)
            counted << values.value(id, -1.0f);
        return counted;
    };
    // The station's own drive is chosen from the start: the link counts,
    // every request answered or timed out, every error counted once.
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(890) >= 3.0f, 3000);
    QHash<quint16, float> values = snapshot();
    QCOMPARE(values[891] + values[893], values[890]);
    QCOMPARE(values[892], values[893] + values[894] + values[895]);
    QCOMPARE(values[896], std::round((values[890] - values[892]) / values[890] * 1000.0f) / 10.0f);

    // Without a drive, cleared: the link stands still, until a drive is
    // chosen again.
    QCOMPARE(write(685, 0), quint8(0));
    QCOMPARE(write(913, 1), quint8(0));
    QCOMPARE(countersOf(snapshot()), QVector<float>(counters.size(), 0.0f));
    QTest::qWait(1200);
    QCOMPARE(countersOf(snapshot()), QVector<float>(counters.size(), 0.0f));
    QCOMPARE(write(685, 3), quint8(0));
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(890) >= 1.0f, 2000);
}

// --- Relay and analog outputs, bypass contactors --------------------------

namespace {

// Whether relay output `output` is closed, as the simulator's log has told
// so far; log keeps what was read before.
bool relayClosed(QProcess &process, QByteArray &log, int output)
{
    log += process.readAll();
    const QByteArray relay = "Relay output " + QByteArray::number(output);
    return log.lastIndexOf(relay + " closed") > log.lastIndexOf(relay + " opened");
}

// Long enough for a relay without delay to follow its condition.
constexpr int relaySettleMs = 700;

} // namespace

void TstCoreSimController::relayOutputsFollowTheirAction_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("closedAtRest");
    QTest::addColumn<bool>("closedRunning");
    QTest::newRow("no action") << QStringList { "set 962 0" } << 1 << false << false;
    QTest::newRow("stopped") << QStringList { "set 962 1" } << 1 << true << false;
    QTest::newRow("running") << QStringList { "set 963 2" } << 2 << false << true;
    QTest::newRow("ready to start") << QStringList { "set 965 7" } << 4 << true << false;
    QTest::newRow("input filter") << QStringList { "set 713 1", "set 964 6" } << 3 << false << true;
    QTest::newRow("input filter off") << QStringList { "set 713 0", "set 964 6" } << 3 << false << false;
    QTest::newRow("extension board, running")
        << QStringList { "set 1644 1", "set 1734 2" } << 9 << false << true;
}

// Each relay closes while the condition its action names holds: at rest,
// then with the motor running.
void TstCoreSimController::relayOutputsFollowTheirAction()
{
    QFETCH(QStringList, settings);
    QFETCH(int, output);
    QFETCH(bool, closedAtRest);
    QFETCH(bool, closedRunning);
    QByteArray log;
    for (const QString &setting : settings)
        QCOMPARE(command(setting), QString("OK"));
    QTest::qWait(relaySettleMs);
    QCOMPARE(relayClosed(*m_process, log, output), closedAtRest);
    QVERIFY(runMotor());
    QTest::qWait(relaySettleMs);
    QCOMPARE(relayClosed(*m_process, log, output), closedRunning);
}

// The relay closes once its condition has held for the delay, and stays
// closed for the hold time even when the condition goes at once.
void TstCoreSimController::relayDelayAndHold()
{
    QByteArray log;
    QCOMPARE(write(962, 2), quint8(0));
    QCOMPARE(write(1750, 1), quint8(0));
    QCOMPARE(write(1762, 2), quint8(0));
    QCOMPARE(command("start"), QString("OK"));
    QTest::qWait(600);
    QVERIFY(!relayClosed(*m_process, log, 1));
    QTRY_VERIFY_WITH_TIMEOUT(relayClosed(*m_process, log, 1), 1500);
    QCOMPARE(command("stop"), QString("OK"));
    QTest::qWait(1000);
    QVERIFY(relayClosed(*m_process, log, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!relayClosed(*m_process, log, 1), 2000);
}

void TstCoreSimController::analogOutputFollowsItsSource_data()
{
    QTest::addColumn<float>("type");
    QTest::addColumn<float>("source");
    QTest::addColumn<float>("atRest");
    QTest::addColumn<float>("running");
    QTest::addColumn<quint32>("physic");
    // The output frequency on a scale of 0-50 Hz; the motor runs at 10 Hz,
    // a fifth of the scale. Currents in amperes, volts as a plain number.
    QTest::newRow("4-20 mA") << 2.0f << 10001.0f << 0.004f << 0.0072f << 9u;
    QTest::newRow("0-10 V") << 1.0f << 10001.0f << 0.0f << 2.0f << 0u;
    QTest::newRow("no source") << 2.0f << 0.0f << 0.0f << 0.0f << 9u;
    QTest::newRow("off") << 0.0f << 10001.0f << 0.0f << 0.0f << 9u;
}

// Analog output 3 carries its source scaled between its scale ends, given
// in the source's quantity.
void TstCoreSimController::analogOutputFollowsItsSource()
{
    QFETCH(float, type);
    QFETCH(float, source);
    QFETCH(float, atRest);
    QFETCH(float, running);
    QFETCH(quint32, physic);
    const auto near = [](float actual, float expected) { return std::abs(actual - expected) < 1e-4f; };
    const std::pair<quint16, float> settings[]
        = { { 1644, 1.0f }, { 1617, type }, { 1627, source }, { 1631, 0.0f }, { 1635, 50.0f } };
    for (const auto &[id, value] : settings)
        QCOMPARE(write(id, value), quint8(0));
    const float frequencyPhysic = 7.0f;
    QCOMPARE(wordFloat(readWord(ReadPhysic, 1631)), source != 0.0f ? frequencyPhysic : 0.0f);
    QCOMPARE(wordFloat(readWord(ReadPhysic, 1635)), source != 0.0f ? frequencyPhysic : 0.0f);
    QTRY_VERIFY2_WITH_TIMEOUT(near(getFloat(1621), atRest), qPrintable(QString::number(getFloat(1621))),
                              1000);
    QTRY_COMPARE_WITH_TIMEOUT(quint32(wordFloat(readWord(ReadPhysic, 1621))), physic, 1000);
    QVERIFY(runMotor());
    QTRY_VERIFY2_WITH_TIMEOUT(near(getFloat(1621), running), qPrintable(QString::number(getFloat(1621))),
                              1000);
}

void TstCoreSimController::bypassStepsThroughItsStates_data()
{
    QTest::addColumn<quint16>("commandId");
    QTest::addColumn<float>("stateBefore");
    QTest::addColumn<bool>("motorRuns");
    QTest::addColumn<QString>("states");
    QTest::newRow("synchronise") << quint16(10504) << 0.0f << true << "0 3 9 6 1";
    QTest::newRow("synchronise, motor stopped") << quint16(10504) << 0.0f << false << "0 8";
    QTest::newRow("change over from the mains") << quint16(10505) << 1.0f << true << "1 4 5 7 2";
    QTest::newRow("change over to the mains") << quint16(10505) << 0.0f << true << "0 3 9 6 1";
}

// A command moves the synchronisation state a step at a time and reads
// back 0 at the last; it is no set-point change.
void TstCoreSimController::bypassStepsThroughItsStates()
{
    QFETCH(quint16, commandId);
    QFETCH(float, stateBefore);
    QFETCH(bool, motorRuns);
    QFETCH(QString, states);
    QCOMPARE(command(QString("set 10507 %1").arg(double(stateBefore))), QString("OK"));
    if (motorRuns)
        QVERIFY(runMotor());
    fetchNewEvents();
    QCOMPARE(write(commandId, 1), quint8(0));
    QCOMPARE(valueSequence(10507, states.count(' ') + 1, 4000), states);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(commandId), 0.0f, 1000);
    for (const EventRecord &event : fetchNewEvents())
        QVERIFY(event.id != commandId);
}

// --- Counters, statistics, energy and the panel's software commands --------

// A run and a stop are counted, timed and their energy added up; the
// counts since the last reset go along with the totals.
void TstCoreSimController::countersFollowTheStation()
{
    QVERIFY(runMotor());
    QTest::qWait(1000);
    QCOMPARE(command("stop"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 0.0f, 3000);
    QTest::qWait(600);
    for (const quint16 count : { 520, 521, 525, 530 })
        QVERIFY2(getFloat(count) == 1.0f,
                 qPrintable(QString("%1 = %2").arg(count).arg(double(getFloat(count)))));
    QCOMPARE(getFloat(522), 0.0f);
    // Run time from the start to the stop, in seconds, in all and since the
    // reset; the stop time goes on.
    const float run = getFloat(526);
    QVERIFY2(run >= 1.0f && run <= 3.0f, qPrintable(QString::number(double(run))));
    QVERIFY(getFloat(518) >= run && getFloat(518) <= run + 1.0f);
    QCOMPARE(getFloat(524), getFloat(518));
    QVERIFY(getFloat(519) > 0.0f);
    const float energy = getFloat(20032);
    QVERIFY2(energy > 0.0f, qPrintable(QString::number(double(energy))));
    for (const quint16 id : { 20028, 20030, 851 })
        QCOMPARE(getFloat(id), energy);

    // The stop before the next start is its last stop time.
    QTest::qWait(1000);
    QVERIFY(runMotor());
    QVERIFY(getFloat(527) >= 1.0f);
    QCOMPARE(getFloat(520), 2.0f);
    QCOMPARE(command("trip"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(522), 1.0f, 1000);
}

void TstCoreSimController::resetsClearWhatTheyName_data()
{
    using Ids = QVector<quint16>;
    QTest::addColumn<quint16>("command");
    QTest::addColumn<float>("value");
    QTest::addColumn<Ids>("cleared");
    QTest::addColumn<Ids>("kept");
    const Ids totals { 518, 519, 520, 521, 522, 523 };
    const Ids sinceReset { 524, 525 };
    const Ids energyTotals { 20028, 20030, 20032, 20051, 20052 };
    QTest::newRow("every counter") << quint16(631) << 3.0f << totals + sinceReset << energyTotals;
    QTest::newRow("counters since the reset") << quint16(631) << 1.0f << sinceReset << totals;
    QTest::newRow("every energy count") << quint16(852) << 3.0f << energyTotals + Ids { 851 } << totals;
    QTest::newRow("energy since the reset") << quint16(852) << 1.0f << Ids { 851 } << energyTotals;
    QTest::newRow("SCADA link counters") << quint16(1656) << 1.0f << Ids { 1654, 1655 } << totals;
}

// The command clears its counts and reads back 0; the others stay.
void TstCoreSimController::resetsClearWhatTheyName()
{
    QFETCH(quint16, command);
    QFETCH(float, value);
    QFETCH(QVector<quint16>, cleared);
    QFETCH(QVector<quint16>, kept);
    for (const quint16 id : cleared + kept)
        QCOMPARE(this->command(QString("set %1 7").arg(id)), QString("OK"));
    fetchNewEvents();
    QCOMPARE(write(command, value), quint8(0));
    QCOMPARE(getFloat(command), 0.0f);
    for (const quint16 id : cleared)
        QVERIFY2(getFloat(id) == 0.0f, qPrintable(QString::number(id)));
    for (const quint16 id : kept)
        QVERIFY2(getFloat(id) == 7.0f, qPrintable(QString::number(id)));
    // A command, no set-point change; a value it does not know is refused.
    QVERIFY(fetchNewEvents().isEmpty());
    QCOMPARE(write(command, 2), quint8(1));
}

// At midnight the day's energy becomes the previous day's, and on the
// first of a month the month's the previous month's.
void TstCoreSimController::energyPassesOnAtMidnight()
{
    const quint32 beforeMidnight
        = quint32(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 58), Qt::UTC).toSecsSinceEpoch());
    QCOMPARE(commands({ "set 20028 5", "set 20030 40", "set 20052 1", "set 20051 2" }).count("OK"), 4);
    QCOMPARE(command(QString("setu 562 0x%1").arg(beforeMidnight, 0, 16)), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(20052), 5.0f, 4000);
    QCOMPARE(getFloat(20028), 0.0f);
    QCOMPARE(getFloat(20051), 40.0f);
    QCOMPARE(getFloat(20030), 0.0f);
}

// The update runs (3) and ends (2) for the panel to answer 0; the restart
// comes back to the panel as its two-phase reboot request.
void TstCoreSimController::panelSoftwareCommands()
{
    QCOMPARE(write(757, 1), quint8(0));
    QCOMPARE(valueSequence(757, 3, 4000), QString("1 3 2"));
    QCOMPARE(write(757, 0), quint8(0));

    QCOMPARE(write(758, 1), quint8(0));
    QCOMPARE(getFloat(758), 0.0f);
    QCOMPARE(getFloat(759), 1.0f);
    QCOMPARE(write(759, 0), quint8(0));
}

// --- Measurement corrections -------------------------------------------------

// The drive's sensor gains act only while the corrections are on: then the
// current gain of phase A scales phase A's currents from the drive to the
// motor, and the DC-voltage gain every output-side voltage; the station's
// and the transformer's outputs follow the drive and the motor.
void TstCoreSimController::correctionsScaleTheOutputSide()
{
    QCOMPARE(commands({ "set 10164 1.5", "set 10167 1.2" }), QStringList({ "OK", "OK" }));
    QVERIFY(runMotor());
    QTest::qWait(600);
    const QHash<quint16, float> raw = snapshot();
    QCOMPARE(command("set 2085 1"), QString("OK"));
    QTest::qWait(600);
    const QHash<quint16, float> corrected = snapshot();

    const QList<QPair<quint16, float>> gains {
        { 2, 1.5f }, { 10008, 1.5f }, { 3, 1.0f }, { 10009, 1.0f }, { 716, 1.2f }, { 10004, 1.2f },
    };
    for (const auto &[id, gain] : gains) {
        const float ratio = corrected[id] / raw[id];
        // Half a percent of noise on each reading, and volts read whole.
        QVERIFY2(std::abs(ratio - gain) < 0.03f,
                 qPrintable(QString("%1: %2 -> %3").arg(id).arg(double(raw[id])).arg(double(corrected[id]))));
    }
    const QList<QPair<quint16, quint16>> followed { { 1144, 10008 }, { 1146, 10010 }, { 1147, 10004 },
                                                    { 1152, 2 },     { 1154, 4 },     { 1155, 716 } };
    for (const auto &[id, source] : followed)
        QCOMPARE(corrected[id], corrected[source]);
}

QTEST_GUILESS_MAIN(TstCoreSimController)
#include "tst_coresimcontroller.moc"
