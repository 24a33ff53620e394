/*
 * Drives a running core simulator from outside through two channels and checks what comes back.
 * The first is the panel's wire link in m_spi, used as raw transfers, as whole exchanges or as a
 * parsed call. The second is the control socket behind command, commands and listing, which sets
 * values, injects faults and reads statistics. Each slot's checks assume a station at its factory
 * values, for example 50 in parameter 10002, so nothing written in one slot is expected in the
 * next. Many checks wait through QTRY_ timeouts because the simulator moves on its own clock:
 * ramps, busy flags, countdowns and the date tick within seconds.
 */
#include "common.h"
#include "coresimtest.h"

#include <csignal>
#include <QtTest>

using namespace CoreSimWire;

// The simulator's link, parameters, commands, configurations, events, logs,
// faults and control interface.
class TstCoreSim : public CoreSimTest
{
    Q_OBJECT

private slots:
    void statusVector();
    void readParamsClock();
    // Each _data slot fills the rows that QtTest feeds, one run per row, to the slot of the same
    // name without the suffix; QFETCH reads the columns by the names given here.
    void readValueKinds_data();
    void readValueKinds();
    void requestAcrossTransfers();
    void longReplyAndNewRequest();
    void refusedRequests_data();
    void refusedRequests();

    void writeComesBackAsChange();
    void changesOfEveryKind();
    void startAndStop();
    void runAndStopTimes();
    void tripWaitsForTheRestart();
    void commandHandshakes();
    void logCopyToUsb();
    void protectionFactoryValues_data();
    void protectionFactoryValues();
    void protectionReset_data();
    void protectionReset();
    void resetAllProtections();
    void insulationMeasuredFromTheFactory_data();
    void insulationMeasuredFromTheFactory();
    void setPointMinimums_data();
    void setPointMinimums();
    void signListTaken_data();
    void signListTaken();

    void profileSaveAndLoad_data();
    void profileSaveAndLoad();
    void refusedConfigurationWrites_data();
    void refusedConfigurationWrites();
    void writeRefusals_data();
    void writeRefusals();
    void refusedFrameAppliesNothing();
    void refuseControlLine();
    void factoryReset();
    void usbConfigurationRoundTrip();
    void usbConfigurationMissing_data();
    void usbConfigurationMissing();
    void jarringCycles();
    void voltageOptimisationSteps();

    void eventsThroughPendingCode();
    void eventMemoryWrapsAround();
    void logs();
    void softwareImage();

    void silence();
    void corruptReplies_data();
    void corruptReplies();
    void armedFaultsTakeTurns();
    void garbageBeforeReply();
    void splitWithEscapeAtPollEnd();
    void slowReply();

    void controlInterface();
    void controlErrors_data();
    void controlErrors();
    void executable();
};

// --- The wire -------------------------------------------------------------

void TstCoreSim::statusVector()
{
    // The bytes between the markers are command code 1 (Status), a length of 4 that counts the
    // code, the length byte and the two CRC bytes, and then the CRC itself.
    const Exchange exchange = m_spi->exchangeWire(QByteArray::fromHex("7E0104E3017E"));
    // While a request goes in, the simulator clocks out idle zeros, one for each of the 6 request
    // bytes.
    QCOMPARE(exchange.requestRx, QByteArray(6, '\0'));
    QVERIFY(exchange.complete);
    QCOMPARE(exchange.polls.size(), 1);
    // After the reply, the master sends one closing transfer, and it reads back a single idle
    // zero.
    QCOMPARE(exchange.closingRx, QByteArray(1, '\0'));
    // Idle before the start marker and after the end marker.
    const QByteArray &poll = exchange.polls.first();
    QCOMPARE(quint8(poll.at(0)), quint8(0x7E));
    // The search starts at index 1 so that the start marker at index 0 is not taken for the end
    // marker.
    const int end = poll.indexOf(char(0x7E), 1);
    // Everything after the end marker, up to pollLength, must be zero padding.
    QCOMPARE(poll.mid(end + 1), QByteArray(pollLength - end - 1, '\0'));

    const Reply reply = parseReply(exchange);
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.code, quint8(Status));
    QCOMPARE(reply.length, quint8(7));
    QCOMPARE(reply.status, quint8(0));
    QCOMPARE(reply.reserved, quint8(0));
    QVERIFY(reply.data.isEmpty());
    // One request and one reply, with nothing refused and nothing written.
    QCOMPARE(stats(), QString("OK requests=1 replies=1 refused=0 writes=0 scadasw=0"));

    // The exchange is timed from its request to its closing transfer.
    const QStringList lines = listing("frames", "OK 1");
    // Two lines: one frame record and the "OK 1" line that ends the listing.
    QCOMPARE(lines.size(), 2);
    const QStringList frame = lines.first().split(' ');
    QCOMPARE(frame.size(), 3);
    // The fields are start time, end time and command code, so the end may not come before the
    // start.
    QVERIFY(frame.at(1).toLongLong() >= frame.at(0).toLongLong());
    QCOMPARE(frame.at(2), QString::number(Status));
}

void TstCoreSim::readParamsClock()
{
    // The request is code 2 with length 6 and payload 0x0232, which is 562 in big-endian, followed
    // by its CRC. Each record in the reply is a big-endian id followed by a 32-bit word, 6 bytes
    // in all.
    const Reply reply = parseReply(m_spi->exchangeWire(QByteArray::fromHex("7E0206023228617E")));
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.code, quint8(ReadParams));
    QCOMPARE(reply.data.size(), 6);
    QCOMPARE(readBe16(reply.data, 0), quint16(562));
    const quint32 clock = readBe32(reply.data, 2);
    // Parameter 562 holds local time in seconds and must be within two seconds of the test's own
    // clock.
    QVERIFY2(qAbs(qint64(clock) - qint64(localNow())) <= 2, qPrintable(QString::number(clock)));

    // The clock ticks and says so through pending code 4.
    QVERIFY(waitForChanges(562).contains({ quint8(2), quint16(562) }));
    // With 2.5 s allowed, at least one second tick is reached, so a strictly greater value must
    // show.
    QTRY_VERIFY_WITH_TIMEOUT(readWord(ReadParams, 562) > clock, 2500);
}

void TstCoreSim::readValueKinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<quint32>("word");
    // floatWord gives the bit pattern of a float, and readWord must return exactly that word for
    // the row's command and id.
    QTest::newRow("set-point value") << int(ReadParams) << 10002 << floatWord(50.0f);
    QTest::newRow("minimum") << int(ReadMin) << 10001 << floatWord(0.0f);
    QTest::newRow("maximum from the mask") << int(ReadMax) << 10001 << floatWord(999.99f);
    QTest::newRow("enumeration maximum") << int(ReadMax) << 13 << floatWord(6.0f);
    QTest::newRow("address octet maximum") << int(ReadMax) << 864 << floatWord(255.0f);
    QTest::newRow("physic of a date") << int(ReadPhysic) << 562 << floatWord(1.0f);
    QTest::newRow("physic of a frequency") << int(ReadPhysic) << 10001 << floatWord(7.0f);
    // Ids 515, 516 and 517 hold the factory well name 12, 34 and 1234; logCopyToUsb finds the same
    // numbers in the copied file names.
    QTest::newRow("oil field of the factory well name") << int(ReadParams) << 515 << floatWord(12.0f);
    QTest::newRow("well pad") << int(ReadParams) << 516 << floatWord(34.0f);
    QTest::newRow("well") << int(ReadParams) << 517 << floatWord(1234.0f);
    // An id the simulator does not know reads as all ones, the same word writeRefusals refuses as
    // "no value".
    QTest::newRow("unknown number") << int(ReadParams) << 30000 << 0xFFFFFFFFu;
}

void TstCoreSim::readValueKinds()
{
    QFETCH(int, code);
    QFETCH(int, id);
    QFETCH(quint32, word);
    QCOMPARE(readWord(quint8(code), quint16(id)), word);
}

void TstCoreSim::requestAcrossTransfers()
{
    // The readParamsClock request is split 2 + 3 + 3 bytes over three transfers, and each request
    // transfer reads back only zeros.
    QCOMPARE(m_spi->transfer(QByteArray::fromHex("7E02"), requestSpeed), QByteArray(2, '\0'));
    QCOMPARE(m_spi->transfer(QByteArray::fromHex("060232"), requestSpeed), QByteArray(3, '\0'));
    // Only the last piece goes through exchangeWire, so the reply polls follow it. The reply must
    // still be the whole ReadParams answer, which shows the simulator joins the pieces.
    const Reply reply = parseReply(m_spi->exchangeWire(QByteArray::fromHex("28617E")));
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.code, quint8(ReadParams));
    QCOMPARE(readBe16(reply.data, 0), quint16(562));
}

void TstCoreSim::longReplyAndNewRequest()
{
    QByteArray payload;
    for (quint16 id = 1; id <= 35; ++id)
        payload += be16(id);
    // 35 big-endian ids give a 70-byte payload, and the reply carries 35 records of 6 bytes each,
    // 210 data bytes.
    const Reply reply = m_spi->call(ReadParams, payload);
    QVERIFY(reply.crcOk);
    // The reply does not fit one poll, so at least three polls are needed to read it.
    QVERIFY(reply.polls >= 3);
    QCOMPARE(reply.data.size(), 35 * 6);
    for (int record = 0; record < 35; ++record)
        QCOMPARE(readBe16(reply.data, record * 6), quint16(record + 1));

    // A new request drops what is left of an unfinished reply.
    m_spi->transfer(stuffed(requestFrame(ReadParams, payload)), requestSpeed);
    QVERIFY(m_spi->transfer(QByteArray(pollLength, '\0'), pollSpeed).startsWith(char(0x7E)));
    const Reply status = m_spi->call(Status);
    QVERIFY(status.crcOk);
    QCOMPARE(status.code, quint8(Status));
    // Three requests but two replies: the ReadParams reply cut short by the Status request is not
    // counted. section(' ', 1, 3) skips the leading "OK".
    QCOMPARE(stats().section(' ', 1, 3), QString("requests=3 replies=2 refused=0"));
}

void TstCoreSim::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("code");
    // Builds a frame from unstuffed bytes: a big-endian CRC is appended, then stuffed() turns it
    // into wire bytes with markers.
    const auto frame = [](QByteArray bytes) {
        const quint16 sum = crc(bytes);
        return stuffed(bytes + char(sum >> 8) + char(sum & 0xFF));
    };
    // The frame from statusVector with the last CRC byte changed from 01 to 02.
    QTest::newRow("bad CRC") << QByteArray::fromHex("7E0104E3027E") << int(Status);
    // The length byte says 5, but the frame holds only 4 bytes.
    QTest::newRow("length byte too big") << frame(QByteArray::fromHex("0105")) << int(Status);
    QTest::newRow("unknown command") << frame(QByteArray::fromHex("0A04")) << 10;
    // The length of 7 covers a 3-byte payload, and ids come in 2-byte pairs, so one byte is left
    // over.
    QTest::newRow("odd parameter list") << frame(QByteArray::fromHex("020702320A")) << int(ReadParams);
    QTest::newRow("status with payload") << frame(QByteArray::fromHex("010500")) << int(Status);
    // Code 9 with length 10 covers a 4-byte address and a 2-byte count; a count of 4097 is one
    // byte over the 4096 that softwareImage reads at most.
    QTest::newRow("memory read over one block")
        << frame(QByteArray::fromHex("090A00800000") + be16(4097)) << int(ReadSoftware);
    // Two markers with nothing between them. The refusal carries code 0, since no code was
    // received.
    QTest::newRow("empty frame") << QByteArray::fromHex("7E7E") << 0;
    QTest::newRow("longer than a request can be")
        << frame(QByteArray::fromHex("02FF") + QByteArray(300, '\x01')) << int(ReadParams);
}

void TstCoreSim::refusedRequests()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, code);
    const Reply reply = parseReply(m_spi->exchangeWire(wire));
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.status, quint8(1));
    QCOMPARE(int(reply.code), code);
    QVERIFY(reply.data.isEmpty());
    // A refused request is still answered: the refusal is counted both as a reply and as refused.
    QCOMPARE(stats(), QString("OK requests=1 replies=1 refused=1 writes=0 scadasw=0"));
    // The link goes on as before.
    QCOMPARE(m_spi->call(Status).status, quint8(0));
}

// --- Parameters and commands ----------------------------------------------

void TstCoreSim::writeComesBackAsChange()
{
    // A WriteParams record is 7 bytes: a big-endian id, the big-endian word and one trailing byte,
    // here 1.
    const Reply write = m_spi->call(WriteParams, be16(10002) + be32(floatWord(42.5f)) + char(1));
    QVERIFY(write.crcOk);
    QCOMPARE(write.status, quint8(0));
    QVERIFY(waitForChanges(10002).contains({ quint8(2), quint16(10002) }));
    QCOMPARE(readWord(ReadParams, 10002), floatWord(42.5f));
    // The write counts under writes and not under scadasw.
    QVERIFY(stats().endsWith("writes=1 scadasw=0"));

    // A set-point change is logged with the old and the new value.
    bool logged = false;
    for (const EventRecord &event : fetchNewEvents()) {
        // Class 13 records a set-point change, with value1 the old value (factory 50) and value2
        // the new one.
        if (event.eventClass == 13 && event.id == 10002) {
            QCOMPARE(event.value1, 50.0f);
            QCOMPARE(event.value2, 42.5f);
            logged = true;
        }
    }
    QVERIFY(logged);
    // A write of the same value is reported again but not logged again.
    QCOMPARE(m_spi->call(WriteParams, be16(10002) + be32(floatWord(42.5f)) + char(1)).status, quint8(0));
    // Writing 42.5 again still announces a change of 10002, but the journal gets no second record,
    // because the value did not move.
    QVERIFY(!waitForChanges(10002).isEmpty());
    QVERIFY(fetchNewEvents().isEmpty());
}

void TstCoreSim::changesOfEveryKind()
{
    // limits sets minimum and maximum, physic sets the physic code, and setu stores a raw word.
    // The first two act on 10002, the third on 1103.
    QCOMPARE(commands({ "limits 10002 5 60", "physic 10002 8", "setu 1103 0xDEADBEEF" }),
             QStringList({ "OK", "OK", "OK" }));
    QVector<QPair<quint8, quint16>> kinds = waitForChanges(10002);
    std::sort(kinds.begin(), kinds.end());
    // Sorted, because the order of the announcements is not fixed. The limits and physic commands
    // give 10002 three kinds of change; setu touched 1103 and adds none to this list.
    QCOMPARE(kinds, (QVector<QPair<quint8, quint16>> { { 7, 10002 }, { 8, 10002 }, { 15, 10002 } }));
    QCOMPARE(readWord(ReadMin, 10002), floatWord(5.0f));
    QCOMPARE(readWord(ReadMax, 10002), floatWord(60.0f));
    QCOMPARE(readWord(ReadPhysic, 10002), floatWord(8.0f));
    // setu stores the word bit for bit, so it reads back as 0xDEADBEEF rather than as a float.
    QCOMPARE(readWord(ReadParams, 1103), 0xDEADBEEFu);

    // One UpdateParams reply carries at most 80 records; the rest stay pending.
    QStringList lines;
    for (int id = 1000; id < 1100; ++id)
        lines << QString("set %1 7").arg(id);
    // 100 set commands, ids 1000 to 1099, each must answer OK.
    QCOMPARE(commands(lines).count("OK"), lines.size());
    QSet<int> reported;
    Reply update = m_spi->call(UpdateParams);
    // UpdateParams records are 3 bytes: a kind byte, then a big-endian id at offset + 1. A full
    // reply holds 80 of them, 240 bytes.
    QCOMPARE(update.data.size(), 80 * 3);
    // Pending code 4 says parameter changes are still waiting after this reply.
    QCOMPARE(update.pending, quint8(4));
    // Keeps asking until a reply comes back empty. The 100 changes drain in two replies, 80 and
    // then 20, and a third reply is empty.
    while (!update.data.isEmpty()) {
        for (int offset = 0; offset < update.data.size(); offset += 3)
            reported.insert(readBe16(update.data, offset + 1));
        update = m_spi->call(UpdateParams);
    }
    for (int id = 1000; id < 1100; ++id)
        QVERIFY2(reported.contains(id), qPrintable(QString::number(id)));
}

void TstCoreSim::startAndStop()
{
    // Motor currents and load, motor and supply powers, supply currents, the
    // motor's average voltage: all move while the motor runs.
    const QList<quint16> measured
        = { 2, 3, 4, 7, 1159, 1160, 1161, 1162, 1171, 10013, 10014, 857, 858, 859, 20034, 20036 };
    // A low set-point keeps the ramp short: 25 Hz/s.
    QCOMPARE(command("set 10002 10"), QString("OK"));
    // Writing 2 to command 593 starts the motor. The state in 13 reads 2 at once, before the ramp
    // has finished.
    QCOMPARE(m_spi->call(WriteParams, be16(593) + be32(floatWord(2.0f)) + char(1)).status, quint8(0));
    QCOMPARE(getFloat(13), 2.0f); // starting
    QCOMPARE(getFloat(666), 2.0f); // the condition follows the state
    QCOMPARE(getFloat(593), 0.0f); // the command resets itself
    // Reaching 10 Hz at 25 Hz/s takes about 0.4 s, well inside the 3 s allowed for the running
    // state 3.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 3.0f, 3000); // running
    QCOMPARE(getFloat(666), 3.0f);
    QCOMPARE(getFloat(10001), 10.0f);
    // One snapshot is used for every later check, so all of them compare values taken at the same
    // instant.
    const QHash<quint16, float> running = snapshot();
    for (quint16 id : measured)
        QVERIFY2(running.value(id) > 0.0f, qPrintable(QString::number(id)));
    // Measurements move while running and are announced.
    for (quint16 id : { 2, 857, 20034 })
        QVERIFY2(!waitForChanges(id).isEmpty(), qPrintable(QString::number(id)));
    QVERIFY(wordFloat(readWord(ReadParams, 10013)) > 0.0f);

    // The values of one instant agree with each other as a meter's would.
    const auto near = [](float value, float expected) { return qAbs(value - expected) <= expected * 0.02f; };
    const float lineVoltages = running[716] + running[717] + running[718];
    // 1162 must be the mean of the three line voltages 716, 717 and 718.
    QVERIFY(near(running[1162], lineVoltages / 3.0f));
    // Apparent power in 1160 follows the three-phase rule √3 · V · I, using 1162 and current 8.
    QVERIFY(near(running[1160], std::sqrt(3.0f) * running[1162] * running[8])); // VA from V and A
    const float supplyCurrent = (running[857] + running[858] + running[859]) / 3.0f;
    // The same rule on the supply side: 20036 from voltage 709 and the mean of the supply currents
    // 857 to 859.
    QVERIFY(near(running[20036], std::sqrt(3.0f) * running[709] * supplyCurrent));
    // Power flows from the supply through the drive to the motor, losing a little.
    QVERIFY(running[1159] < running[1160]);
    // Ordered along the flow: motor 1159, then 10013, then 20034 on the supply side, each above
    // the one before.
    QVERIFY(running[1159] < running[10013] && running[10013] < running[20034]);
    // The losses keep the supply power within 20 % above the motor's.
    QVERIFY(running[20034] < running[1159] * 1.2f);

    // Writing 2 to command 592 stops the motor; the state passes through braking (1) to rest (0).
    QCOMPARE(m_spi->call(WriteParams, be16(592) + be32(floatWord(2.0f)) + char(1)).status, quint8(0));
    QCOMPARE(getFloat(13), 1.0f); // braking
    QCOMPARE(getFloat(666), 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 0.0f, 3000);
    QCOMPARE(getFloat(666), 0.0f);
    const QHash<quint16, float> stopped = snapshot();
    for (quint16 id : measured + QList<quint16> { 10001 })
        QVERIFY2(stopped.value(id, -1.0f) == 0.0f, qPrintable(QString::number(id)));
    // The supply is back at rest.
    QCOMPARE(stopped[706], 220.0f);
    QCOMPARE(stopped[709], 380.0f);
    // 537 keeps the frequency the motor had when it last stopped: the 10 Hz set earlier.
    QCOMPARE(getFloat(537), 10.0f); // frequency at the last stop

    // The operator's start and stop are logged (reason 1, "operator").
    int starts = 0;
    int stops = 0;
    for (const EventRecord &event : fetchNewEvents()) {
        // Each true comparison adds 1. Class 1 marks a start and class 2 a stop, and id 1 is the
        // operator reason.
        starts += event.eventClass == 1 && event.id == 1;
        stops += event.eventClass == 2 && event.id == 1;
    }
    QCOMPARE(starts, 1);
    QCOMPARE(stops, 1);
}

void TstCoreSim::runAndStopTimes()
{
    // Seconds since the last start (528) and since the last stop (529); the
    // panel shows the one that fits the state. Powered on at rest, so the
    // run time has not begun.
    QCOMPARE(getFloat(528), 0.0f);
    QCOMPARE(command("set 10002 10"), QString("OK"));
    QCOMPARE(command("start"), QString("OK"));
    // The time since the stop is frozen while the motor runs, so it must still read the same after
    // a second of running.
    const float stoppedFor = getFloat(529);
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(528) >= 1.0f, 2500);
    QVERIFY(!waitForChanges(528).isEmpty());
    QCOMPARE(getFloat(529), stoppedFor);

    QCOMPARE(write(592, 2), quint8(0));
    // Writing the stop command resets 529 to 0 at once, before braking ends.
    QCOMPARE(getFloat(529), 0.0f); // counts from the stop command, braking included
    const float ranFor = getFloat(528);
    QVERIFY(ranFor >= 1.0f);
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(529) >= 1.0f, 2500);
    QCOMPARE(getFloat(13), 0.0f);
    // After the stop, 528 is frozen at the run time it had reached.
    QCOMPARE(getFloat(528), ranFor);

    QCOMPARE(write(593, 2), quint8(0));
    // A new start resets 528 and leaves 529 where it stood.
    QCOMPARE(getFloat(528), 0.0f);
    QVERIFY(getFloat(529) >= 1.0f);
}

void TstCoreSim::tripWaitsForTheRestart()
{
    // A trip is refused while the motor stands; the answer names both conditions that allow one.
    QCOMPARE(command("trip"), QString("ERR the motor is not running or its overload protection is off"));
    // The restart delay as the protection's screen writes it.
    QCOMPARE(write(122, 30), quint8(0));
    QCOMPARE(command("set 10002 10"), QString("OK"));
    QCOMPARE(command("start"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 3.0f, 3000);
    QCOMPARE(command("trip"), QString("OK"));
    // 535 holds the stop reason, 4 here; it changes to 1 once the operator stops the station.
    QCOMPARE(getFloat(535), 4.0f); // stopped by the overload protection

    // Once stopped, the station waits to start again and counts down.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 0.0f, 3000);
    QCOMPARE(getFloat(666), 5.0f);
    QCOMPARE(getFloat(633), 2.0f); // the panel's restart screen
    // The countdown 531 starts at the 30 s written to 122 and must drop to 29 within two seconds.
    QCOMPARE(getFloat(531), 30.0f);
    QCOMPARE(getFloat(523), 1.0f); // the restart waited for is the first
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(531), 29.0f, 2000);
    QVERIFY(getFloat(529) >= 1.0f); // the screen's time since the stop

    // The operator's stop command cancels the restart, and the journal and
    // the stop reason say who stopped the station.
    fetchNewEvents();
    QCOMPARE(write(592, 2), quint8(0));
    QCOMPARE(getFloat(666), 0.0f);
    QCOMPARE(getFloat(633), 0.0f);
    QCOMPARE(getFloat(531), 0.0f);
    QCOMPARE(getFloat(535), 1.0f);
    QVector<EventRecord> events = fetchNewEvents();
    // One record: class 2, a stop, with reason id 1, the same as the operator stop in
    // startAndStop.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().eventClass, quint8(2));
    QCOMPARE(events.first().id, quint16(1));
    // Waits past a countdown second and checks that neither the countdown nor a restart comes
    // back.
    QTest::qWait(1200);
    QCOMPARE(getFloat(531), 0.0f);
    QCOMPARE(getFloat(13), 0.0f);

    // The next trip waits for the second restart; a remote stop cancels it.
    QCOMPARE(command("start"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(13), 3.0f, 3000);
    QCOMPARE(command("trip"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(666), 5.0f, 3000);
    // 523 counts the restarts waited for: the first trip gave 1, this one gives 2.
    QCOMPARE(getFloat(523), 2.0f);
    fetchNewEvents();
    QCOMPARE(command("stop"), QString("OK"));
    QCOMPARE(getFloat(666), 0.0f);
    events = fetchNewEvents();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().eventClass, quint8(2));
    // A stop from the control socket is logged with reason id 28 instead of the operator's 1.
    QCOMPARE(events.first().id, quint16(28));
}

void TstCoreSim::commandHandshakes()
{
    // Returns only the status byte of a one-record WriteParams, with the usual trailing byte 1.
    const auto write = [this](quint16 id, float value) {
        return m_spi->call(WriteParams, be16(id) + be32(floatWord(value)) + char(1)).status;
    };
    // Log copy (594: 1 started, then 0 again as no USB drive is plugged
    // in), event log deletion (595: 1 while deleting, then 0 and an empty
    // memory, so the power-on record in slot 1 is gone) and compressed log
    // (1182 busy, then ready with the size in 1183) each take about a second.
    QCOMPARE(parseEvent(readEvents({ 21 }).first()).eventClass, quint8(50));
    QCOMPARE(write(594, 1), quint8(0));
    QCOMPARE(write(595, 1), quint8(0));
    QCOMPARE(write(1181, 3), quint8(0));
    QCOMPARE(getFloat(594), 1.0f);
    QCOMPARE(getFloat(595), 1.0f);
    QCOMPARE(getFloat(1182), 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(594), 0.0f, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(595), 0.0f, 3000);
    // Once 595 is back at 0, slot 1 reads as an empty record of class 0, like the unused addresses
    // in eventsThroughPendingCode.
    QCOMPARE(parseEvent(readEvents({ 21 }).first()).eventClass, quint8(0));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(1182), 2.0f, 3000);
    // The compressed log's size is published in 1183 only once the busy flag 1182 reads 2.
    QVERIFY(getFloat(1183) > 100.0f);
    QCOMPARE(getFloat(1181), 0.0f);

    // Re-synchronisation request and block reset reset themselves.
    QCOMPARE(write(760, 5), quint8(0));
    // 760 takes any value and falls back to 0 on the same write.
    QCOMPARE(getFloat(760), 0.0f);
    QCOMPARE(commands({ "set 13 6", "set 633 3" }), QStringList({ "OK", "OK" }));
    // The block reset in 774 clears both the state 13 and the panel screen 633 that were just set.
    QCOMPARE(write(774, 1), quint8(0));
    QCOMPARE(getFloat(13), 0.0f);
    QCOMPARE(getFloat(633), 0.0f);
    QCOMPARE(getFloat(774), 0.0f);

    // Power-off: the controller raises it, the panel answers 0, nothing else.
    QCOMPARE(command("set 694 1"), QString("OK"));
    QCOMPARE(getFloat(694), 1.0f);
    QCOMPARE(write(694, 0), quint8(0));
    // Gives the simulator time to act; 694 must still read the panel's 0, because no other action
    // follows the answer.
    QTest::qWait(300);
    QCOMPARE(getFloat(694), 0.0f);
}

void TstCoreSim::logCopyToUsb()
{
    // The copy takes about a second: 594 stays 1 meanwhile, then reads 2
    // (copied; the panel answers 0) or 0 (nothing copied).
    const auto copy = [this] {
        // -1 marks a write that was refused or did not raise the busy flag, which no outcome of a
        // real copy gives.
        if (write(594, 1) != 0 || getFloat(594) != 1.0f)
            return -1.0f;
        QDeadlineTimer deadline(3000);
        // Polls every 50 ms until the flag leaves 1 or three seconds pass, then returns what the
        // flag settled on.
        while (getFloat(594) == 1.0f && !deadline.hasExpired())
            QTest::qWait(50);
        return getFloat(594);
    };
    const auto serviceEvents = [this] {
        QVector<quint16> ids;
        for (const EventRecord &event : fetchNewEvents()) {
            // Keeps only the ids of class 50 records, the class the copy's outcome is written
            // under.
            if (event.eventClass == 50)
                ids << event.id;
        }
        return ids;
    };

    // Plugged in: the folder given by --usb now exists.
    QDir usb(m_dir->filePath("usb"));
    QVERIFY(usb.mkpath("."));
    // The event command answers with the record number: the power-on record is 1, so these become
    // 2 and 3.
    QCOMPARE(commands({ "event 13 10002 50 40", "event 13 10002 40 30" }), QStringList({ "OK 2", "OK 3" }));
    // Clears the records made so far, so that the copy's record is the only one left.
    serviceEvents();
    QCOMPARE(copy(), 2.0f);
    QCOMPARE(serviceEvents(), QVector<quint16>({ 25072 }));
    // Sorted by name, the three files are events.bin, log.csv and log.qz, at indexes 0, 1 and 2.
    const QStringList files = usb.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 3);
    // The prefix 12-34-1234 is the well name from 515, 516 and 517, followed by a date and a time
    // of 8 and 6 digits.
    const QRegularExpression name("^12-34-1234_\\d{8}-\\d{6}_(events\\.bin|log\\.csv|log\\.qz)$");
    for (const QString &file : files)
        QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
    const auto content = [&usb](const QString &file) {
        QFile in(usb.filePath(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };

    // The same archives as the link serves, and every event record.
    QByteArray plain;
    // Each ReadLog reply starts with a 15-byte descriptor. The loop asks at the offset reached so
    // far and stops at the first reply with nothing after the descriptor.
    for (Reply reply = m_spi->call(ReadLog, logDescriptor(0, 4085)); reply.data.size() > 15;
         reply = m_spi->call(ReadLog, logDescriptor(quint32(plain.size()), 4085)))
        plain += reply.data.mid(15);
    // The log must be long enough to take many 4085-byte reads.
    QVERIFY(plain.size() > 50000);
    QCOMPARE(content(files.at(1)), plain);
    // The .qz file must unpack with qUncompress to the same bytes as the plain log.
    QCOMPARE(qUncompress(content(files.at(2))), plain);
    const QByteArray events = content(files.at(0));
    // Records are 21 bytes each; three records exist (power-on and the two events) and are stored
    // in number order.
    QCOMPARE(events.size(), 3 * 21);
    for (quint32 number = 1; number <= 3; ++number)
        QCOMPARE(parseEvent(events.mid(int(number - 1) * 21, 21)).number, number);
    QCOMPARE(parseEvent(events.left(21)).id, quint16(25002)); // power-on

    // Pointed at a drive that is not there: nothing is copied and the
    // journal says the medium is missing.
    QCOMPARE(command("usb " + m_dir->filePath("unplugged")), QString("OK"));
    QCOMPARE(copy(), 0.0f);
    // 25194 is the record usbConfigurationMissing calls external medium disconnected.
    QCOMPARE(serviceEvents(), QVector<quint16>({ 25194 }));
    // The three files from the first copy stay where they are, and nothing is added.
    QCOMPARE(usb.entryList(QDir::Files).size(), 3);
}

// --- Events, logs, software memory ----------------------------------------

// --- Protections ---------------------------------------------------------

void TstCoreSim::protectionFactoryValues_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    // The menus' status icons: the main protections are on from the start.
    QTest::newRow("overvoltage mode: restart") << quint16(43) << 2.0f;
    QTest::newRow("motor overload mode: restart") << quint16(118) << 2.0f;
    QTest::newRow("motor current unbalance mode: block") << quint16(163) << 1.0f;
    QTest::newRow("insulation resistance mode: block") << quint16(238) << 1.0f;
    QTest::newRow("drive link loss mode: on") << quint16(778) << 3.0f;
    QTest::newRow("discharge pressure mode: off") << quint16(936) << 0.0f;
    // Set-points in the parameters' own units.
    QTest::newRow("overvoltage, % of nominal") << quint16(50) << 115.0f;
    QTest::newRow("undervoltage, % of nominal") << quint16(65) << 80.0f;
    QTest::newRow("motor overload, % of rated current") << quint16(125) << 115.0f;
    QTest::newRow("motor overload trip delay, s") << quint16(121) << 10.0f;
    QTest::newRow("motor underload, % of rated load") << quint16(140) << 60.0f;
    QTest::newRow("insulation resistance, ohm") << quint16(245) << 100000.0f;
    QTest::newRow("intake pressure, MPa") << quint16(215) << 2.0f;
    QTest::newRow("motor temperature, degrees C") << quint16(230) << 130.0f;
    QTest::newRow("digital input 24 trip delay, s") << quint16(2035) << 2.0f;
}

void TstCoreSim::protectionFactoryValues()
{
    QFETCH(quint16, id);
    QFETCH(float, value);
    // Compares whole words, so the float must match bit for bit and not only within a tolerance.
    QCOMPARE(readWord(ReadParams, id), floatWord(value));
}

void TstCoreSim::protectionReset_data()
{
    QTest::addColumn<quint16>("reset");
    QTest::addColumn<quint16>("setting");
    QTest::addColumn<float>("factory");
    // Each row pairs a reset command with one setting in its group and that setting's factory
    // value.
    QTest::newRow("motor overload set-point") << quint16(609) << quint16(125) << 115.0f;
    QTest::newRow("insulation resistance set-point") << quint16(618) << quint16(245) << 100000.0f;
    QTest::newRow("drive hardware current set-point") << quint16(726) << quint16(10458) << 200.0f;
    QTest::newRow("digital input 10 mode") << quint16(1310) << quint16(1290) << 0.0f;
    QTest::newRow("digital input 13 trip delay") << quint16(1789) << quint16(1793) << 2.0f;
}

void TstCoreSim::protectionReset()
{
    QFETCH(quint16, reset);
    QFETCH(quint16, setting);
    QFETCH(float, factory);
    // The radiator's trip temperature belongs to none of the protections reset here.
    QCOMPARE(commands({ QString("set %1 7").arg(setting), "set 1567 95" }), QStringList({ "OK", "OK" }));
    QVERIFY(!waitForChanges(setting).isEmpty());
    // Drops earlier journal records so that the check at the end sees only what the reset adds.
    fetchNewEvents();

    // A 0 asks for nothing.
    QCOMPARE(write(reset, 0), quint8(0));
    QCOMPARE(getFloat(setting), 7.0f);

    QCOMPARE(write(reset, 1), quint8(0));
    // The reset command falls back to 0 on the same write, and the setting is already back at its
    // factory value.
    QCOMPARE(getFloat(reset), 0.0f);
    QCOMPARE(getFloat(setting), factory);
    QCOMPARE(getFloat(1567), 95.0f);
    // The restored value is announced to the panel as an ordinary value change, kind 2.
    QVERIFY(waitForChanges(setting).contains({ quint8(2), setting }));
    // A command, not a set-point change for the journal.
    for (const EventRecord &event : fetchNewEvents())
        QVERIFY(event.eventClass != 13 || event.id != reset);
}

void TstCoreSim::resetAllProtections()
{
    QCOMPARE(commands({ "set 125 140", "set 1793 7", "set 10002 42" }), QStringList({ "OK", "OK", "OK" }));
    QVERIFY(!waitForChanges(125).isEmpty());
    // Busy while it works, so that the panel shows its wait dialog.
    QCOMPARE(write(1031, 1), quint8(0));
    // Unlike protectionReset, the work is deferred: right after the write, 1031 is busy and 125
    // still holds 140.
    QCOMPARE(getFloat(1031), 1.0f);
    QCOMPARE(getFloat(125), 140.0f);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(1031), 0.0f, 3000);
    QCOMPARE(getFloat(125), 115.0f);
    QCOMPARE(getFloat(1793), 2.0f);
    // 10002 is no protection setting, so it keeps 42 while 125 and 1793 return to 115 and 2.
    QCOMPARE(getFloat(10002), 42.0f); // no protection setting
    QVERIFY(waitForChanges(125).contains({ quint8(2), quint16(125) }));
}

void TstCoreSim::insulationMeasuredFromTheFactory_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("fresh station") << false;
    QTest::newRow("protection reset to defaults") << true;
}

void TstCoreSim::insulationMeasuredFromTheFactory()
{
    QFETCH(bool, reset);
    if (reset) {
        // Source 247 is set to 0 and mode 238 to 2, and the reset in 618 must then leave a pairing
        // that passes the check below.
        QCOMPARE(commands({ "set 247 0", "set 238 2" }), QStringList({ "OK", "OK" }));
        QCOMPARE(write(618, 1), quint8(0));
    }
    // A protection that acts needs a source to measure with.
    const float mode = getFloat(238);
    const float source = getFloat(247);
    // Either the protection is off (mode 0) or a measuring source is chosen.
    QVERIFY2(mode == 0.0f || source != 0.0f,
             qPrintable(QString("mode %1 with source %2").arg(double(mode)).arg(double(source))));
    // A healthy installation reads well above the trip set-point, and the
    // reading is the raw one put through the calibration.
    QVERIFY(getFloat(11) > 10 * getFloat(245));
    // The reading in 11 must equal raw 1131 times correction factor 514, plus shift sign 1033
    // times 1032. The floats are compared exactly, so the simulator must compute them the same
    // way.
    QCOMPARE(getFloat(1131) * getFloat(514) + getFloat(1033) * getFloat(1032), getFloat(11));
}

void TstCoreSim::setPointMinimums_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("minimum");
    QTest::newRow("motor overload, % of rated current") << quint16(125) << 50.0f;
    QTest::newRow("motor overload second set-point") << quint16(2077) << 50.0f;
    QTest::newRow("motor underload, % of rated load") << quint16(140) << 10.0f;
    QTest::newRow("overvoltage, % of nominal") << quint16(50) << 100.0f;
    QTest::newRow("motor current unbalance, %") << quint16(170) << 1.0f;
    QTest::newRow("number of starts") << quint16(395) << 1.0f;
    QTest::newRow("insulation trip, ohm") << quint16(245) << 1000.0f;
    QTest::newRow("insulation correction factor") << quint16(514) << 0.1f;
    QTest::newRow("frequency alternation F1, Hz") << quint16(456) << 1.0f;
    QTest::newRow("jarring ramp, Hz/s") << quint16(727) << 0.01f;
    QTest::newRow("jogging pulse count") << quint16(678) << 1.0f;
    QTest::newRow("voltage optimisation lower limit, %") << quint16(497) << 50.0f;
    // Delays may be 0.
    QTest::newRow("motor overload trip delay") << quint16(121) << 0.0f;
    QTest::newRow("jarring time at F1") << quint16(487) << 0.0f;
}

void TstCoreSim::setPointMinimums()
{
    QFETCH(quint16, id);
    QFETCH(float, minimum);
    // The panel holds the operator's entry to the minimum it reads, and the
    // station refuses what lies below it all the same.
    QCOMPARE(readWord(ReadMin, id), floatWord(minimum));
    const float factory = getFloat(id);
    QVERIFY(factory >= minimum);
    const bool zeroTaken = minimum == 0.0f;
    // A 0 is taken only where the minimum is 0, as for the delays. For example 125 has minimum 50
    // and factory 115: writing 0 gives status 1 and 125 still reads 115.
    QCOMPARE(write(id, 0.0f), quint8(zeroTaken ? 0 : 1));
    QCOMPARE(getFloat(id), zeroTaken ? 0.0f : factory);
    // The minimum itself is always taken, so the limit is inclusive.
    QCOMPARE(write(id, minimum), quint8(0));
    QCOMPARE(getFloat(id), minimum);
}

void TstCoreSim::signListTaken_data()
{
    QTest::addColumn<quint16>("id");
    QTest::newRow("insulation calibration shift sign") << quint16(1033);
    QTest::newRow("voltage optimisation direction") << quint16(1134);
}

void TstCoreSim::signListTaken()
{
    QFETCH(quint16, id);
    // Every key of the list the panel offers: within the limits it reads, so
    // that the panel sends it, and taken by the station.
    const PairList signs = Common::listSignAxis();
    QVERIFY(signs.size() >= 2);
    const float min = wordFloat(readWord(ReadMin, id));
    const float max = wordFloat(readWord(ReadMax, id));
    for (int i = 0; i < signs.size(); ++i) {
        const int key = signs.key(i);
        // The check the panel applies before sending, with the limits the station reports, must
        // pass for every key.
        QVERIFY2(
            Common::checkRange(key, double(min), double(max), 1),
            qPrintable(QString("%1 outside %2..%3").arg(signs.value(i)).arg(double(min)).arg(double(max))));
        QCOMPARE(write(id, float(key)), quint8(0));
        QCOMPARE(getFloat(id), float(key));
    }
}

// --- Configurations and modes ---------------------------------------------

void TstCoreSim::profileSaveAndLoad_data()
{
    QTest::addColumn<int>("profile");
    QTest::newRow("profile 1") << 1;
    QTest::newRow("profile 3") << 3;
    QTest::newRow("profile 5") << 5;
}

void TstCoreSim::profileSaveAndLoad()
{
    QFETCH(int, profile);
    // A protection set-point and a jogging setting away from the factory.
    QCOMPARE(commands({ "set 125 140", "set 675 40" }), QStringList({ "OK", "OK" }));
    // 1079 reads 0 at first: no profile holds data yet.
    QCOMPARE(getFloat(1079), 0.0f);
    fetchNewEvents();

    // Busy with the profile's number for about two seconds, so that the
    // panel's progress dialog is seen; the profile then holds data.
    QCOMPARE(write(1075, float(profile)), quint8(0));
    QCOMPARE(getFloat(1075), float(profile));
    // 1079 has one bit per stored profile, bit profile − 1; profile 3 sets 1 << 2 = 4.
    QCOMPARE(getFloat(1079), float(1 << (profile - 1)));
    QCOMPARE(getFloat(1077), float(profile));
    // busyTime measures how long 1075 stays busy; it must be between 1.5 s and 3 s.
    const qint64 saving = busyTime(1075);
    QVERIFY2(saving >= 1500 && saving <= 3000, qPrintable(QString::number(saving)));
    QVector<EventRecord> events = serviceEvents();
    QCOMPARE(events.size(), 1);
    // Service record 25198 marks a save, with the profile number in value2.
    QCOMPARE(events.first().id, quint16(25198));
    QCOMPARE(events.first().value2, float(profile));

    // Changed after the save, back from the profile, and the panel hears of it.
    QCOMPARE(commands({ "set 125 100", "set 675 10", "set 1077 0" }), QStringList({ "OK", "OK", "OK" }));
    QVERIFY(!waitForChanges(125).isEmpty());
    QCOMPARE(write(1076, float(profile)), quint8(0));
    QCOMPARE(getFloat(1076), float(profile));
    // The load restores the saved values at once, while 1076 still reads busy.
    QCOMPARE(getFloat(125), 140.0f);
    QCOMPARE(getFloat(675), 40.0f);
    QCOMPARE(getFloat(1077), float(profile));
    QVERIFY(waitForChanges(125).contains({ quint8(2), quint16(125) }));
    const qint64 loading = busyTime(1076);
    QVERIFY2(loading >= 1000 && loading <= 3000, qPrintable(QString::number(loading)));
    events = serviceEvents();
    QCOMPARE(events.size(), 1);
    // Service record 25199 marks a load, again with the profile number in value2.
    QCOMPARE(events.first().id, quint16(25199));
    QCOMPARE(events.first().value2, float(profile));
    // A command, not a set-point change for the journal.
    QVERIFY(fetchNewEvents().isEmpty());
}

void TstCoreSim::refusedConfigurationWrites_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint8>("status");
    QTest::addColumn<bool>("ignored");
    // The columns are: motor running, the id written, its value, the status expected, and whether
    // the write must leave no trace in its own parameter.
    QTest::newRow("save to profile 0") << false << quint16(1075) << 0.0f << quint8(1) << true;
    QTest::newRow("save to profile 6") << false << quint16(1075) << 6.0f << quint8(1) << true;
    QTest::newRow("load from profile 6") << false << quint16(1076) << 6.0f << quint8(1) << true;
    // Taken, so that the writes behind it go on, and not acted on.
    QTest::newRow("load from a profile, motor running") << true << quint16(1076) << 2.0f << quint8(0) << true;
    QTest::newRow("load from USB, motor running") << true << quint16(1081) << 1.0f << quint8(0) << true;
    QTest::newRow("save to a profile, motor running") << true << quint16(1075) << 2.0f << quint8(0) << false;
    QTest::newRow("save to USB, motor running") << true << quint16(1080) << 1.0f << quint8(0) << false;
}

void TstCoreSim::refusedConfigurationWrites()
{
    QFETCH(bool, running);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint8, status);
    QFETCH(bool, ignored);
    // Saves profile 2 first, so that loading from a profile has data to load.
    QCOMPARE(write(1075, 2), quint8(0));
    QCOMPARE(command("set 10002 10"), QString("OK"));
    if (running)
        QCOMPARE(command("start"), QString("OK"));
    QCOMPARE(command("set 125 140"), QString("OK"));

    // A refused frame is applied in none of its writes.
    const Reply reply = m_spi->call(WriteParams,
                                    be16(id) + be32(floatWord(value)) + char(1) + be16(10002)
                                        + be32(floatWord(12.0f)) + char(1));
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.status, status);
    // Status 0 applies both records, so 10002 reads 12; a refusal applies neither, so it keeps the
    // 10 set above.
    QCOMPARE(getFloat(10002), status == 0 ? 12.0f : 10.0f);
    // 125 keeps 140 in every row: no load is carried out, and a save does not change it.
    QCOMPARE(getFloat(125), 140.0f);
    if (ignored)
        QCOMPARE(getFloat(id), status != 0 && id == 1075 ? 2.0f : 0.0f);
}

void TstCoreSim::writeRefusals_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<quint32>("word");
    QTest::addColumn<quint8>("status");
    // Turns taken or not into the status expected: 0 for taken, 1 for refused.
    const auto row = [](const char *name, quint16 id, quint32 word, bool taken) {
        QTest::newRow(name) << id << word << quint8(taken ? 0 : 1);
    };
    // Floats against the limits the simulator reports (10002: 0..999.99 in
    // hundredths, 573: 0..9999, 570: 0..2).
    row("in range", 10002, floatWord(42.5f), true);
    // 999.994 rounds to 999.99 in hundredths, so it counts as the maximum and is taken.
    row("half a step over the maximum", 10002, floatWord(999.994f), true);
    row("over the maximum", 10002, floatWord(1000.0f), false);
    row("below the minimum", 10002, floatWord(-1.0f), false);
    row("no value", 10002, 0xFFFFFFFFu, false);
    row("password over its four digits", 573, floatWord(10000.0f), false);
    row("enumeration out of its range", 570, floatWord(3.0f), false);
    // Words that are no floats, or whose limits the simulator only guessed.
    row("date-time", 562, localNow(), true);
    row("build date", 546, 1770000000u, true);
    // Text parameters hold four bytes taken as a little-endian word, not a float.
    row("text, Latin", 1657, qFromLittleEndian<quint32>("Well"), true);
    row("text, Cyrillic", 2125, qFromLittleEndian<quint32>("\xD0\x9D\xD0\xA1"), true);
    row("revision without a mask", 1103, 0xDEADBEEFu, true);
    row("enumeration of unknown range", 10228, floatWord(3500.0f), true);
    // Commands take the values they know.
    row("start by the operator", 593, floatWord(2.0f), true);
    row("stop from SCADA", 592, floatWord(1.0f), true);
    // 593 takes the integer word 2 as well as the float 2.0.
    row("start as an integer word", 593, 2u, true);
    row("start at rest", 593, floatWord(0.0f), true);
    row("start with 3", 593, floatWord(3.0f), false);
    row("stop with -1", 592, floatWord(-1.0f), false);
    row("log copy answered", 594, floatWord(0.0f), true);
    row("log copy with 3", 594, floatWord(3.0f), false);
    row("power-off answered", 694, floatWord(0.0f), true);
    row("reboot with 2", 759, floatWord(2.0f), false);
    row("compressed log with 3", 1181, floatWord(3.0f), true);
    row("compressed log with 2", 1181, floatWord(2.0f), false);
    row("re-synchronisation with any value", 760, floatWord(5.0f), true);
    row("save to profile 5", 1075, floatWord(5.0f), true);
    row("load from profile 0", 1076, floatWord(0.0f), false);
}

void TstCoreSim::writeRefusals()
{
    QFETCH(quint16, id);
    QFETCH(quint32, word);
    QFETCH(quint8, status);
    // Reads the raw word before the write, so a refusal can be checked to leave it exactly as it
    // was.
    const quint32 before = getWord(id);
    const Reply reply = m_spi->call(WriteParams, be16(id) + be32(word) + char(1));
    QVERIFY(reply.crcOk);
    QCOMPARE(reply.status, status);
    // A refusal counts one under refused and none under writes; a taken write counts the reverse.
    QVERIFY(stats().endsWith(QString("refused=%1 writes=%2 scadasw=0").arg(int(status)).arg(1 - status)));
    if (status != 0)
        QCOMPARE(getWord(id), before);
}

void TstCoreSim::refusedFrameAppliesNothing()
{
    const QByteArray taken
        = be16(10002) + be32(floatWord(12.0f)) + char(1) + be16(573) + be32(floatWord(4321.0f)) + char(1);
    // The third record sets 570 to 7, outside its range 0..2, so the frame as a whole is refused.
    const QByteArray frame = taken + be16(570) + be32(floatWord(7.0f)) + char(1);
    // Refused whole, as often as it comes, and logged once.
    for (int attempt = 0; attempt < 3; ++attempt)
        QCOMPARE(m_spi->call(WriteParams, frame).status, quint8(1));
    // 10002 keeps its factory 50, 573 its factory 1111 and 570 its 0: the two valid records were
    // not applied either.
    QCOMPARE(getFloat(10002), 50.0f);
    QCOMPARE(getFloat(573), 1111.0f);
    QCOMPARE(getFloat(570), 0.0f);
    QVERIFY(stats().endsWith("refused=3 writes=0 scadasw=0"));
    // Gives the simulator's output time to arrive before it is read from the process.
    QTest::qWait(200);
    const QByteArray log = m_process->readAll();
    // The same refusal, sent three times, is written to the simulator's output only once.
    QCOMPARE(log.count("Write of parameter"), 1);
    QVERIFY2(log.contains("Write of parameter 570 refused: 7 lies outside 0..2"), log.constData());

    // Without the refused write the same writes are taken.
    QCOMPARE(m_spi->call(WriteParams, taken).status, quint8(0));
    QCOMPARE(getFloat(10002), 12.0f);
    QCOMPARE(getFloat(573), 4321.0f);
}

void TstCoreSim::refuseControlLine()
{
    QCOMPARE(commands({ "refuse 10002", "refuse 573", "refuse 592" }), QStringList({ "OK", "OK", "OK" }));
    // Any value, in range or not, the operator's stop among them.
    QCOMPARE(write(10002, 12), quint8(1));
    QCOMPARE(write(592, 2), quint8(1));
    // 515 is not on the refuse list, so its writes still go through.
    QCOMPARE(write(515, 7), quint8(0));

    QCOMPARE(command("refuse 10002 off"), QString("OK"));
    QCOMPARE(write(10002, 12), quint8(0));
    QCOMPARE(getFloat(10002), 12.0f);
    // off lifts 10002 only; 573 stays refused until refuse clear empties the list.
    QCOMPARE(write(573, 4321), quint8(1));
    QCOMPARE(command("refuse clear"), QString("OK"));
    QCOMPARE(write(573, 4321), quint8(0));
    QCOMPARE(write(592, 2), quint8(0));
    QCOMPARE(getFloat(573), 4321.0f);

    const QString usage = "ERR usage: refuse ID [off] | refuse clear";
    // 70000 does not fit a 16-bit id and gets the usage line; 30000 fits but is unknown and is
    // named in its own error, with or without off.
    QCOMPARE(commands({ "refuse", "refuse 10002 on", "refuse 10002 off now", "refuse 70000", "refuse 30000",
                        "refuse 30000 off" }),
             QStringList({ usage, usage, usage, usage, "ERR unknown parameter 30000",
                           "ERR unknown parameter 30000" }));
}

void TstCoreSim::factoryReset()
{
    // The panel's confirmation flag is its own: stored as written, and no
    // reset or load touches it.
    QCOMPARE(write(1418, 1), quint8(0));
    // 1418 is stored as written and announced like any other change.
    QVERIFY(waitForChanges(1418).contains({ quint8(2), quint16(1418) }));
    QCOMPARE(getFloat(1418), 1.0f);

    QCOMPARE(getFloat(484), 30.0f); // the jarring F1 a fresh station has
    // Saves profile 4, which sets bit 3 of 1079, 1 << 3 = 8, checked after the reset.
    QCOMPARE(write(1075, 4), quint8(0));
    QCOMPARE(
        commands({ "set 125 140", "set 484 22", "set 483 3", "set 10002 42", "set 573 1234", "set 517 77" }),
        QStringList({ "OK", "OK", "OK", "OK", "OK", "OK" }));
    QVERIFY(!waitForChanges(125).isEmpty());
    fetchNewEvents();

    // Unlike the reset-all in 1031, the reset in 1078 applies the factory values at once, while
    // 1078 still reads busy.
    QCOMPARE(write(1078, 1), quint8(0));
    QCOMPARE(getFloat(1078), 1.0f);
    QCOMPARE(getFloat(125), 115.0f); // protection
    QCOMPARE(getFloat(484), 30.0f); // mode setting
    // 483 returns to 0 because modes start switched off on a fresh station.
    QCOMPARE(getFloat(483), 0.0f); // modes start off
    QCOMPARE(getFloat(10002), 50.0f); // the database's default
    QVERIFY(waitForChanges(484).contains({ quint8(2), quint16(484) }));
    // Passwords, the well and the profiles stay with the station.
    QCOMPARE(getFloat(573), 1234.0f);
    QCOMPARE(getFloat(517), 77.0f);
    QCOMPARE(getFloat(1079), 8.0f);
    // The saved profiles stay, as 1079 = 8 shows, but the current profile number in 1077 is
    // cleared.
    QCOMPARE(getFloat(1077), 0.0f);
    QCOMPARE(getFloat(1418), 1.0f);
    const qint64 resetting = busyTime(1078);
    QVERIFY2(resetting >= 1000 && resetting <= 3000, qPrintable(QString::number(resetting)));
    const QVector<EventRecord> events = serviceEvents();
    QCOMPARE(events.size(), 1);
    // Service record 25197 marks a factory reset.
    QCOMPARE(events.first().id, quint16(25197));

    // Any other value asks for nothing.
    QCOMPARE(command("set 125 140"), QString("OK"));
    QCOMPARE(write(1078, 2), quint8(0));
    // A 2 in 1078 asks for nothing: the flag falls back to 0 at once and 125 keeps 140.
    QCOMPARE(getFloat(1078), 0.0f);
    QCOMPARE(getFloat(125), 140.0f);
}

void TstCoreSim::usbConfigurationRoundTrip()
{
    QDir usb(m_dir->filePath("usb"));
    QVERIFY(usb.mkpath("."));
    // 466 gets a small fraction so that the test can check it survives the trip through text.
    QCOMPARE(commands({ "set 125 130", "set 466 0.0025", "set 1077 3" }), QStringList({ "OK", "OK", "OK" }));
    fetchNewEvents();
    QCOMPARE(write(1080, 1), quint8(0));
    QCOMPARE(getFloat(1080), 1.0f);
    QVERIFY(busyTime(1080) >= 1000);
    // Service record 25195 marks a save to USB.
    QCOMPARE(serviceEvents().first().id, quint16(25195));

    // One readable file, "ID VALUE" a line, of set-points only.
    QFile file(usb.filePath("config.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QVERIFY(lines.contains("125 130"));
    QVERIFY(lines.contains("484 30"));
    // More than 500 lines: the file holds a wide set of set-points, not only the ones changed
    // here.
    QVERIFY(lines.size() > 500);
    for (const QByteArray &line : lines) {
        const QByteArray id = line.split(' ').first();
        // Clock, password, commands, profile state and the panel's own flag are kept out of the
        // file.
        for (const char *kept : { "562", "573", "593", "864", "1075", "1077", "1418" })
            QVERIFY2(id != kept, line.constData());
    }

    QCOMPARE(commands({ "set 125 100", "set 466 0.001" }), QStringList({ "OK", "OK" }));
    QVERIFY(!waitForChanges(125).isEmpty());
    QCOMPARE(write(1081, 1), quint8(0));
    QCOMPARE(getFloat(1081), 1.0f);
    // Loading from USB brings back the saved 130 while 1081 still reads busy.
    QCOMPARE(getFloat(125), 130.0f);
    // Compared as a raw word: the text in the file must give back 0.0025 bit for bit.
    QCOMPARE(getWord(466), floatWord(0.0025f)); // exactly, through the text
    QCOMPARE(getFloat(1077), 0.0f);
    QVERIFY(waitForChanges(125).contains({ quint8(2), quint16(125) }));
    QVERIFY(busyTime(1081) >= 1000);
    // Service record 25196 marks a load from USB.
    QCOMPARE(serviceEvents().first().id, quint16(25196));
}

void TstCoreSim::usbConfigurationMissing_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<bool>("plugged");
    QTest::newRow("save, no drive") << quint16(1080) << false;
    QTest::newRow("load, no drive") << quint16(1081) << false;
    QTest::newRow("load, no file on the drive") << quint16(1081) << true;
}

void TstCoreSim::usbConfigurationMissing()
{
    QFETCH(quint16, id);
    QFETCH(bool, plugged);
    QDir usb(m_dir->filePath("usb"));
    if (plugged)
        QVERIFY(usb.mkpath("."));
    QCOMPARE(command("set 125 140"), QString("OK"));
    fetchNewEvents();

    QCOMPARE(write(id, 1), quint8(0));
    // The operation still takes at least a second, even though nothing is found.
    QVERIFY(busyTime(id) >= 1000);
    const QVector<EventRecord> events = serviceEvents();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().id, quint16(25194)); // external medium disconnected
    QCOMPARE(getFloat(125), 140.0f);
    // A save without a drive creates no folder, so the folder exists only where the row made it.
    QCOMPARE(usb.exists(), plugged);
    if (plugged)
        QVERIFY(usb.entryList(QDir::Files).isEmpty());
}

void TstCoreSim::jarringCycles()
{
    // Two cycles of 1.5 s at 20 and 30 Hz, reached at once by a steep ramp.
    QCOMPARE(commands({ "set 10002 10", "set 484 20", "set 485 30", "set 727 50", "set 487 1.5",
                        "set 488 1.5", "set 486 2", "set 483 3" })
                 .count("OK"),
             8);
    // Gives the simulator time to act. With the motor at rest, stage 873 must stay 0 although the
    // mode is on.
    QTest::qWait(300);
    QCOMPARE(getFloat(873), 0.0f); // on, but the motor stands

    QCOMPARE(command("start"), QString("OK"));
    QVERIFY(waitForChanges(873).contains({ quint8(2), quint16(873) }));
    QCOMPARE(getFloat(873), 1.0f); // waiting at the set-point first
    // Waiting, F1, F2, F1, F2, then waiting again after the series.
    QCOMPARE(valueSequence(873, 5, 10000), QString("1 2 3 2 3"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 1.0f, 2500);
    // While waiting, the output frequency goes back to the 10 Hz set-point.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(10001), 10.0f, 1000);
    // The output frequency follows F1 and F2.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 2.0f, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(10001), 20.0f, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 3.0f, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(10001), 30.0f, 1000);

    // Off while running: back to the set-point.
    QCOMPARE(command("set 483 0"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 0.0f, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(10001), 10.0f, 1000);
    // On again, then the motor stops.
    QCOMPARE(command("set 483 3"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 1.0f, 1000);
    QCOMPARE(write(592, 2), quint8(0));
    // A stop ends the mode, and the stage returns to 0 even though the mode is still switched on.
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(873), 0.0f, 1000);
}

void TstCoreSim::voltageOptimisationSteps()
{
    // Half-second steps of 10 %; at 10 Hz the motor gets 200 V of its 1000.
    QCOMPARE(commands({ "set 10002 10", "set 496 0.5", "set 495 10", "set 494 3" }).count("OK"), 4);
    QTest::qWait(300);
    QCOMPARE(getFloat(961), 0.0f);
    QCOMPARE(command("start"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(961), 1.0f, 1000);
    // Pause, lower, pause, raise, over and over.
    QCOMPARE(valueSequence(961, 6, 6000), QString("1 2 1 3 1 2"));
    const float lowered = getFloat(1162);
    // The voltage lowered by 10 % from 200 V is about 180 V, checked within 170 to 190.
    QVERIFY2(lowered > 170.0f && lowered < 190.0f, qPrintable(QString::number(lowered)));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(961), 3.0f, 2000);
    // Raised again, the voltage comes back to about 200 V.
    QTRY_VERIFY_WITH_TIMEOUT(getFloat(1162) > 195.0f, 1000);

    // Once: a single cycle, then "1 cycle" stays.
    QCOMPARE(command("set 494 0"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(961), 0.0f, 1000);
    QCOMPARE(command("set 494 1"), QString("OK"));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(961), 1.0f, 1000);
    // With 494 = 1 the sequence ends in stage 4 instead of lowering again.
    QCOMPARE(valueSequence(961, 5, 6000), QString("1 2 1 3 4"));
    QTest::qWait(800);
    // 800 ms is longer than a half-second step, and the stage still reads 4, so the single cycle
    // is over.
    QCOMPARE(getFloat(961), 4.0f);

    QCOMPARE(write(592, 2), quint8(0));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(961), 0.0f, 1000);
}

void TstCoreSim::eventsThroughPendingCode()
{
    const QStringList answers = commands({ "set 10002 49", "event 104 1007 1.5 2.5" });
    QCOMPARE(answers.first(), QString("OK"));
    QVERIFY(answers.last().startsWith("OK "));
    // mid(3) skips "OK " and keeps the record number the event command reported.
    const quint32 number = answers.last().mid(3).toUInt();

    // Parameters and events both wait: the pending codes take turns.
    const quint8 first = m_spi->call(Status).pending;
    const quint8 second = m_spi->call(Status).pending;
    // Pending code 4 marks parameter changes and 5 marks new events. Both are waiting, so two
    // Status replies give both codes, in either order.
    QCOMPARE(QSet<quint8>({ first, second }), QSet<quint8>({ 4, 5 }));
    // The third reply repeats the first code, so the two codes alternate.
    QCOMPARE(m_spi->call(Status).pending, first);

    const Reply announced = m_spi->call(NewEvents);
    QVERIFY(announced.crcOk);
    // NewEvents data is a list of big-endian 32-bit record addresses.
    QCOMPARE(announced.data.size() % 4, 0);
    QVector<quint32> addresses;
    for (int offset = 0; offset < announced.data.size(); offset += 4)
        addresses << readBe32(announced.data, offset);
    // Record n lives in slot n mod 975: sector × 4096 + slot in sector × 21.
    const quint32 slot = number % 975;
    // 975 slots: five sectors of 195 records each. For example record 200 is slot 200, sector 200
    // / 195 = 1, slot in sector 200 % 195 = 5, address 4096 + 5 · 21 = 4201.
    QVERIFY(addresses.contains((slot / 195) * 4096 + (slot % 195) * 21));

    bool found = false;
    for (const QByteArray &record : readEvents(addresses)) {
        const EventRecord event = parseEvent(record);
        if (event.number != number)
            continue;
        found = true;
        QCOMPARE(event.eventClass, quint8(104));
        QCOMPARE(event.id, quint16(1007));
        QCOMPARE(event.value1, 1.5f);
        QCOMPARE(event.value2, 2.5f);
        // The record's time is local seconds, within two seconds of the test's clock.
        QVERIFY(qAbs(qint64(event.time) - qint64(localNow())) <= 2);
    }
    QVERIFY(found);

    // Addresses that hold no record: an empty record carrying the address.
    for (quint32 address : { quint32(4 * 4096 + 100 * 21), quint32(5) }) {
        const EventRecord empty = parseEvent(readEvents({ address }).first());
        // The empty record carries the address it was read from in its number field.
        QCOMPARE(empty.number, address);
        QCOMPARE(empty.eventClass, quint8(0));
    }

    // At most 50 announcements per reply.
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << "event 13 10002 1 2";
    commands(lines);
    // 60 new records are announced as 50 in the first reply and the remaining 10 in the second.
    QCOMPARE(m_spi->call(NewEvents).data.size(), 50 * 4);
    QCOMPARE(m_spi->call(NewEvents).data.size(), 10 * 4);
}

void TstCoreSim::eventMemoryWrapsAround()
{
    // 1 power-on record + 979 more: numbers 976..980 overwrite slots 1..5.
    QStringList lines;
    for (int i = 0; i < 979; ++i)
        lines << QString("event 13 %1 0 0").arg(i);
    // The power-on record is 1, so 979 more end at number 980.
    QCOMPARE(commands(lines).last(), QString("OK 980"));

    const EventRecord slot0 = parseEvent(readEvents({ 0 }).first());
    // Slot 0 holds number 975, since 975 % 975 = 0.
    QCOMPARE(slot0.number, 975u);
    const EventRecord slot1 = parseEvent(readEvents({ 21 }).first());
    QCOMPARE(slot1.number, 976u);
    // Command i makes record i + 2, so record 976 came from i = 974, which is the id it logged.
    QCOMPARE(slot1.id, quint16(974));
    // 194 · 21 = 4074 is the last record that fits in sector 0's 4096 bytes.
    const EventRecord lastOfSector0 = parseEvent(readEvents({ 194 * 21 }).first());
    QCOMPARE(lastOfSector0.number, 194u);
    const EventRecord firstOfSector1 = parseEvent(readEvents({ 4096 }).first());
    // Sector 1 starts at 4096 with slot 195, which holds record 195.
    QCOMPARE(firstOfSector1.number, 195u);

    // Each slot is announced once however often it was written.
    QSet<quint32> announced;
    for (Reply reply = m_spi->call(NewEvents); !reply.data.isEmpty(); reply = m_spi->call(NewEvents)) {
        QVERIFY(reply.data.size() <= 50 * 4);
        for (int offset = 0; offset < reply.data.size(); offset += 4)
            announced.insert(readBe32(reply.data, offset));
    }
    // 980 records were written but only 975 slots exist, and each is announced once.
    QCOMPARE(announced.size(), 975);
}

void TstCoreSim::logs()
{
    const auto read = [this](quint8 code, quint32 offset, quint32 count) {
        const Reply reply = m_spi->call(code, logDescriptor(offset, count));
        // Returns marker strings in place of data, so a failure shows up in the comparison of
        // contents.
        if (!reply.crcOk || reply.status != 0 || reply.data.size() < 15)
            return QByteArray("invalid");
        // The descriptor is echoed with the length actually returned.
        const QByteArray expected = logDescriptor(offset, count).left(11);
        const quint32 length = readLe32(reply.data, 11);
        if (reply.data.left(11) != expected || reply.data.size() != int(15 + length))
            return QByteArray("bad descriptor");
        return reply.data.mid(15);
    };
    const QByteArray first = read(ReadLog, 0, 100);
    QCOMPARE(first.size(), 100);
    // The log is text, and its first line starts with number 000001.
    QVERIFY(first.startsWith("000001;"));
    // Reading from offset 50 returns the same bytes that the first read had at 50.
    QCOMPARE(read(ReadLog, 50, 100).left(50), first.mid(50));
    // Long ranges are cut so that the reply data stays within 4100 bytes.
    QCOMPARE(read(ReadLog, 0, 5000).size(), 4085);
    // An offset past the end of the log returns a valid reply with no data.
    QCOMPARE(read(ReadLog, 10000000, 100).size(), 0);

    // The compressed log is a real zlib stream of the plain one.
    QCOMPARE(m_spi->call(WriteParams, be16(1181) + be32(floatWord(3.0f)) + char(3)).status, quint8(0));
    QTRY_COMPARE_WITH_TIMEOUT(getFloat(1182), 2.0f, 3000);
    const int size = int(getFloat(1183));
    QByteArray compressed;
    // Reads the compressed log in blocks at growing offsets until the size published in 1183 has
    // been collected.
    while (compressed.size() < size) {
        const QByteArray block = read(ReadLogCompress, compressed.size(), 4085);
        QVERIFY(!block.isEmpty() && block != "invalid" && block != "bad descriptor");
        compressed += block;
    }
    QCOMPARE(compressed.size(), size);
    const QByteArray plain = qUncompress(compressed);
    QVERIFY(plain.size() > 50000);
    // The plain log behind the compressed one begins with the same bytes as the direct read.
    QVERIFY(plain.startsWith(first));
    // ReadLogCompressRN with a count of 121 · 2 = 242 returns the same compressed bytes from
    // offset 200.
    QCOMPARE(read(ReadLogCompressRN, 200, 121 * 2), compressed.mid(200, 242));
}

void TstCoreSim::softwareImage()
{
    const auto read = [this](quint32 address, quint16 count) {
        const Reply reply = m_spi->call(ReadSoftware, be32(address) + be16(count));
        // The reply echoes the 6-byte address and count before the data; a different echo yields
        // the marker.
        if (!reply.crcOk || reply.status != 0 || reply.data.left(6) != be32(address) + be16(count))
            return QByteArray("invalid");
        return reply.data.mid(6);
    };
    // No image yet: erased memory.
    QCOMPARE(read(0x800000, 3), QByteArray(3, '\xFF'));

    QByteArray image(10000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256) & 0xFF);
    const QString path = m_dir->filePath("image.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();

    // The image command answers with the image size. 763 then reads 1, and byte 2 at 0x800000
    // reads 1 for the default slot.
    QCOMPARE(command("image " + path), QString("OK 10000"));
    QCOMPARE(getFloat(763), 1.0f);
    QCOMPARE(quint8(read(0x800000, 3).at(2)), quint8(1));
    // The 26-byte header holds the data offset (0, the data follows the header at once), the size
    // at 18 and the CRC of the image at 24, all little-endian.
    const QByteArray header = read(0xD00000, 26);
    QCOMPARE(readLe32(header, 14), 0u); // data right after the header
    QCOMPARE(readLe32(header, 18), 10000u);
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 24), crc(image));
    // The panel reads 4096, 4096 and 1808 bytes from consecutive addresses.
    const quint32 start = 0xD00000 + 26;
    // The three reads add up to 10000 bytes and must join into the image unchanged.
    QCOMPARE(read(start, 4096) + read(start + 4096, 4096) + read(start + 8192, 1808), image);

    // With low, byte 2 at 0x800000 reads 0 and the header sits at 0x800100 instead.
    QCOMPARE(command("image " + path + " low"), QString("OK 10000"));
    QCOMPARE(quint8(read(0x800000, 3).at(2)), quint8(0));
    QCOMPARE(readLe32(read(0x800100, 26), 18), 10000u);
    QCOMPARE(read(0x800100 + 26, 16), image.left(16));

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A 4095-byte image is refused, and so is a path that does not exist.
    file.write(image.left(4095));
    file.close();
    QVERIFY(command("image " + path).startsWith("ERR "));
    QVERIFY(command("image " + m_dir->filePath("missing")).startsWith("ERR "));
}

// --- Faults ---------------------------------------------------------------

void TstCoreSim::silence()
{
    QCOMPARE(command("fault silence on"), QString("OK"));
    // The second argument allows 200 ms; the exchange ends incomplete because no reply comes.
    const Exchange exchange = m_spi->exchangeWire(stuffed(requestFrame(Status, QByteArray())), 200);
    QVERIFY(!exchange.complete);
    QVERIFY(exchange.polls.size() > 3);
    for (const QByteArray &poll : exchange.polls)
        QCOMPARE(poll, QByteArray(pollLength, '\0'));
    // The request is counted but gets no reply.
    QCOMPARE(stats().section(' ', 1, 2), QString("requests=1 replies=0"));

    QCOMPARE(command("fault clear"), QString("OK"));
    // After fault clear the link answers again.
    QVERIFY(m_spi->call(Status).crcOk);
}

void TstCoreSim::corruptReplies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("bad CRC") << "crc";
    QTest::newRow("status 1") << "status";
    QTest::newRow("wrong command code") << "cmd";
}

void TstCoreSim::corruptReplies()
{
    QFETCH(QString, fault);
    // The count 1 arms the fault for one reply.
    QCOMPARE(command("fault " + fault + " 1"), QString("OK"));
    const QByteArray request = be16(10002) + be32(floatWord(33.0f)) + char(1);
    const Reply corrupt = m_spi->call(WriteParams, request);
    // The corrupt reply is still whole on the wire; only its CRC, status or code is wrong.
    QVERIFY(corrupt.complete);
    if (fault == "crc") {
        QVERIFY(!corrupt.crcOk);
    } else {
        QVERIFY(corrupt.crcOk);
        QCOMPARE(corrupt.status == 1, fault == "status");
        QCOMPARE(corrupt.code != WriteParams, fault == "cmd");
    }
    // The request was not applied; the panel's resend is.
    QCOMPARE(getFloat(10002), 50.0f);
    const Reply resent = m_spi->call(WriteParams, request);
    QVERIFY(resent.crcOk);
    QCOMPARE(resent.code, quint8(WriteParams));
    QCOMPARE(resent.status, quint8(0));
    QCOMPARE(getFloat(10002), 33.0f);
    // The resend is counted as the only write.
    QVERIFY(stats().endsWith("writes=1 scadasw=0"));
}

void TstCoreSim::armedFaultsTakeTurns()
{
    // Each kind is armed twice, six faults in all.
    QCOMPARE(commands({ "fault crc 2", "fault status 2", "fault cmd 2" }), QStringList({ "OK", "OK", "OK" }));
    // One fault per reply, so that every kind reaches the panel.
    int badCrc = 0;
    int refused = 0;
    int wrongCode = 0;
    for (int i = 0; i < 6; ++i) {
        const Reply reply = m_spi->call(Status);
        badCrc += !reply.crcOk;
        refused += reply.crcOk && reply.status == 1;
        // A reply with a bad CRC counts only as badCrc, because the other two counters require a
        // good CRC.
        wrongCode += reply.crcOk && reply.code != Status;
    }
    // Two of each over six replies: each reply carries exactly one fault.
    QCOMPARE(badCrc, 2);
    QCOMPARE(refused, 2);
    QCOMPARE(wrongCode, 2);
    // With every armed fault used up, the seventh reply is clean.
    const Reply good = m_spi->call(Status);
    QVERIFY(good.crcOk);
    QCOMPARE(good.code, quint8(Status));
    QCOMPARE(good.status, quint8(0));
}

void TstCoreSim::garbageBeforeReply()
{
    QCOMPARE(command("fault garbage 3"), QString("OK"));
    for (int i = 0; i < 4; ++i) {
        const Exchange exchange = m_spi->exchangeWire(stuffed(requestFrame(Status, QByteArray())));
        const QByteArray &poll = exchange.polls.first();
        // The noise is whatever the first poll holds before the start marker.
        const QByteArray noise = poll.left(poll.indexOf(char(0x7E)));
        // Three armed faults put noise before the first three replies; the fourth reply starts
        // clean.
        QCOMPARE(noise.isEmpty(), i == 3);
        // The noise has no zero bytes, so it cannot pass for idle padding.
        QVERIFY(!noise.contains('\0'));
        QVERIFY(parseReply(exchange).crcOk);
    }
}

void TstCoreSim::splitWithEscapeAtPollEnd()
{
    // The word consists of the escape and marker bytes 0x7D and 0x7E, and each of them is stuffed
    // on the wire.
    QCOMPARE(command("setu 1661 0x7D7E7D7E"), QString("OK"));
    QCOMPARE(command("fault split 1"), QString("OK"));
    const Exchange exchange = m_spi->exchangeWire(stuffed(requestFrame(ReadParams, be16(1661))));
    QVERIFY(exchange.complete);
    QCOMPARE(exchange.polls.size(), 2);
    // The split puts the escape byte 0x7D last in the first poll, so the escaped byte follows in
    // the next poll.
    QCOMPARE(quint8(exchange.polls.first().at(pollLength - 1)), quint8(0x7D));
    const Reply reply = parseReply(exchange);
    QVERIFY(reply.crcOk);
    // The word comes back whole, so the escape was resolved across the two polls.
    QCOMPARE(readBe32(reply.data, 2), 0x7D7E7D7Eu);

    // Without an escape byte the start marker ends the first poll.
    QCOMPARE(command("fault split 1"), QString("OK"));
    const Exchange plain = m_spi->exchangeWire(stuffed(requestFrame(ReadParams, be16(10002))));
    QCOMPARE(plain.polls.size(), 2);
    // With no escape byte to split on, the first poll is padding ending in the start marker, and
    // the rest follows in the second poll.
    QCOMPARE(plain.polls.first(), QByteArray(pollLength - 1, '\0') + char(0x7E));
    QVERIFY(parseReply(plain).crcOk);
}

void TstCoreSim::slowReply()
{
    // Holds each reply back by 150 ms.
    QCOMPARE(command("fault slow 150"), QString("OK"));
    QElapsedTimer timer;
    timer.start();
    const Exchange exchange = m_spi->exchangeWire(stuffed(requestFrame(Status, QByteArray())));
    QVERIFY(exchange.complete);
    // Measured from the start of the exchange; the 5 ms margin covers rounding between the two
    // clocks.
    QVERIFY(timer.elapsed() >= 145); // the two clocks round milliseconds apart
    QVERIFY(exchange.polls.size() > 1);
    // While the reply is held back, the first poll reads only idle zeros.
    QCOMPARE(exchange.polls.first(), QByteArray(pollLength, '\0'));

    // Held back beyond the panel's 500 ms the reply never shows.
    QCOMPARE(command("fault slow 800"), QString("OK"));
    // An 800 ms delay lasts beyond the panel's 500 ms wait, so the exchange ends incomplete.
    QVERIFY(!m_spi->exchangeWire(stuffed(requestFrame(Status, QByteArray()))).complete);
    QCOMPARE(command("fault slow 0"), QString("OK"));
    // With the delay cleared, the reply is back within a single poll.
    QCOMPARE(m_spi->call(Status).polls, 1);
}

// --- Control interface and program ------------------------------------------

void TstCoreSim::controlInterface()
{
    const QStringList lines = listing("dump", "OK 2927");
    // The dump lists 2927 parameters, each on its own line, plus the closing "OK 2927".
    QCOMPARE(lines.size(), 2928);
    QCOMPARE(lines.last(), QString("OK 2927"));
    // Each line holds a decimal id, three 8-digit hex words and a decimal number.
    const QRegularExpression format("^(\\d+) [0-9A-F]{8} [0-9A-F]{8} [0-9A-F]{8} \\d+$");
    int previous = -1;
    for (const QString &line : lines.mid(0, 2927)) {
        const QRegularExpressionMatch match = format.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // Ids strictly increase, so the list is sorted and holds no id twice.
        QVERIFY(match.captured(1).toInt() > previous);
        previous = match.captured(1).toInt();
    }
    QVERIFY(lines.first().startsWith("0 "));
    QVERIFY(lines.at(2926).startsWith("20059 "));
    // For 10002 the three words are the value, minimum and maximum bit patterns of 50, 0 and
    // 999.99; get prints the same line.
    QVERIFY(lines.contains(QString("10002 42480000 00000000 4479FF5C 7")));
    QCOMPARE(command("get 10002"), QString("OK 10002 42480000 00000000 4479FF5C 7"));

    // Several clients at once.
    QLocalSocket second;
    // A second client on the same control socket, next to the one command uses.
    second.connectToServer(m_dir->filePath("control"));
    QVERIFY(second.waitForConnected(2000));
    second.write("set 10002 12.5\n");
    QVERIFY(second.waitForReadyRead(2000));
    QCOMPARE(second.readLine().trimmed(), QByteArray("OK"));
    // The value set through the second client is seen over the link.
    QCOMPARE(getWord(10002), floatWord(12.5f));
    QVERIFY(QRegularExpression("^OK requests=\\d+ replies=\\d+ refused=\\d+ writes=\\d+ scadasw=\\d+$")
                .match(stats())
                .hasMatch());
}

void TstCoreSim::controlErrors_data()
{
    QTest::addColumn<QString>("line");
    // Each row is one malformed control line; every one must be answered with ERR.
    QTest::newRow("unknown command") << "frobnicate 1";
    QTest::newRow("number out of range") << "get 70000";
    QTest::newRow("unknown parameter") << "get 30000";
    QTest::newRow("no float") << "set 10002 fast";
    QTest::newRow("no word") << "setu 10002 0xZZ";
    QTest::newRow("word too big") << "setu 10002 4294967296";
    QTest::newRow("missing maximum") << "limits 10002 1";
    QTest::newRow("physic too big") << "physic 10002 256";
    QTest::newRow("event without values") << "event 1 2";
    QTest::newRow("unknown fault") << "fault melt 1";
    QTest::newRow("fault without count") << "fault crc";
    QTest::newRow("silence neither on nor off") << "fault silence maybe";
    QTest::newRow("USB drive without a folder") << "usb";
}

void TstCoreSim::controlErrors()
{
    QFETCH(QString, line);
    QVERIFY(command(line).startsWith("ERR "));
    // None of the bad lines changed 10002, which still reads its factory 50.
    QCOMPARE(getWord(10002), floatWord(50.0f));
    // fault clear disarms anything a bad fault line might have armed.
    QCOMPARE(command("fault clear"), QString("OK"));
}

void TstCoreSim::executable()
{
    QProcess help;
    // A separate run of the simulator with --help, apart from the instance under test.
    help.start(ZCU_CORE_SIM_EXECUTABLE, { "--help" });
    QVERIFY(help.waitForFinished(5000));
    QCOMPARE(help.exitCode(), 0);
    const QByteArray text = help.readAllStandardOutput();
    for (const char *option : { "--socket", "--control", "--usb", "--verbose" })
        QVERIFY2(text.contains(option), option);
    for (const char *file : { "config.txt", "dhs_tmsn.cfg", "dhs_tmsp.cfg" })
        QVERIFY2(text.contains(file), file);
    // One control command a line, each at the start of its own.
    QVERIFY(!text.contains(" | "));
    const QStringList lines = QString::fromUtf8(text).split('\n');
    const char *const usages[] = { "get ID",
                                   "dump",
                                   "set ID FLOAT",
                                   "setu ID WORD",
                                   "limits ID MIN MAX",
                                   "physic ID CODE",
                                   "event CLASS ID VALUE1 VALUE2",
                                   "start",
                                   "stop",
                                   "trip",
                                   "usb DIR",
                                   "fault silence on|off",
                                   "fault crc N",
                                   "fault status N",
                                   "fault cmd N",
                                   "fault garbage N",
                                   "fault split N",
                                   "fault slow MS",
                                   "fault clear",
                                   "refuse ID",
                                   "refuse ID off",
                                   "refuse clear",
                                   "stats",
                                   "lastwrite",
                                   "frames",
                                   "image PATH [high|low]",
                                   "archive PATH",
                                   "scadasw PATH",
                                   "quit" };
    for (const char *usage : usages) {
        // Each usage must start a line after two spaces, optionally followed by a space and more
        // text.
        const QRegularExpression line("^  " + QRegularExpression::escape(usage) + "( .*)?$");
        QVERIFY2(lines.indexOf(line) >= 0, usage);
    }

    // A file in the way of a socket is left alone.
    const QString occupied = m_dir->filePath("occupied");
    QFile file(occupied);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    QProcess refused;
    // --socket points at an existing regular file; the simulator exits with code 1 and leaves the
    // file as it was.
    refused.start(ZCU_CORE_SIM_EXECUTABLE, { "--socket", occupied });
    QVERIFY(refused.waitForFinished(5000));
    QCOMPARE(refused.exitCode(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));

    // A second panel connection replaces the first.
    SpiMaster second;
    QVERIFY(second.connectTo(m_dir->filePath("spi")));
    // Connecting a second master drops the first: its socket is already unconnected or disconnects
    // within two seconds.
    QVERIFY(m_spi->socket().state() == QLocalSocket::UnconnectedState
            || m_spi->socket().waitForDisconnected(2000));
    // The second connection is the one that is now served.
    QVERIFY(second.call(Status).crcOk);

    // SIGTERM ends the simulator normally.
    ::kill(pid_t(m_process->processId()), SIGTERM);
    QVERIFY(m_process->waitForFinished(5000));
    QCOMPARE(m_process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_process->exitCode(), 0);
    QVERIFY(m_process->readAll().contains("listening for the panel"));
}

// Runs with a QCoreApplication and no GUI; the .moc include builds the meta-object for a Q_OBJECT
// class declared in a .cpp file.
QTEST_GUILESS_MAIN(TstCoreSim)
#include "tst_coresim.moc"
