/*
 * Drives ScadaVelmora through ScadaFixture. A test reports parameter values with report or
 * reportWord, reads Modbus registers with read and compares the words the map derives.
 * Alternatively it writes registers with write and compares the parameter writes that takeWrites
 * drains, while a refused write must return an error and leave takeWrites empty. The log tests
 * call the map directly: commandLog, wrapped in finishRequest, builds the answer frame. readLog
 * emits signalScadaRequestCompressLog and waits for slotScadaResiveCompressLog, which a helper
 * thread calls as the controller would.
 */
#include "scada_velmora.h"
#include "scadafixture.h"

#include <QDateTime>
#include <QtEndian>
#include <QtTest>
#include <thread>

// The station maker's map (protocol 1) on the shipped store: scaling and
// byte order of its main registers, the computed state, reason, flag and
// date-time registers, the translated control writes and the log command
// and byte-wise log reads.
namespace {

using Fixture = ScadaFixture<ScadaVelmora>;
using Words = QVector<quint16>;
using Write = QPair<quint16, float>;
using Writes = QVector<Write>;

// One value reported before a read: id is the parameter identifier given to Fixture::report, and
// value is the reading in the parameter's own units, such as Ω or W, before the map rescales it.
struct Report
{
    quint16 id;
    float value;
};
using Reports = QVector<Report>;

quint32 stationTime(const char *isoUtc)
{
    // Parses an ISO-8601 UTC text into seconds since the Unix epoch, cut to 32 bits. This is the
    // raw form in which date-time parameters are reported with reportWord and expected back from
    // clock writes; 2023-11-14T22:13:20Z gives 1700000000.
    return quint32(QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate).toSecsSinceEpoch());
}

// The 32-bit words (date-times, serial numbers) of bit-pattern writes.
QVector<QPair<quint16, quint32>> patterns(const Writes &writes)
{
    QVector<QPair<quint16, quint32>> words;
    // Written values arrive as floats, and Scada::toBits turns each back into the 32-bit word it
    // carries. Comparisons are then on the exact word, where a numeric float could not hold a
    // value like 123456789 exactly.
    for (const Write &write : writes)
        words << qMakePair(write.first, Scada::toBits(write.second));
    return words;
}

// A controller answer to a compressed-log request.
QByteArray logHeader(quint32 offset, quint32 length)
{
    // Fifteen zero bytes, with the answered offset as a little-endian 32-bit value in bytes 3..6
    // and the answered length in bytes 7..10. logHeader(90, 10) gives 00 00 00 5a 00 00 00 0a 00
    // 00 00 00 00 00 00.
    QByteArray header(15, '\0');
    qToLittleEndian(offset, header.data() + 3);
    qToLittleEndian(length, header.data() + 7);
    return header;
}

} // namespace

// Registering the row types lets QTest::addColumn and QFETCH carry report lists and Modbus error
// codes.
Q_DECLARE_METATYPE(Reports)
Q_DECLARE_METATYPE(eMBErrorCode)

class TstVelmora : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table its namesake reads with QFETCH, and QtTest runs the namesake
    // once per row with a fresh Fixture built inside it.
    void registersReadScaled_data();
    void registersReadScaled();
    void stateCode_data();
    void stateCode();
    void stopReasonCode_data();
    void stopReasonCode();
    void flagRegisters_data();
    void flagRegisters();
    void blockedProtectionsPattern();
    void dateTimes();
    void pwmFrequency();
    void sensorTypeRoundTrip();
    void controlWrites_data();
    void controlWrites();
    void refusedWrites_data();
    void refusedWrites();
    void serialNumberPatterns();
    void clockWrites_data();
    void clockWrites();
    void commandLog();
    void readLogOutsideTheLog();
    void readLogOnALostLinkIsBusy();
    void readLogCopiesTheAnswer_data();
    void readLogCopiesTheAnswer();
};

void TstVelmora::registersReadScaled_data()
{
    // Each row reports some parameters, reads words.size() registers starting at first and expects
    // these words; registers between the reported ones read what the map computes when nothing is
    // reported.
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<quint16>("first");
    QTest::addColumn<Words>("words");

    // Registers 1, 6 and 7 carry parameters 580, 843 and 10055 unscaled. With no state reported,
    // registers 2..5 read 0, 4, 0, 0, the 4 matching the stopped rows of stateCode.
    QTest::newRow("address, state, alarm") << Reports { { 580, 17 }, { 843, 21 }, { 10055, 0x8421 } }
                                           << quint16(1) << Words { 17, 0, 4, 0, 0, 21, 0x8421 };
    // Scaled by ten: 45.5 in parameter 10002 reads 455 at register 11, and 12.34 in parameter 6
    // reads 123 at register 13, with register 12 between them reading 0.
    QTest::newRow("frequency set-point, current")
        << Reports { { 10002, 45.5f }, { 6, 12.34f } } << quint16(11) << Words { 455, 0, 123 };
    // Insulation in Ω read in kΩ; powers in W read as one 32-bit value
    // (kW in steps of 0.001), high word first.
    QTest::newRow("insulation, active and full power")
        << Reports { { 11, 150000 }, { 10013, 123456 }, { 10014, 70000 } } << quint16(25)
        << Words { 150, 0, 1, 0xE240, 1, 0x1170 };
    // Scaled by a hundred: 0.87 reads 87 at register 31, and 12.34 reads 1234 at register 33.
    QTest::newRow("power factor, drive currents")
        << Reports { { 9, 0.87f }, { 10008, 12.34f } } << quint16(31) << Words { 87, 0, 1234 };
    // Scaled by ten again: 45.6 reads 456 at register 43, and a whole 38 reads 380 at register 45.
    QTest::newRow("temperatures") << Reports { { 10246, 45.6f }, { 10247, 38 } } << quint16(43)
                                  << Words { 456, 0, 380 };
    // Register 4096 carries the log state as is. The size 70000, which is 0x00011170, takes
    // registers 4098..4099 high word first, so a log larger than 65535 bytes still reads whole.
    QTest::newRow("log state and size")
        << Reports { { 1182, 2 }, { 1183, 70000 } } << quint16(4096) << Words { 2, 0, 1, 0x1170 };
}

void TstVelmora::registersReadScaled()
{
    QFETCH(Reports, reports);
    QFETCH(quint16, first);
    QFETCH(Words, words);

    Fixture f;
    for (const Report &report : qAsConst(reports))
        f.report(report.id, report.value);
    // Preset to an error, so the check below proves that read itself reported success.
    eMBErrorCode error = MB_EIO;
    QCOMPARE(f.read(first, quint16(words.size()), &error), words);
    QCOMPARE(error, MB_ENOERR);
}

void TstVelmora::stateCode_data()
{
    // Parameter 633 is reported as condition and 13 as state. Register 2 reads 1 whenever state is
    // non-zero, even braking at 1. Register 3 reads 16 for condition 3 and 8 for condition 2.
    // Otherwise it reads 2 for states 2 and 3 when condition is 1, or 1 for those states with any
    // other condition, and 4 for states 0 and 1.
    QTest::addColumn<float>("condition");
    QTest::addColumn<float>("state");
    QTest::addColumn<Words>("words"); // registers 2 (running) and 3 (state code)

    QTest::newRow("blocked") << 3.0f << 0.0f << Words { 0, 16 };
    // Condition 3 decides the code even while running, while the running flag still follows state
    // alone.
    QTest::newRow("blocked while running") << 3.0f << 3.0f << Words { 1, 16 };
    QTest::newRow("restart pending") << 2.0f << 0.0f << Words { 0, 8 };
    QTest::newRow("trip delay, running") << 1.0f << 3.0f << Words { 1, 2 };
    QTest::newRow("trip delay, starting") << 1.0f << 2.0f << Words { 1, 2 };
    QTest::newRow("trip delay, stopped") << 1.0f << 0.0f << Words { 0, 4 };
    QTest::newRow("running") << 0.0f << 3.0f << Words { 1, 1 };
    QTest::newRow("starting") << 0.0f << 2.0f << Words { 1, 1 };
    QTest::newRow("braking") << 0.0f << 1.0f << Words { 1, 4 };
    QTest::newRow("stopped") << 0.0f << 0.0f << Words { 0, 4 };
    // Condition 5, which no other row uses, gives the same words as condition 0.
    QTest::newRow("other condition, running") << 5.0f << 3.0f << Words { 1, 1 };
}

void TstVelmora::stateCode()
{
    QFETCH(float, condition);
    QFETCH(float, state);
    QFETCH(Words, words);

    Fixture f;
    f.report(633, condition);
    f.report(13, state);
    QCOMPARE(f.read(2, 2), words);
}

void TstVelmora::stopReasonCode_data()
{
    QTest::addColumn<float>("reason");
    QTest::addColumn<quint16>("code");

    // Each pair is a reason reported in parameter 535 and the code register 4 must read. Reasons
    // 0, 1 and 4 pass through, others are remapped, and every reason tried in 1001..3999 reads 19.
    // Untranslated reasons such as 7, 157, 999 and 4000 read 255.
    const QVector<QPair<int, int>> cases = {
        { 0, 0 },     { 1, 1 },    { 4, 4 },     { 20, 7 },    { 28, 11 },    { 59, 20 },   { 60, 21 },
        { 62, 23 },   { 107, 20 }, { 100, 28 },  { 102, 28 },  { 101, 29 },   { 120, 40 },  { 127, 43 },
        { 130, 46 },  { 131, 47 }, { 142, 46 },  { 153, 57 },  { 156, 60 },   { 1001, 19 }, { 2014, 19 },
        { 3999, 19 }, { 7, 255 },  { 157, 255 }, { 999, 255 }, { 4000, 255 },
    };
    // Rows are named by the reported reason, so a failure names the reason that mistranslated.
    for (const auto &c : cases)
        QTest::addRow("%d", c.first) << float(c.first) << quint16(c.second);
}

void TstVelmora::stopReasonCode()
{
    QFETCH(float, reason);
    QFETCH(quint16, code);

    Fixture f;
    f.report(535, reason);
    QCOMPARE(f.read(4, 1), Words { code });
}

void TstVelmora::flagRegisters_data()
{
    // Each row reports one parameter and reads the single register whose 0 or 1 reflects it.
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("flag");

    // Register 5 reads 1 for modes 1 and 2 but 0 for modes 0 and 3, so it is not simply mode != 0.
    QTest::newRow("manual mode") << quint16(15) << 0.0f << quint16(5) << quint16(0);
    QTest::newRow("automatic mode") << quint16(15) << 1.0f << quint16(5) << quint16(1);
    QTest::newRow("program mode") << quint16(15) << 2.0f << quint16(5) << quint16(1);
    QTest::newRow("mode 3") << quint16(15) << 3.0f << quint16(5) << quint16(0);
    // In the rows below, every non-zero value reads 1 and 0 reads 0, whether the parameter uses 1,
    // 2 or 3 for on.
    QTest::newRow("overvoltage on") << quint16(43) << 2.0f << quint16(417) << quint16(1);
    QTest::newRow("turbine rotation on") << quint16(178) << 3.0f << quint16(425) << quint16(1);
    QTest::newRow("turbine rotation off") << quint16(178) << 0.0f << quint16(425) << quint16(0);
    QTest::newRow("sensor link loss on") << quint16(2088) << 1.0f << quint16(448) << quint16(1);
    QTest::newRow("overvoltage prevents start") << quint16(44) << 1.0f << quint16(453) << quint16(1);
    QTest::newRow("drive hardware prevents start") << quint16(418) << 1.0f << quint16(474) << quint16(1);
    QTest::newRow("analog input 1 prevents start") << quint16(269) << 1.0f << quint16(604) << quint16(1);
    QTest::newRow("digital input 10 prevents start") << quint16(1291) << 1.0f << quint16(619) << quint16(1);
    QTest::newRow("digital input 7 protection on") << quint16(1239) << 3.0f << quint16(620) << quint16(1);
    QTest::newRow("maintenance") << quint16(474) << 3.0f << quint16(475) << quint16(1);
    QTest::newRow("frequency alternation") << quint16(455) << 1.0f << quint16(481) << quint16(1);
    QTest::newRow("jarring") << quint16(483) << 3.0f << quint16(482) << quint16(1);
    QTest::newRow("periodic") << quint16(447) << 2.0f << quint16(485) << quint16(1);
    QTest::newRow("gas pumping") << quint16(499) << 3.0f << quint16(916) << quint16(1);
    QTest::newRow("gas pumping off") << quint16(499) << 0.0f << quint16(916) << quint16(0);

    // One register per start method of parameter 14.
    const QVector<QPair<quint16, int>> startMethods
        = { { 560, 1 }, { 561, 3 }, { 562, 2 }, { 563, 4 }, { 566, 12 }, { 567, 6 } };
    // Each start method gets two rows. In one, parameter 14 equals the method and its register
    // reads 1; in the other it holds another method and reads 0. Method 1 uses 5 as its other
    // method, since 1 is itself.
    for (const auto &method : startMethods) {
        QTest::addRow("start method %d", method.second)
            << quint16(14) << float(method.second) << method.first << quint16(1);
        QTest::addRow("start method %d, other method", method.second)
            << quint16(14) << float(method.second == 1 ? 5 : 1) << method.first << quint16(0);
    }
}

void TstVelmora::flagRegisters()
{
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, address);
    QFETCH(quint16, flag);

    Fixture f;
    f.report(id, value);
    QCOMPARE(f.read(address, 1), Words { flag });
}

// Bit n of 415 is set while the protection of register 417 + n blocks.
void TstVelmora::blockedProtectionsPattern()
{
    // Registers 415 and 416 form one 32-bit pattern, high word first. Overvoltage, flagged at
    // register 417, sets bit 0 and so shows in 416 as 0x0001. The link loss flagged at register
    // 448 sets bit 31, the top bit of 0xE000, and the two analog inputs set the other two bits.
    // Undervoltage at 3 sets none.
    Fixture f;
    f.report(43, 1); // overvoltage: block
    f.report(58, 3); // undervoltage: on, not blocking
    f.report(298, 1); // analog input 3
    f.report(313, 1); // analog input 4
    f.report(2088, 1); // downhole sensor link loss
    QCOMPARE(f.read(415, 2), (Words { 0xE000, 0x0001 }));
    // Both flag registers read 1; only the pattern above marks which protection blocks.
    QCOMPARE(f.read(417, 2), (Words { 1, 1 }));
}

void TstVelmora::dateTimes()
{
    Fixture f;
    // Without a value from the controller the triplets read zeros.
    QCOMPARE(f.read(994, 3), (Words { 0, 0, 0 }));

    // 1700000000 seconds, reported raw in parameter 534.
    const quint32 lastStop = stationTime("2023-11-14T22:13:20Z");
    f.reportWord(534, lastStop);
    f.reportWord(562, stationTime("2000-06-30T01:02:03Z")); // year byte 0 before 2001
    f.reportWord(532, stationTime("2024-02-29T23:59:59Z"));
    // Triplet layout: year - 2000 and month, day and hour, minute and second, one byte each with
    // the first in the high byte. 2023-11-14T22:13:20 gives 23<<8|11, 14<<8|22 and 13<<8|20.
    const Words stopWords { 23 << 8 | 11, 14 << 8 | 22, 13 << 8 | 20 };
    // Parameter 534 fills registers 8, 10 and 12, and the odd registers between them read 0.
    QCOMPARE(f.read(8, 5), (Words { stopWords[0], 0, stopWords[1], 0, stopWords[2] }));
    // Year 2000 gives a high byte of 0, so register 913 reads just the month, 6.
    QCOMPARE(f.read(913, 3), (Words { 6, 30 << 8 | 1, 2 << 8 | 3 }));
    // The leap day 2024-02-29T23:59:59 comes out as 24<<8|2, 29<<8|23 and 59<<8|59.
    QCOMPARE(f.read(994, 3), (Words { 24 << 8 | 2, 29 << 8 | 23, 59 << 8 | 59 }));
    // The same date-time as stored, high word first.
    QCOMPARE(f.read(93, 2), (Words { quint16(lastStop >> 16), quint16(lastStop) }));
}

void TstVelmora::pwmFrequency()
{
    // Register 189 holds a code that the map turns into a value of parameter 10228 and back: code
    // 5 stores 3500 and code 14 stores 16000. Code 15 is refused with nothing written. Reading
    // translates the stored value back, and a value missing from the list reads 0.
    Fixture f;
    QCOMPARE(f.write(189, { 5 }), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (Writes { { 10228, 3500 } }));
    QCOMPARE(f.write(189, { 14 }), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (Writes { { 10228, 16000 } }));
    QCOMPARE(f.write(189, { 15 }), MB_EINVAL);
    QVERIFY(f.takeWrites().isEmpty());

    f.report(10228, 3500);
    QCOMPARE(f.read(189, 1), Words { 5 });
    f.report(10228, 1000);
    // A stored 1000 also reads 0, the same word as a value outside the list.
    QCOMPARE(f.read(189, 1), Words { 0 });
    f.report(10228, 12000);
    QCOMPARE(f.read(189, 1), Words { 12 });
    f.report(10228, 9000); // not in the protocol's list
    QCOMPARE(f.read(189, 1), Words { 0 });
}

// Every code written to 215 selects a sensor type that reads back as that
// code; unknown types read 0 and codes above 12 are refused.
void TstVelmora::sensorTypeRoundTrip()
{
    Fixture f;
    // Each code must produce exactly one write to parameter 39. Feeding that value back as a
    // report closes the loop, so the test holds whatever value the map picks for the code.
    for (quint16 code = 0; code <= 12; ++code) {
        QCOMPARE(f.write(215, { code }), MB_ENOERR);
        const Writes writes = f.takeWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().first, quint16(39));
        f.report(39, writes.first().second);
        QCOMPARE(f.read(215, 1), Words { code });
    }
    QCOMPARE(f.write(215, { 13 }), MB_EINVAL);
    QVERIFY(f.takeWrites().isEmpty());

    // Reported types 4, 16, 18 and 23 read 2, 13, 15 and 4; two of these, 13 and 15, are above the
    // codes a write accepts. Types 14 and 24 read 0.
    const QVector<QPair<int, int>> readOnly
        = { { 4, 2 }, { 16, 13 }, { 18, 15 }, { 23, 4 }, { 14, 0 }, { 24, 0 } };
    for (const auto &type : readOnly) {
        f.report(39, float(type.first));
        QCOMPARE(f.read(215, 1), Words { quint16(type.second) });
    }
}

void TstVelmora::controlWrites_data()
{
    // Each row writes words at address and expects exactly these parameter writes in this order,
    // since QVector equality is order-sensitive.
    QTest::addColumn<quint16>("address");
    QTest::addColumn<Words>("words");
    QTest::addColumn<Writes>("writes");

    // Start and stop are separate registers, each storing 1 into its own command parameter.
    QTest::newRow("start") << quint16(119) << Words { 1 } << Writes { { 593, 1 } };
    QTest::newRow("stop") << quint16(121) << Words { 1 } << Writes { { 592, 1 } };
    // The inverse of the read scale: 455 stores 45.5.
    QTest::newRow("frequency set-point") << quint16(11) << Words { 455 } << Writes { { 10002, 45.5f } };
    // Written on-words are translated per parameter: 2 at register 425 stores 3, and 1 at
    // registers 475, 481 and 485 stores 3 as well.
    QTest::newRow("turbine rotation on") << quint16(425) << Words { 2 } << Writes { { 178, 3 } };
    QTest::newRow("turbine rotation off") << quint16(425) << Words { 0 } << Writes { { 178, 0 } };
    QTest::newRow("maintenance on") << quint16(475) << Words { 1 } << Writes { { 474, 3 } };
    QTest::newRow("frequency alternation on") << quint16(481) << Words { 1 } << Writes { { 455, 3 } };
    QTest::newRow("jarring off") << quint16(482) << Words { 0 } << Writes { { 483, 0 } };
    QTest::newRow("periodic on") << quint16(485) << Words { 1 } << Writes { { 447, 3 } };
    // Writing 0 to register 560 resets five special-start parameters in one request.
    QTest::newRow("smooth start clears the special starts")
        << quint16(560) << Words { 0 }
        << Writes { { 673, 0 }, { 680, 0 }, { 691, 0 }, { 1020, 0 }, { 1012, 0 } };
    QTest::newRow("swing start on") << quint16(561) << Words { 1 } << Writes { { 680, 2 } };
    QTest::newRow("jogging start on") << quint16(562) << Words { 1 } << Writes { { 673, 2 } };
    QTest::newRow("synchronised start off") << quint16(563) << Words { 0 } << Writes { { 1020, 0 } };
    // Turning a start method on stores 2 in its parameter, except the flying start at register
    // 564, which stores 1.
    QTest::newRow("special algorithms on") << quint16(566) << Words { 1 } << Writes { { 1000, 2 } };
    QTest::newRow("resonance skipping on") << quint16(567) << Words { 1 } << Writes { { 1012, 2 } };
    QTest::newRow("flying start") << quint16(564) << Words { 1 } << Writes { { 691, 1 } };
}

void TstVelmora::controlWrites()
{
    QFETCH(quint16, address);
    QFETCH(Words, words);
    QFETCH(Writes, writes);

    Fixture f;
    QCOMPARE(f.write(address, words), MB_ENOERR);
    // f.writes is inspected before takeWrites is called, and the third field of every recorded
    // write must be Scada::scadaWriteMode.
    for (const QList<QVariant> &write : qAsConst(f.writes))
        QCOMPARE(write.at(2).toInt(), Scada::scadaWriteMode);
    QCOMPARE(f.takeWrites(), writes);
}

void TstVelmora::refusedWrites_data()
{
    // Each row must fail with the given code and store nothing.
    QTest::addColumn<quint16>("address");
    QTest::addColumn<Words>("words");
    QTest::addColumn<eMBErrorCode>("error");

    // The start register takes only 1; a 0 is refused rather than ignored.
    QTest::newRow("start with 0") << quint16(119) << Words { 0 } << MB_EINVAL;
    QTest::newRow("running flag") << quint16(2) << Words { 1 } << MB_EINVAL;
    QTest::newRow("protection flag") << quint16(417) << Words { 1 } << MB_EINVAL;
    // Register 425 accepts 0 and 2, as controlWrites shows, but not 3.
    QTest::newRow("turbine rotation 3") << quint16(425) << Words { 3 } << MB_EINVAL;
    // The last start time triplet is read-only, unlike the clock triplet at register 913.
    QTest::newRow("last start time") << quint16(994) << Words { 0x1801 } << MB_EINVAL;
    QTest::newRow("reserved") << quint16(14) << Words { 0 } << MB_EINVAL;
    // Register 450 alone is refused with MB_ENOREG rather than MB_EINVAL, because the serial
    // number is written as the pair 449..450.
    QTest::newRow("second half of the serial number") << quint16(450) << Words { 0 } << MB_ENOREG;
}

void TstVelmora::refusedWrites()
{
    QFETCH(quint16, address);
    QFETCH(Words, words);
    QFETCH(eMBErrorCode, error);

    Fixture f;
    QCOMPARE(f.write(address, words), error);
    QVERIFY(f.takeWrites().isEmpty());
}

// The serial number registers carry the parameters' words unchanged.
void TstVelmora::serialNumberPatterns()
{
    Fixture f;
    // The words 0x075B and 0xCD15 form 0x075BCD15 high word first, stored whole in parameter 550.
    // Registers 451..452 give 12 to parameter 886 the same way.
    QCOMPARE(f.write(449, { 0x075B, 0xCD15 }), MB_ENOERR); // 123456789
    QCOMPARE(f.write(451, { 0, 12 }), MB_ENOERR);
    QCOMPARE(patterns(f.takeWrites()),
             (QVector<QPair<quint16, quint32>> { { 550, 123456789 }, { 886, 12 } }));
    // 0xFFFFFFFF is 4294967295, which has ten digits, so the write is refused and no part of it is
    // stored.
    QCOMPARE(f.write(449, { 0xFFFF, 0xFFFF }), MB_EINVAL); // more than nine digits
    QVERIFY(f.takeWrites().isEmpty());

    f.reportWord(550, 987654321);
    f.reportWord(886, 7);
    // Reading splits the words back: 987654321 is 0x3ADE68B1.
    QCOMPARE(f.read(449, 4), (Words { 0x3ADE, 0x68B1, 0, 7 }));
}

void TstVelmora::clockWrites_data()
{
    // Each row writes into a clock of 2023-11-14T22:13:20 reported in parameter 562, and clock is
    // what the last write to 562 must carry.
    QTest::addColumn<quint16>("address");
    QTest::addColumn<Words>("words");
    QTest::addColumn<quint32>("clock");

    // Only year and month change: 24<<8|2 moves the date to 2024-02-14 and keeps the day and time.
    QTest::newRow("year and month") << quint16(913) << Words { 24 << 8 | 2 }
                                    << stationTime("2024-02-14T22:13:20Z");
    QTest::newRow("year word 0 keeps the date")
        << quint16(913) << Words { 0 } << stationTime("2023-11-14T22:13:20Z");
    // 3<<8|5 sets day 3 and hour 5, leaving minutes and seconds at 13:20.
    QTest::newRow("day and hour") << quint16(914) << Words { 3 << 8 | 5 }
                                  << stationTime("2023-11-03T05:13:20Z");
    // A day byte of 0 gives the 1st rather than being refused.
    QTest::newRow("day 0 is the first") << quint16(914) << Words { 5 } << stationTime("2023-11-01T05:13:20Z");
    QTest::newRow("minute and second")
        << quint16(915) << Words { 30 << 8 | 45 } << stationTime("2023-11-14T22:30:45Z");
    // Words written together build on each other.
    QTest::newRow("all three") << quint16(913) << Words { 25 << 8 | 3, 10 << 8 | 11, 12 << 8 | 13 }
                               << stationTime("2025-03-10T11:12:13Z");
}

void TstVelmora::clockWrites()
{
    QFETCH(quint16, address);
    QFETCH(Words, words);
    QFETCH(quint32, clock);

    Fixture f;
    // A fresh fixture per row, so each row starts from the same reported clock.
    f.reportWord(562, stationTime("2023-11-14T22:13:20Z"));
    QCOMPARE(f.write(address, words), MB_ENOERR);
    const auto written = patterns(f.takeWrites());
    // There is one write to parameter 562 per word written, and the last holds the whole result.
    QCOMPARE(written.size(), words.size());
    QCOMPARE(written.last(), qMakePair(quint16(562), clock));
}

void TstVelmora::commandLog()
{
    Fixture f;
    // frame starts with function code 0x41, and length counts the one byte already in it. Each
    // call passes the bytes after the code, and finishRequest gives the Modbus error for the
    // result of commandLog.
    quint8 frame[8] = { 0x41 };
    quint16 length = 1;

    // The controller still compresses: busy.
    f.report(1182, 1);
    QCOMPARE(f.map->finishRequest(f.map->commandLog(frame + 1, 1, &length)), MB_EIO);
    // A busy refusal leaves the frame length and the parameters untouched.
    QCOMPARE(length, quint16(1));
    QVERIFY(f.takeWrites().isEmpty());

    f.report(1182, 2);
    // With log state 2, the value 1 sets parameter 1181 to 1, and the answer grows the frame to
    // the three bytes 41 00 01.
    QCOMPARE(f.map->finishRequest(f.map->commandLog(frame + 1, 1, &length)), MB_ENOERR);
    QCOMPARE(length, quint16(3));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(frame), length), QByteArray("\x41\x00\x01", 3));
    QCOMPARE(f.takeWrites(), (Writes { { 1181, 1 } }));

    length = 1;
    // The value 2 writes 0 to parameter 1181 and to the log size 1183, and answers with the code
    // alone.
    QCOMPARE(f.map->finishRequest(f.map->commandLog(frame + 1, 2, &length)), MB_ENOERR);
    QCOMPARE(length, quint16(1));
    QCOMPARE(f.takeWrites(), (Writes { { 1181, 0 }, { 1183, 0 } }));

    // The value 3 fails with MB_EPORTERR and writes nothing.
    QCOMPARE(f.map->finishRequest(f.map->commandLog(frame + 1, 3, &length)), MB_EPORTERR);
    QVERIFY(f.takeWrites().isEmpty());
}

// Ranges outside the compressed log are refused without asking the
// controller.
void TstVelmora::readLogOutsideTheLog()
{
    Fixture f;
    // The spy counts requests to the controller; a refused range must send none.
    QSignalSpy requests(f.map.get(), &ScadaVelmora::signalScadaRequestCompressLog);
    // A log of 100 bytes. readLog takes the register address minus one as the byte offset, so
    // offsets 0..99 are readable.
    f.report(1183, 100);
    quint8 buffer[200];
    QCOMPARE(f.map->readLog(buffer, 0, 10), MB_EINVAL); // offset -1
    QCOMPARE(f.map->readLog(buffer, 91, 11), MB_EINVAL); // bytes 90..100
    // Address 1184 is offset 1183, far past the end.
    QCOMPARE(f.map->readLog(buffer, 1184, 1), MB_EINVAL);
    QCOMPARE(requests.count(), 0);
}

void TstVelmora::readLogOnALostLinkIsBusy()
{
    Fixture f;
    QSignalSpy requests(f.map.get(), &ScadaVelmora::signalScadaRequestCompressLog);
    f.report(1183, 100);
    // Marking the core link as lost makes even an in-range read time out without a request.
    f.map->slotConnectCore(false);
    quint8 buffer[10];
    QCOMPARE(f.map->readLog(buffer, 91, 10), MB_ETIMEDOUT);
    QCOMPARE(requests.count(), 0);
}

void TstVelmora::readLogCopiesTheAnswer_data()
{
    // The request is for offset 90 and length 10. The answer is taken when either its offset or
    // its length matches, and refused only when both differ.
    QTest::addColumn<quint32>("answerOffset");
    QTest::addColumn<quint32>("answerLength");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("as asked") << 90u << 10u << true;
    QTest::newRow("offset matches") << 90u << 12u << true;
    QTest::newRow("length matches") << 80u << 10u << true;
    QTest::newRow("neither matches") << 80u << 12u << false;
}

// The answer arrives in the link thread while the read waits for it.
void TstVelmora::readLogCopiesTheAnswer()
{
    QFETCH(quint32, answerOffset);
    QFETCH(quint32, answerLength);
    QFETCH(bool, accepted);

    Fixture f;
    f.report(1183, 100);
    // The ten bytes the controller answers with, copied into buffer on acceptance.
    const QByteArray data = QByteArray::fromHex("0102030405060708090a");
    QByteArray descriptor;
    std::thread link;
    // The request signal reaches this lambda in the thread calling readLog. The lambda records the
    // descriptor and starts a thread that answers 20 ms later, while readLog is waiting.
    connect(f.map.get(), &ScadaVelmora::signalScadaRequestCompressLog, this, [&](const QByteArray &request) {
        descriptor = request;
        link = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            f.map->slotScadaResiveCompressLog(logHeader(answerOffset, answerLength), data);
        });
    });

    // Zeroed so the contents are known before the answer; the bytes are compared only on
    // acceptance.
    quint8 buffer[10] = {};
    // Address 91 is offset 90, so this reads bytes 90..99 of the 100-byte log.
    const eMBErrorCode error = f.map->readLog(buffer, 91, 10);
    // Joined before any check, so the answer thread has finished with descriptor and f, and the
    // std::thread is never destroyed while joinable.
    link.join();
    // The descriptor is the bytes 00 ff ff, then offset 90 (5a) and length 10 (0a), each as a
    // little-endian 32-bit value, then 10 again.
    QCOMPARE(descriptor, QByteArray::fromHex("00ffff5a0000000a0000000a000000"));
    QCOMPARE(error, accepted ? MB_ENOERR : MB_EINVAL);
    if (accepted)
        QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 10), data);
}

// Runs the slots without a GUI application. The .moc include builds the meta-object for the
// Q_OBJECT class declared in this source.
QTEST_GUILESS_MAIN(TstVelmora)
#include "tst_scadavelmora.moc"
