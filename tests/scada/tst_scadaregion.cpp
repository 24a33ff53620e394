/*
 * Exercises four register maps (Region 3.0, Region 2000, Telescop and Dno) through ScadaFixture,
 * which feeds parameter reports into a map, reads and writes its registers, and collects the store
 * writes those register writes cause. Reading tests pin how one reported value becomes one
 * register word. Translation tests pin computed registers built from several reports. Write tests
 * pin which store writes a register write turns into, and that computed rows refuse writes. The
 * clock tests read and patch the packed station clock of parameter 562, always starting from
 * clockNow.
 */
#include "scada_dno.h"
#include "scadafixture.h"
#include "scada_region2000.h"
#include "scada_region30.h"
#include "scada_telescop.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QtTest>

// Controller reports, or store writes: parameter and value.
using Reports = QVector<QPair<quint16, float>>;
using Writes = Reports;
// Registers the vector-of-pairs type so QTest data columns can hold it; Writes is the same type,
// so this one declaration serves both.
Q_DECLARE_METATYPE(Reports)

namespace {

quint32 stationSeconds(const QDate &date, const QTime &time)
{
    // Qt::UTC keeps the expected seconds independent of the time zone of the machine that runs the
    // tests.
    return quint32(QDateTime(date, time, Qt::UTC).toSecsSinceEpoch());
}

// 2024-03-15 10:20:30 UTC is the clock every clock test starts from; its packed words are 24<<8|3,
// 15<<8|10 and 20<<8|30.
const quint32 clockNow = stationSeconds({ 2024, 3, 15 }, { 10, 20, 30 });

// A telling row: the parameter reported with a value and the register word
// the map publishes for it.
template<typename Map> void checkReading(quint16 address, quint16 id, float value, quint16 word)
{
    ScadaFixture<Map> f;
    f.report(id, value);
    // Seeded with an error so the comparison below proves that the read itself set MB_ENOERR.
    eMBErrorCode error = MB_EIO;
    QCOMPARE(f.read(address, 1, &error), QVector<quint16> { word });
    QCOMPARE(error, MB_ENOERR);
}

// A computed row written as the engine would hand it over: refused, and
// nothing reaches the store.
template<typename Map> void checkRefusedDirectly(ScadaFixture<Map> &f, quint16 address, float value)
{
    // The lookup gets address + 1, the same shifted form that telescopShiftedAddresses passes to
    // the stack callbacks.
    const int index = f.map->getIndexAtAddress(address + 1, 0);
    QVERIFY(index >= 0);
    // The row is a copy, so the map's own row keeps its value; a nonzero return from setNewValue
    // counts as a refusal.
    ScadaParameter row = f.map->row(index);
    row.value = value;
    QVERIFY(f.map->setNewValue(&row) != 0);
    QVERIFY(f.takeWrites().isEmpty());
}

void addReadingColumns()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint16>("word");
}

} // namespace

class TstRegion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void region30Readings_data();
    void region30Readings();
    void region30Translations_data();
    void region30Translations();
    void region30Writes_data();
    void region30Writes();
    void region30Refusals();

    void region2000Readings_data();
    void region2000Readings();
    void region2000ComputedRegisters();
    void region2000WritesOnlyParameters();

    void telescopReadings_data();
    void telescopReadings();
    void telescopShiftedAddresses();
    void telescopComputedRegisters();
    void telescopClock_data();
    void telescopClock();

    void dnoReadingsAndWrites();
    void dnoComputedRegister();
};

void TstRegion::initTestCase()
{
    // Reporting the station clock makes the store set the system clock once:
    // never on the machine that runs the tests.
    qputenv("ZCU_SYSTEM_COMMANDS", "log");
}

// ---------------------------------------------------------------------------
// Region 3.0

void TstRegion::region30Readings_data()
{
    addReadingColumns();
    QTest::newRow("263 time to start") << quint16(263) << quint16(531) << 125.0f << quint16(125);
    // These words imply a scale of ten with rounding: 12.3 reads 123, and 0.06 becomes 0.6 and
    // reads 1. Voltages such as 381.6 round with no scale to 382.
    QTest::newRow("264 current A") << quint16(264) << quint16(2) << 12.3f << quint16(123);
    QTest::newRow("265 current B") << quint16(265) << quint16(3) << 45.6f << quint16(456);
    QTest::newRow("266 current C") << quint16(266) << quint16(4) << 0.06f << quint16(1);
    QTest::newRow("267 unbalance") << quint16(267) << quint16(5) << 7.4f << quint16(7);
    QTest::newRow("268 voltage AB") << quint16(268) << quint16(709) << 380.0f << quint16(380);
    QTest::newRow("269 voltage BC") << quint16(269) << quint16(710) << 381.6f << quint16(382);
    QTest::newRow("270 voltage CA") << quint16(270) << quint16(711) << 379.0f << quint16(379);
    // Insulation is reported in ohms and published in kOhm, so 2500000 reads 2500.
    QTest::newRow("275 insulation in kOhm") << quint16(275) << quint16(11) << 2500000.0f << quint16(2500);
}

void TstRegion::region30Readings()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, word);
    checkReading<ScadaRegion30>(address, id, value, word);
}

void TstRegion::region30Translations_data()
{
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("expected");

    QTest::newRow("status: nothing reported") << Reports {} << quint16(256) << quint16(0);
    // Each report contributes its own bit; the expected word ORs 0x0001, 0x0020 and 0x0080, giving
    // 0x00A1.
    QTest::newRow("status: running, automatic, drive link")
        << Reports { { 13, 3 }, { 15, 1 }, { 702, 1 } } << quint16(256) << quint16(0x0001 | 0x0020 | 0x0080);
    QTest::newRow("status: blocked, drive warning")
        << Reports { { 633, 3 }, { 844, 7 } } << quint16(256) << quint16(0x0008 | 0x0800);
    QTest::newRow("state: stopped") << Reports { { 13, 0 } } << quint16(257) << quint16(2);
    QTest::newRow("state: running") << Reports { { 13, 3 } } << quint16(257) << quint16(1);
    // Parameter 633 set while 13 is 3 turns state 1 into 5, so the state word depends on both
    // reports.
    QTest::newRow("state: trip delay while running")
        << Reports { { 13, 3 }, { 633, 1 } } << quint16(257) << quint16(5);
    QTest::newRow("state: blocked") << Reports { { 13, 6 } } << quint16(257) << quint16(7);
    QTest::newRow("stop: overload") << Reports { { 535, 4 } } << quint16(258) << quint16(4);
    QTest::newRow("stop: remote") << Reports { { 535, 28 } } << quint16(258) << quint16(2);
    QTest::newRow("stop: digital input 24") << Reports { { 535, 153 } } << quint16(258) << quint16(18);
    QTest::newRow("stop: drive alarm") << Reports { { 535, 2014 } } << quint16(258) << quint16(26);
    // Stop reason 7 has no translation and falls back to 255.
    QTest::newRow("stop: unknown") << Reports { { 535, 7 } } << quint16(258) << quint16(255);
    QTest::newRow("start: restart after overload") << Reports { { 533, 6 } } << quint16(259) << quint16(5);
    QTest::newRow("start: delayed start") << Reports { { 533, 129 } } << quint16(259) << quint16(8);
    QTest::newRow("inputs: 2 and 8 open")
        << Reports { { 25, 1 }, { 812, 1 } } << quint16(262) << quint16(0x22);
    QTest::newRow("sensors: pressure failed, no link")
        << Reports { { 1039, 2 }, { 703, 0 } } << quint16(306) << quint16(0x9);
    QTest::newRow("protections: overvoltage, starts")
        << Reports { { 43, 1 }, { 388, 3 } } << quint16(346) << quint16(0x8001);
    QTest::newRow("modes: guaranteed start") << Reports { { 669, 1 } } << quint16(347) << quint16(0x200);
    QTest::newRow("turbine rotation on") << Reports { { 178, 3 } } << quint16(578) << quint16(1);
    QTest::newRow("current limit mode off") << Reports { { 503, 0 } } << quint16(619) << quint16(0);
    // With 474 at 0 the maintenance code reads 0, whatever 475 holds.
    QTest::newRow("maintenance off") << Reports { { 474, 0 }, { 475, 1 } } << quint16(598) << quint16(0);
    QTest::newRow("maintenance of pressure")
        << Reports { { 474, 3 }, { 475, 1 } } << quint16(598) << quint16(2);
    // Parameter 1215 picks the sensor: 1 gives code 4 instead of code 3, matching the writes
    // listed in region30Writes_data.
    QTest::newRow("maintenance of temperature, sensor 2")
        << Reports { { 474, 3 }, { 475, 2 }, { 1215, 1 } } << quint16(598) << quint16(4);
    QTest::newRow("maintenance of flow") << Reports { { 474, 3 }, { 475, 9 } } << quint16(598) << quint16(11);
}

void TstRegion::region30Translations()
{
    QFETCH(Reports, reports);
    QFETCH(quint16, address);
    QFETCH(quint16, expected);
    // A fresh fixture for each row, so reports from other rows never carry over; the reports are
    // applied in order before the single read.
    ScadaFixture<ScadaRegion30> f;
    for (const auto &report : qAsConst(reports))
        f.report(report.first, report.second);
    QCOMPARE(f.read(address, 1), QVector<quint16> { expected });
}

void TstRegion::region30Writes_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<Writes>("writes");

    // Writing 500 stores 50.0, which runs the reading scale of ten backwards.
    QTest::newRow("stored set-point") << quint16(544) << quint16(500) << Writes { { 10002, 50.0f } };
    // Switch registers store 3 for on and 0 for off.
    QTest::newRow("turbine rotation on") << quint16(578) << quint16(1) << Writes { { 178, 3.0f } };
    QTest::newRow("turbine rotation off") << quint16(578) << quint16(0) << Writes { { 178, 0.0f } };
    QTest::newRow("periodic on") << quint16(590) << quint16(1) << Writes { { 447, 3.0f } };
    QTest::newRow("alternation off") << quint16(591) << quint16(0) << Writes { { 455, 0.0f } };
    QTest::newRow("maintenance on") << quint16(601) << quint16(1) << Writes { { 474, 3.0f } };
    QTest::newRow("current limit on") << quint16(619) << quint16(1) << Writes { { 503, 3.0f } };
    // A maintenance code expands into several store writes, with 474 last in every row here; codes
    // 3 and 4 differ only in the value of 1215.
    QTest::newRow("maintain current")
        << quint16(598) << quint16(1) << Writes { { 475, 0.0f }, { 474, 3.0f } };
    QTest::newRow("maintain temperature, sensor 1")
        << quint16(598) << quint16(3) << Writes { { 475, 2.0f }, { 1215, 0.0f }, { 474, 3.0f } };
    QTest::newRow("maintain temperature, sensor 2")
        << quint16(598) << quint16(4) << Writes { { 475, 2.0f }, { 1215, 1.0f }, { 474, 3.0f } };
    QTest::newRow("maintain flow") << quint16(598) << quint16(11) << Writes { { 475, 9.0f }, { 474, 3.0f } };
    // Codes 0 and 12 are refused and reach no store.
    QTest::newRow("maintenance code 0") << quint16(598) << quint16(0) << Writes {};
    QTest::newRow("maintenance code 12") << quint16(598) << quint16(12) << Writes {};
    QTest::newRow("computed status word") << quint16(256) << quint16(1) << Writes {};
}

// Writes to the map: the store writes they cause, none when refused.
void TstRegion::region30Writes()
{
    QFETCH(quint16, address);
    QFETCH(quint16, word);
    QFETCH(Writes, writes);

    ScadaFixture<ScadaRegion30> f;
    // An empty expected list means the write must fail with MB_EINVAL, so this table cannot
    // express a write that succeeds without reaching the store.
    QCOMPARE(f.write(address, { word }), writes.isEmpty() ? MB_EINVAL : MB_ENOERR);
    QCOMPARE(f.takeWrites(), writes);
}

void TstRegion::region30Refusals()
{
    ScadaFixture<ScadaRegion30> f;
    // The status word and the stop reason are computed rows, refused even when handed to
    // setNewValue directly.
    checkRefusedDirectly(f, 256, 1.0f);
    checkRefusedDirectly(f, 258, 4.0f);

    // The clock group publishes parameter 562 and writes it back whole.
    f.reportWord(562, clockNow);
    // Each word packs two fields, high byte first: year 24 and month 3, day 15 and hour 10, minute
    // 20 and second 30.
    QCOMPARE(f.read(348, 3), (QVector<quint16> { 24 << 8 | 3, 15 << 8 | 10, 20 << 8 | 30 }));
    // Patching only the day/hour word to 16 and 11 keeps the other fields of clockNow, which gives
    // 2024-03-16 11:20:30 as one write of 562.
    QCOMPARE(f.write(349, { 16 << 8 | 11 }), MB_ENOERR);
    const auto writes = f.takeWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).first, quint16(562));
    QCOMPARE(Scada::toBits(writes.at(0).second), stationSeconds({ 2024, 3, 16 }, { 11, 20, 30 }));
}

// ---------------------------------------------------------------------------
// Region 2000

void TstRegion::region2000Readings_data()
{
    addReadingColumns();
    QTest::newRow("258 current A") << quint16(258) << quint16(2) << 12.3f << quint16(123);
    QTest::newRow("259 current B") << quint16(259) << quint16(3) << 0.0f << quint16(0);
    // 100.04 scales to 1000.4 and reads 1000; the current unbalance 3.5 reads 4 with no scale.
    QTest::newRow("260 current C") << quint16(260) << quint16(4) << 100.04f << quint16(1000);
    QTest::newRow("261 current unbalance") << quint16(261) << quint16(17) << 3.5f << quint16(4);
    QTest::newRow("262 voltage AB") << quint16(262) << quint16(709) << 380.0f << quint16(380);
    QTest::newRow("263 voltage BC") << quint16(263) << quint16(710) << 400.0f << quint16(400);
    QTest::newRow("264 voltage CA") << quint16(264) << quint16(711) << 10.2f << quint16(10);
    QTest::newRow("265 voltage unbalance") << quint16(265) << quint16(16) << 2.0f << quint16(2);
}

void TstRegion::region2000Readings()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, word);
    checkReading<ScadaRegion2000>(address, id, value, word);
}

// The codes are Region 3.0's; here only their registers are checked.
void TstRegion::region2000ComputedRegisters()
{
    ScadaFixture<ScadaRegion2000> f;
    f.report(13, 3);
    f.report(535, 4);
    f.report(533, 1);
    f.report(26, 1);
    f.report(118, 1);
    // The running report gives status 0x0001 and state 1, as in Region 3.0.
    QCOMPARE(f.read(256, 2), (QVector<quint16> { 0x0001, 1 }));
    // Stop reason 4 and start reason 1 read back unchanged at 279 and 280.
    QCOMPARE(f.read(279, 2), (QVector<quint16> { 4, 1 }));
    QCOMPARE(f.read(282, 1), QVector<quint16> { 0x04 });
    QCOMPARE(f.read(285, 1), QVector<quint16> { 0x20 });
}

void TstRegion::region2000WritesOnlyParameters()
{
    ScadaFixture<ScadaRegion2000> f;
    // These two rows write straight through to a parameter: 552 to 43, and 588 to 592.
    QCOMPARE(f.write(552, { 1 }), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (Writes { { 43, 1.0f } }));
    QCOMPARE(f.write(588, { 1 }), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (Writes { { 592, 1.0f } }));

    checkRefusedDirectly(f, 256, 1.0f);
    checkRefusedDirectly(f, 279, 2.0f);
    // A write to the computed state register is refused at the register level too, and nothing
    // reaches the store.
    QCOMPARE(f.write(257, { 1 }), MB_EINVAL);
    QVERIFY(f.takeWrites().isEmpty());
}

// ---------------------------------------------------------------------------
// Telescop

void TstRegion::telescopReadings_data()
{
    addReadingColumns();
    // The 30000-block words equal the reported values, with no scale.
    QTest::newRow("30000 supply voltage") << quint16(30000) << quint16(720) << 2.0f << quint16(2);
    QTest::newRow("30001 overvoltage mode") << quint16(30001) << quint16(43) << 3.0f << quint16(3);
    QTest::newRow("30002 overvoltage set-point") << quint16(30002) << quint16(50) << 115.0f << quint16(115);
    QTest::newRow("30003 overvoltage trip delay") << quint16(30003) << quint16(46) << 10.0f << quint16(10);
    QTest::newRow("30004 overvoltage activation") << quint16(30004) << quint16(45) << 5.0f << quint16(5);
    QTest::newRow("30005 undervoltage mode") << quint16(30005) << quint16(58) << 1.0f << quint16(1);
    QTest::newRow("30006 undervoltage set-point") << quint16(30006) << quint16(65) << 85.0f << quint16(85);
    QTest::newRow("30007 undervoltage trip delay") << quint16(30007) << quint16(61) << 20.0f << quint16(20);
    // Current uses a scale of ten, as in the Region maps; intake pressure 5.25 reads 5250, a scale
    // of a thousand.
    QTest::newRow("40005 current A") << quint16(40005) << quint16(2) << 12.3f << quint16(123);
    QTest::newRow("40026 intake pressure") << quint16(40026) << quint16(15002) << 5.25f << quint16(5250);
}

void TstRegion::telescopReadings()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, word);
    checkReading<ScadaTelescop>(address, id, value, word);
}

// Through the stack's callbacks: holding register 5 is row 30005 and input
// register 44 the 32-bit row 40044.
void TstRegion::telescopShiftedAddresses()
{
    ScadaFixture<ScadaTelescop> f;
    // Protocol type 4 together with the registered bank routes the stack's callbacks to this map.
    f.map->setProtocolType(4);
    vMBSetRegisterBank(f.map.get());
    // The guard unregisters the bank on every exit, including a failed QCOMPARE that returns
    // early, so no later test reaches a map this fixture has destroyed.
    const auto unset = qScopeGuard([&f] { vMBUnsetRegisterBank(f.map.get()); });
    f.report(58, 2);
    // Reported as 70000*60, the value reads back as 70000 in the 32-bit row.
    f.report(518, 70000 * 60);

    quint8 buffer[8] = {};
    // The callbacks take one-based addresses, hence 5 + 1 and 44 + 1; the buffer holds each word
    // high byte first.
    QCOMPARE(eMBRegHoldingCB(buffer, 5 + 1, 1, MB_REG_READ), MB_ENOERR);
    QCOMPARE(buffer[0] << 8 | buffer[1], 2);
    QCOMPARE(eMBRegInputCB(buffer, 44 + 1, 2), MB_ENOERR);
    // The two registers come high word first, so the four bytes rebuild 70000.
    QCOMPARE(quint32(buffer[0] << 24 | buffer[1] << 16 | buffer[2] << 8 | buffer[3]), 70000u);

    buffer[0] = 0;
    buffer[1] = 3;
    // The buffer now holds the word 3, high byte first, which is stored as parameter 58.
    QCOMPARE(eMBRegHoldingCB(buffer, 5 + 1, 1, MB_REG_WRITE), MB_ENOERR);
    QCOMPARE(f.takeWrites(), (Writes { { 58, 3.0f } }));
}

void TstRegion::telescopComputedRegisters()
{
    ScadaFixture<ScadaTelescop> f;
    // Registers are computed before any report, so the first read sees the defaults.
    f.map->calcParamsStart();
    QCOMPARE(f.read(40000, 2), (QVector<quint16> { 0, 0x1C })); // stopped, all links down
    f.report(13, 3);
    f.report(702, 1);
    f.report(703, 1);
    f.report(704, 1);
    f.report(1041, 2);
    f.report(811, 1);
    // After these reports the state word reads 1 and the second word changes from 0x1C to 0x40.
    QCOMPARE(f.read(40000, 2), (QVector<quint16> { 1, 0x40 }));
    QCOMPARE(f.read(40042, 1), QVector<quint16> { 0x10 });
    // With 633 at 2 the state moves to 2 while 13 is still 3; 13 at 6 then gives 3 with 633 still
    // set.
    f.report(633, 2);
    QCOMPARE(f.read(40000, 1), QVector<quint16> { 2 });
    f.report(13, 6);
    QCOMPARE(f.read(40000, 1), QVector<quint16> { 3 });
}

void TstRegion::telescopClock_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint32>("expected");

    // Only the written word changes and the other fields come from clockNow, so year 25 and month
    // 7 give 2025-07-15 10:20:30.
    QTest::newRow("year and month") << quint16(30075) << quint16(25 << 8 | 7)
                                    << stationSeconds({ 2025, 7, 15 }, { 10, 20, 30 });
    // A zero year/month word writes clockNow back unchanged.
    QTest::newRow("zero year and month keeps the date") << quint16(30075) << quint16(0) << clockNow;
    QTest::newRow("day and hour") << quint16(30076) << quint16(20 << 8 | 23)
                                  << stationSeconds({ 2024, 3, 20 }, { 23, 20, 30 });
    // Day 0 is taken as day 1, giving 2024-03-01 05:20:30.
    QTest::newRow("day 0 is the first")
        << quint16(30076) << quint16(0 << 8 | 5) << stationSeconds({ 2024, 3, 1 }, { 5, 20, 30 });
    QTest::newRow("minute and second")
        << quint16(30077) << quint16(1 << 8 | 2) << stationSeconds({ 2024, 3, 15 }, { 10, 1, 2 });
}

void TstRegion::telescopClock()
{
    QFETCH(quint16, address);
    QFETCH(quint16, word);
    QFETCH(quint32, expected);

    ScadaFixture<ScadaTelescop> f;
    f.reportWord(562, clockNow);
    // Confirms the packed form before any write; it is the same layout Region 3.0 publishes at
    // 348.
    QCOMPARE(f.read(30075, 3), (QVector<quint16> { 24 << 8 | 3, 15 << 8 | 10, 20 << 8 | 30 }));
    QCOMPARE(f.write(address, { word }), MB_ENOERR);
    const auto writes = f.takeWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).first, quint16(562));
    QCOMPARE(Scada::toBits(writes.at(0).second), expected);
}

// ---------------------------------------------------------------------------
// Dno

void TstRegion::dnoReadingsAndWrites()
{
    ScadaFixture<ScadaDno> f;
    f.report(10002, 50);
    f.report(10008, 12.34f);
    f.report(10001, 49.99f);
    f.report(709, 380);
    // Address 1 reads 0, since nothing was reported for it.
    QCOMPARE(f.read(0, 2), (QVector<quint16> { 50, 0 }));
    // These rows use a scale of a hundred: 12.34 reads 1234, and 49.99 at 297 reads 4999. The
    // voltage at 301 is unscaled.
    QCOMPARE(f.read(257, 1), QVector<quint16> { 1234 });
    QCOMPARE(f.read(297, 1), QVector<quint16> { 4999 });
    QCOMPARE(f.read(301, 1), QVector<quint16> { 380 });

    QCOMPARE(f.write(0, { 45 }), MB_ENOERR);
    QCOMPARE(f.write(1, { 1 }), MB_ENOERR);
    // One takeWrites collects both writes in the order they were made: address 0 stores 45 into
    // 10002, and address 1 stores 1 into 592.
    QCOMPARE(f.takeWrites(), (Writes { { 10002, 45.0f }, { 592, 1.0f } }));
    // A 0 at address 1 is refused, and nothing reaches the store.
    QCOMPARE(f.write(1, { 0 }), MB_EINVAL);
    QVERIFY(f.takeWrites().isEmpty());
}

void TstRegion::dnoComputedRegister()
{
    ScadaFixture<ScadaDno> f;
    // Register 373 accepts the write but causes no store write; calcParamsStart then recomputes it
    // to 0.
    QCOMPARE(f.write(373, { 7 }), MB_ENOERR);
    QVERIFY(f.takeWrites().isEmpty());
    f.map->calcParamsStart();
    QCOMPARE(f.read(373, 1), QVector<quint16> { 0 });

    ScadaParameter reserved;
    // A row with id -1 names no parameter; setNewValue refuses it and nothing reaches the store.
    reserved.id = -1;
    QVERIFY(f.map->setNewValue(&reserved) != 0);
    QVERIFY(f.takeWrites().isEmpty());
}

QTEST_GUILESS_MAIN(TstRegion)
#include "tst_scadaregion.moc"
