/*
 * Checks the register maps of ScadaRiVade and ScadaZozozudIrozor through ScadaFixture. A test
 * feeds store values with report or reportWord, reads Modbus registers with read, and writes
 * registers with write. It then collects the store writes the map produced with takeWrites. Each
 * data-driven slot pairs a _data function with a body that fetches its columns, and every body
 * builds a fresh fixture, so no store value carries over between rows. Refused writes must return
 * MB_EINVAL and leave takeWrites empty.
 */
#include "scadafixture.h"
#include "scada_rivade.h"
#include "scada_zozozud_irozor.h"

#include <QDateTime>
#include <QtTest>

using Writes = QVector<QPair<quint16, float>>;
// Registers the list of (store id, value) pairs as a metatype so it can serve as a QTest column;
// rows use it both for expected store writes and for store reports.
Q_DECLARE_METATYPE(Writes)

// The register maps of protocols 9 and 10: the documented rows with their
// scaling, the trip-action translation of protocol 9 and the read-only
// service of protocol 10.
class TstScadaRivade : public QObject
{
    Q_OBJECT

private slots:
    void riVadeDocumentedRowsRead_data();
    void riVadeDocumentedRowsRead();
    void riVadeSetPointWritesStoreScaledValue_data();
    void riVadeSetPointWritesStoreScaledValue();
    void riVadeTripActionWriteAndReadBack_data();
    void riVadeTripActionWriteAndReadBack();
    void riVadeTripActionReadsStoreModes_data();
    void riVadeTripActionReadsStoreModes();
    void riVadeStatusCodes_data();
    void riVadeStatusCodes();
    void riVadeDateTimeTriplets_data();
    void riVadeDateTimeTriplets();
    void riVadeRefusesOtherComputedRows();

    void zozozudDocumentedRowsRead_data();
    void zozozudDocumentedRowsRead();
    void zozozudCounterReadsHighWordFirst();
    void zozozudRefusesEveryWrite_data();
    void zozozudRefusesEveryWrite();
};

void TstScadaRivade::riVadeDocumentedRowsRead_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint16>("word");

    // Voltages go one volt per count, rounded to the nearest unit: 380.4 reads 380 and 379.6 reads
    // 380, so truncation would fail the CA row.
    QTest::newRow("47 voltage AB") << quint16(47) << quint16(709) << 380.4f << quint16(380);
    QTest::newRow("49 voltage BC") << quint16(49) << quint16(710) << 381.0f << quint16(381);
    QTest::newRow("51 voltage CA") << quint16(51) << quint16(711) << 379.6f << quint16(380);
    // These rows keep one decimal in the word: 45.5 A reads 455 and 450.5 V reads 4505.
    QTest::newRow("703 motor rated current") << quint16(703) << quint16(10017) << 45.5f << quint16(455);
    QTest::newRow("707 overload set-point") << quint16(707) << quint16(125) << 110.0f << quint16(1100);
    QTest::newRow("709 underload set-point") << quint16(709) << quint16(140) << 60.0f << quint16(600);
    QTest::newRow("710 DC minimum voltage") << quint16(710) << quint16(10232) << 450.5f << quint16(4505);
    // MPa in the store, tenths of a bar on the wire.
    QTest::newRow("714 intake pressure set-point") << quint16(714) << quint16(215) << 3.5f << quint16(350);
}

void TstScadaRivade::riVadeDocumentedRowsRead()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, word);

    // Each row reports a single store id, reads exactly one register, and also checks the error
    // code through the pointer argument of read.
    ScadaFixture<ScadaRiVade> f;
    f.report(id, value);
    eMBErrorCode error;
    QCOMPARE(f.read(address, 1, &error), QVector<quint16>({ word }));
    QCOMPARE(error, MB_ENOERR);
}

void TstScadaRivade::riVadeSetPointWritesStoreScaledValue_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");

    // A write divides the word by ten before it reaches the store, the inverse of the read
    // scaling: 1234 becomes 123.4, and 350 becomes 3.5 MPa (35 bar).
    QTest::newRow("703 motor rated current") << quint16(703) << quint16(1234) << quint16(10017) << 123.4f;
    QTest::newRow("707 overload set-point") << quint16(707) << quint16(1150) << quint16(125) << 115.0f;
    QTest::newRow("710 DC minimum voltage") << quint16(710) << quint16(4200) << quint16(10232) << 420.0f;
    QTest::newRow("714 intake pressure set-point") << quint16(714) << quint16(350) << quint16(215) << 3.5f;
}

void TstScadaRivade::riVadeSetPointWritesStoreScaledValue()
{
    QFETCH(quint16, address);
    QFETCH(quint16, word);
    QFETCH(quint16, id);
    QFETCH(float, value);

    ScadaFixture<ScadaRiVade> f;
    // A set-point write must produce exactly one store write, under its row's id, carrying the
    // scaled float.
    QCOMPARE(f.write(address, { word }), MB_ENOERR);
    const Writes writes = f.takeWrites();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).first, id);
    QCOMPARE(writes.at(0).second, value);
}

void TstScadaRivade::riVadeTripActionWriteAndReadBack_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<Writes>("writes");

    // Overload (786): restart allowed, no alarm-only action.
    QTest::newRow("overload off") << quint16(786) << quint16(ScadaRiVade::TripOff) << Writes { { 118, 0 } };
    QTest::newRow("overload trip") << quint16(786) << quint16(ScadaRiVade::Trip) << Writes { { 118, 1 } };
    QTest::newRow("overload restart")
        << quint16(786) << quint16(ScadaRiVade::TripRestart) << Writes { { 118, 2 } };
    // TripAlarmOnly is a valid code, but the overload protection has no such action, so it is
    // refused with no store write; code 4 is refused the same way.
    QTest::newRow("overload alarm only refused")
        << quint16(786) << quint16(ScadaRiVade::TripAlarmOnly) << Writes {};
    QTest::newRow("overload code 4 out of range") << quint16(786) << quint16(4) << Writes {};
    // Turbine rotation (790): no automatic restart.
    QTest::newRow("turbine trip") << quint16(790) << quint16(ScadaRiVade::Trip) << Writes { { 178, 1 } };
    QTest::newRow("turbine restart refused")
        << quint16(790) << quint16(ScadaRiVade::TripRestart) << Writes {};
    // Analog inputs 1 (800) and 4 (803): the action goes with the mode.
    QTest::newRow("AI 1 alarm only") << quint16(800) << quint16(ScadaRiVade::TripAlarmOnly)
                                     << Writes { { 277, 0 }, { 268, 3 } };
    QTest::newRow("AI 1 restart") << quint16(800) << quint16(ScadaRiVade::TripRestart)
                                  << Writes { { 277, 1 }, { 268, 2 } };
    QTest::newRow("AI 4 trip") << quint16(803) << quint16(ScadaRiVade::Trip)
                               << Writes { { 322, 1 }, { 313, 1 } };
    // Each AI code writes two pairs: the first parameter (277 or 322) comes first and the second
    // (268 or 313) after it. Off writes only 313 = 0 and leaves 322 alone.
    QTest::newRow("AI 4 off") << quint16(803) << quint16(ScadaRiVade::TripOff) << Writes { { 313, 0 } };
}

// A code the protection accepts is written as its parameters, and those
// parameters, once the controller reports them, read back as the same code.
void TstScadaRivade::riVadeTripActionWriteAndReadBack()
{
    QFETCH(quint16, address);
    QFETCH(quint16, code);
    QFETCH(Writes, writes);

    ScadaFixture<ScadaRiVade> f;
    // An empty expected list marks a refused code. The write must then fail with MB_EINVAL and
    // produce nothing, and the read-back step is skipped.
    const bool accepted = !writes.isEmpty();
    QCOMPARE(f.write(address, { code }), accepted ? MB_ENOERR : MB_EINVAL);
    QCOMPARE(f.takeWrites(), writes);
    if (!accepted)
        return;

    // Reporting every written pair back plays the controller confirming the parameters. The read
    // must then rebuild the original code from them; for example, 277 = 1 and 268 = 2 read back as
    // TripRestart.
    for (const auto &write : writes)
        f.report(write.first, write.second);
    QCOMPARE(f.read(address, 1), QVector<quint16>({ code }));
}

void TstScadaRivade::riVadeTripActionReadsStoreModes_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<Writes>("reports");
    QTest::addColumn<quint16>("code");

    // Reads map several store values onto one code: overload mode 3 reads Trip, and so does mode
    // 1, which a Trip write stores. Read and write are therefore not inverse for every store
    // value.
    QTest::newRow("overload on") << quint16(786) << Writes { { 118, 3 } } << quint16(ScadaRiVade::Trip);
    QTest::newRow("overload blocked") << quint16(786) << Writes { { 118, 1 } } << quint16(ScadaRiVade::Trip);
    // With 292 held at 0, changing 283 from 1 to 0 turns the code read from TripAlarmOnly into
    // TripOff.
    QTest::newRow("AI 2 blocking with a warning")
        << quint16(801) << Writes { { 283, 1 }, { 292, 0 } } << quint16(ScadaRiVade::TripAlarmOnly);
    QTest::newRow("AI 2 off with a warning")
        << quint16(801) << Writes { { 283, 0 }, { 292, 0 } } << quint16(ScadaRiVade::TripOff);
}

void TstScadaRivade::riVadeTripActionReadsStoreModes()
{
    QFETCH(quint16, address);
    QFETCH(Writes, reports);
    QFETCH(quint16, code);

    ScadaFixture<ScadaRiVade> f;
    for (const auto &report : reports)
        f.report(report.first, report.second);
    QCOMPARE(f.read(address, 1), QVector<quint16>({ code }));
}

void TstScadaRivade::riVadeStatusCodes_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint16>("code");

    // Run status from the station state.
    QTest::newRow("stopped") << quint16(412) << quint16(13) << 0.0f << quint16(0);
    QTest::newRow("braking") << quint16(412) << quint16(13) << 1.0f << quint16(3);
    QTest::newRow("starting") << quint16(412) << quint16(13) << 2.0f << quint16(2);
    // The mapping is neither ordered nor one to one: states 3 and 4 both read 1, state 1 reads 3,
    // and a state past the table, such as 9, reads 0 like a stopped station.
    QTest::newRow("running") << quint16(412) << quint16(13) << 3.0f << quint16(1);
    QTest::newRow("trip delay") << quint16(412) << quint16(13) << 4.0f << quint16(1);
    QTest::newRow("waiting restart") << quint16(412) << quint16(13) << 5.0f << quint16(4);
    QTest::newRow("blocked") << quint16(412) << quint16(13) << 6.0f << quint16(5);
    QTest::newRow("unknown state") << quint16(412) << quint16(13) << 9.0f << quint16(0);
    // Trip code from the last stop reason.
    QTest::newRow("no stop") << quint16(413) << quint16(535) << 0.0f << quint16(0);
    QTest::newRow("overload") << quint16(413) << quint16(535) << 4.0f << quint16(3);
    QTest::newRow("remote stop") << quint16(413) << quint16(535) << 28.0f << quint16(2);
    QTest::newRow("digital input 10 signal") << quint16(413) << quint16(535) << 127.0f << quint16(16);
    QTest::newRow("drive alarm") << quint16(413) << quint16(535) << 2001.0f << quint16(13);
    // Stop reasons that are not listed read 255, whether they fall just past a listed range (128,
    // after 127) or are simply absent (999).
    QTest::newRow("between ranges") << quint16(413) << quint16(535) << 128.0f << quint16(255);
    QTest::newRow("unlisted") << quint16(413) << quint16(535) << 999.0f << quint16(255);
}

void TstScadaRivade::riVadeStatusCodes()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, code);

    ScadaFixture<ScadaRiVade> f;
    f.report(id, value);
    QCOMPARE(f.read(address, 1), QVector<quint16>({ code }));
}

void TstScadaRivade::riVadeDateTimeTriplets_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("id");

    QTest::newRow("last stop") << quint16(2079) << quint16(534);
    QTest::newRow("last start") << quint16(2082) << quint16(532);
    QTest::newRow("clock") << quint16(2207) << quint16(562);
}

void TstScadaRivade::riVadeDateTimeTriplets()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);

    ScadaFixture<ScadaRiVade> f;
    // The UTC time goes in as a 32-bit seconds count. Each of the three registers packs two
    // fields, high byte first: year 2024 as 24 with month 3 gives 24 << 8 | 3 = 6147, day 15 with
    // hour 10 gives 3850, and minute 20 with second 30 gives 5150.
    const QDateTime time(QDate(2024, 3, 15), QTime(10, 20, 30), Qt::UTC);
    f.reportWord(id, quint32(time.toSecsSinceEpoch()));
    QCOMPARE(f.read(address, 3), QVector<quint16>({ 24 << 8 | 3, 15 << 8 | 10, 20 << 8 | 30 }));
}

void TstScadaRivade::riVadeRefusesOtherComputedRows()
{
    ScadaFixture<ScadaRiVade> f;
    // Read-only computed rows never reach the map, and the map refuses them
    // itself as well.
    QCOMPARE(f.write(412, { 1 }), MB_EINVAL);
    // setNewValue is called on the map directly, bypassing write, and must return nonzero for both
    // the run status row 412 and the clock row 2207.
    QVERIFY(f.map->setNewValue(f.map->parameter(412)) != 0);
    QVERIFY(f.map->setNewValue(f.map->parameter(2207)) != 0);
    QVERIFY(f.takeWrites().isEmpty());

    // The well identification rows carry no data type: a read fails.
    eMBErrorCode error;
    // A failed read returns an empty vector, and the error it reports here must be MB_EINVAL.
    QVERIFY(f.read(2129, 1, &error).isEmpty());
    QCOMPARE(error, MB_EINVAL);
}

void TstScadaRivade::zozozudDocumentedRowsRead_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<quint16>("word");

    // Protocol 10 places one measurement per register at consecutive addresses 5 to 12, reading
    // the same voltage store ids 709 to 711 as protocol 9.
    QTest::newRow("5 voltage AB") << quint16(5) << quint16(709) << 380.4f << quint16(380);
    QTest::newRow("6 voltage BC") << quint16(6) << quint16(710) << 381.0f << quint16(381);
    QTest::newRow("7 voltage CA") << quint16(7) << quint16(711) << 379.6f << quint16(380);
    // Voltage unbalance is rounded to whole units (2.6 reads 3). Phase currents and current
    // unbalance keep one decimal (45.3 reads 453, 1.2 reads 12).
    QTest::newRow("8 voltage unbalance") << quint16(8) << quint16(16) << 2.6f << quint16(3);
    QTest::newRow("9 phase current A") << quint16(9) << quint16(2) << 45.3f << quint16(453);
    QTest::newRow("10 phase current B") << quint16(10) << quint16(3) << 45.4f << quint16(454);
    QTest::newRow("11 phase current C") << quint16(11) << quint16(4) << 45.5f << quint16(455);
    QTest::newRow("12 current unbalance") << quint16(12) << quint16(5) << 1.2f << quint16(12);
}

void TstScadaRivade::zozozudDocumentedRowsRead()
{
    QFETCH(quint16, address);
    QFETCH(quint16, id);
    QFETCH(float, value);
    QFETCH(quint16, word);

    ScadaFixture<ScadaZozozudIrozor> f;
    f.report(id, value);
    QCOMPARE(f.read(address, 1), QVector<quint16>({ word }));
}

void TstScadaRivade::zozozudCounterReadsHighWordFirst()
{
    ScadaFixture<ScadaZozozudIrozor> f;
    // 70000 does not fit one register: 70000 = 1 × 65536 + 4464, so the pair reads the high word 1
    // and then the low word 4464.
    f.report(520, 70000.0f); // number of starts, at 132..133
    QCOMPARE(f.read(132, 2), QVector<quint16>({ 1, 4464 }));
    eMBErrorCode error;
    // Reading only the first half of the counter is refused with MB_ENOREG and returns no words,
    // so a two-register value is never split.
    QVERIFY(f.read(132, 1, &error).isEmpty());
    QCOMPARE(error, MB_ENOREG);
}

void TstScadaRivade::zozozudRefusesEveryWrite_data()
{
    QTest::addColumn<quint16>("address");
    QTest::addColumn<QVector<quint16>>("words");

    QTest::newRow("measurement") << quint16(5) << QVector<quint16> { 400 };
    QTest::newRow("protection mode set-point") << quint16(256) << QVector<quint16> { 1 };
    QTest::newRow("frequency set-point") << quint16(448) << QVector<quint16> { 5000 };
    QTest::newRow("reserved status word") << quint16(96) << QVector<quint16> { 0 };
    QTest::newRow("counter") << quint16(132) << QVector<quint16> { 0, 1 };
}

void TstScadaRivade::zozozudRefusesEveryWrite()
{
    QFETCH(quint16, address);
    QFETCH(QVector<quint16>, words);

    ScadaFixture<ScadaZozozudIrozor> f;
    QCOMPARE(f.write(address, words), MB_EINVAL);
    QVERIFY(f.takeWrites().isEmpty());
}

QTEST_GUILESS_MAIN(TstScadaRivade)
#include "tst_scadarivade.moc"
