/*
 * Checks three register maps, ScadaVozavu, ScadaVurizazud and ScadaVazozuvazovazo, through
 * ScadaFixture: parameters are reported and registers read or written. The test then compares the
 * words read or the parameter writes drained by takeWrites. Data rows name a Map value, and
 * withMap builds a fresh fixture of that class and runs the test body on it, so one generic lambda
 * serves every map. Clock and mode-register tests use ScadaVozavu alone, and computedRowsRefused
 * calls setNewValue on a row directly instead of writing registers.
 */
#include "scadafixture.h"
#include "scada_vazozuvazovazo.h"
#include "scada_vozavu.h"
#include "scada_vurizazud.h"

#include <QDateTime>
#include <QtTest>

// The maps of protocols 5, 6 and 7 on the shipped store: the telling rows,
// the computed registers, the mode and clock registers of ScadaVozavu, and
// which writes each map stores or refuses.
namespace {

// Picks which map class withMap builds for a data row.
enum Map
{
    Vozavu,
    Vurizazud,
    Vazozuvazovazo,
};

// One parameter value reported before a read, in the parameter's own units.
struct Report
{
    quint16 id;
    float value;
};
using Reports = QVector<Report>;
using Words = QVector<quint16>;

// Runs test on a fresh fixture of the map.
template<typename Test> void withMap(Map map, Test &&test)
{
    // Each case builds its own fixture type in a braced scope, so the generic test is instantiated
    // once per map class and its fixture is destroyed before withMap returns. A value outside the
    // three cases runs nothing.
    switch (map) {
    case Vozavu: {
        ScadaFixture<ScadaVozavu> f;
        test(f);
        break;
    }
    case Vurizazud: {
        ScadaFixture<ScadaVurizazud> f;
        test(f);
        break;
    }
    case Vazozuvazovazo: {
        ScadaFixture<ScadaVazozuvazovazo> f;
        test(f);
        break;
    }
    }
}

quint32 stationTime(const char *isoUtc)
{
    // Seconds since the Unix epoch for an ISO-8601 UTC text, cut to 32 bits; this is the raw form
    // of reported and written clocks.
    return quint32(QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate).toSecsSinceEpoch());
}

using Write = QPair<quint16, float>;

} // namespace

// Registered so that Map and Reports can be table columns.
Q_DECLARE_METATYPE(Map)
Q_DECLARE_METATYPE(Reports)

class TstVozavu : public QObject
{
    Q_OBJECT

private slots:
    void tellingRows_data();
    void tellingRows();
    void computedRegisters_data();
    void computedRegisters();
    void dateTimeTriplets();
    void modeRegisterWrites_data();
    void modeRegisterWrites();
    void clockWrites_data();
    void clockWrites();
    void computedRowsRefused_data();
    void computedRowsRefused();
    void parameterRowsStored_data();
    void parameterRowsStored();
};

void TstVozavu::tellingRows_data()
{
    // Each row reports similar quantities to one map and reads eight registers. Vozavu scales
    // currents by ten and the power factor by a thousand, so 12.3 reads 123 and 0.85 reads 850,
    // while voltages 709..711 pass unscaled.
    QTest::addColumn<Map>("map");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<quint16>("first");
    QTest::addColumn<Words>("words");

    // Insulation in Ω read in kΩ, active power in W read in kW.
    QTest::newRow("Vozavu 257..264") << Vozavu
                                     << Reports { { 11, 150000 }, { 709, 380 }, { 710, 381 }, { 711, 379 },
                                                  { 2, 12.3f },   { 3, 12.4f }, { 4, 12.5f }, { 9, 0.85f } }
                                     << quint16(257) << Words { 150, 380, 381, 379, 123, 124, 125, 850 };
    // Vurizazud rounds to whole units where Vozavu scales: currents 12.6, 12.4 and 12 read 13, 12
    // and 12. The power factor 0.86 reads 9 in tenths, and active power 45000 reads 45.
    QTest::newRow("Vurizazud 257..264")
        << Vurizazud << Reports { { 10013, 45000 }, { 2, 12.6f }, { 3, 12.4f }, { 4, 12 },
                                  { 11, 150000 },   { 9, 0.86f }, { 706, 220 }, { 707, 221 } }
        << quint16(257) << Words { 45, 13, 12, 12, 150, 9, 220, 221 };
    // Vazozuvazovazo starts at register 0 with active power, then uses the Vozavu scales for
    // currents and power factor, and carries parameters 709 and 710 unscaled.
    QTest::newRow("Vazozuvazovazo 0..7")
        << Vazozuvazovazo << Reports { { 10013, 45000 }, { 2, 12.3f }, { 3, 12.4f }, { 4, 12.5f },
                                       { 11, 150000 },   { 9, 0.85f }, { 709, 380 }, { 710, 381 } }
        << quint16(0) << Words { 45, 123, 124, 125, 150, 850, 380, 381 };
}

void TstVozavu::tellingRows()
{
    QFETCH(Map, map);
    QFETCH(Reports, reports);
    QFETCH(quint16, first);
    QFETCH(Words, words);

    withMap(map, [&](auto &f) {
        for (const Report &report : qAsConst(reports))
            f.report(report.id, report.value);
        // Preset to an error, so the check proves that read reported success.
        eMBErrorCode error = MB_EIO;
        QCOMPARE(f.read(first, quint16(words.size()), &error), words);
        QCOMPARE(error, MB_ENOERR);
    });
}

void TstVozavu::computedRegisters_data()
{
    // Each row reports parameters to one map and reads one computed register.
    QTest::addColumn<Map>("map");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");

    // Packed status words.
    QTest::newRow("Vozavu status: running, drive and sensor links")
        << Vozavu << Reports { { 13, 3 }, { 702, 1 }, { 703, 1 } } << quint16(255) << quint16(0x0601);
    // This row sets four bits, 1, 6, 7 and 8, for its four conditions. Running in the row before
    // sets bit 0, which clears here with state 0, and the two links set bits 9 and 10.
    QTest::newRow("Vozavu status: stopped, blocked, prevented, door open")
        << Vozavu << Reports { { 13, 0 }, { 633, 3 }, { 635, 1 }, { 22, 1 } } << quint16(255)
        << quint16(0x01C2);
    // 0x8001 sets bits 0 and 15, one for each reported parameter.
    QTest::newRow("Vozavu start prevention: overvoltage, starts")
        << Vozavu << Reports { { 44, 1 }, { 389, 1 } } << quint16(253) << quint16(0x8001);
    // 0x0281 is bits 0, 7 and 9, one for each reported parameter.
    QTest::newRow("Vozavu digital inputs 1 and 10, contactor KM2")
        << Vozavu << Reports { { 24, 1 }, { 814, 1 }, { 1056, 1 } } << quint16(254) << quint16(0x0281);
    // 0x0005 is bits 0 and 2; parameter 1041 is reported as 2 rather than 1.
    QTest::newRow("Vozavu downhole link, temperature sensor 1 fault")
        << Vozavu << Reports { { 703, 1 }, { 1041, 2 } } << quint16(2312) << quint16(0x0005);
    // Vurizazud packs its status into register 256, and state 5 with condition 2 sets only bit 3.
    QTest::newRow("Vurizazud status: waiting for restart")
        << Vurizazud << Reports { { 13, 5 }, { 633, 2 } } << quint16(256) << quint16(0x0008);

    // Code translations.
    QTest::newRow("Vozavu stop: remote control")
        << Vozavu << Reports { { 535, 28 } } << quint16(250) << quint16(2);
    // Stop reasons 28, 1071 and 61 translate to 2, 17 and 16 in register 250. Reason 9 has no code
    // and reads 255.
    QTest::newRow("Vozavu stop: drive alarm")
        << Vozavu << Reports { { 535, 1071 } } << quint16(250) << quint16(17);
    QTest::newRow("Vozavu stop: digital input 3")
        << Vozavu << Reports { { 535, 61 } } << quint16(250) << quint16(16);
    QTest::newRow("Vozavu stop: no code") << Vozavu << Reports { { 535, 9 } } << quint16(250) << quint16(255);
    // Start reasons in parameter 533 translate into register 251: 6 reads 5, and 129 reads 7.
    QTest::newRow("Vozavu start: restart after overload")
        << Vozavu << Reports { { 533, 6 } } << quint16(251) << quint16(5);
    QTest::newRow("Vozavu start: delayed")
        << Vozavu << Reports { { 533, 129 } } << quint16(251) << quint16(7);
    QTest::newRow("Vurizazud state: blocked")
        << Vurizazud << Reports { { 13, 6 } } << quint16(285) << quint16(4);
    // The same stop reason 1071 reads 17 on Vozavu but 9 on Vurizazud, because each map has its
    // own code table.
    QTest::newRow("Vurizazud stop: drive alarm")
        << Vurizazud << Reports { { 535, 1071 } } << quint16(286) << quint16(9);

    // Mode registers read back from their parameters.
    QTest::newRow("Vozavu jogging once reads on")
        << Vozavu << Reports { { 673, 1 } } << quint16(866) << quint16(1);
    // A reported 1 in parameter 673 reads on, while modeRegisterWrites stores 2 for on. Parameter
    // 822 at 9 reads 1 at register 812, the inverse of the write that stores 9. Parameter 826 at
    // 12 has no code and reads 255.
    QTest::newRow("Vozavu analog input 1 wellhead pressure")
        << Vozavu << Reports { { 822, 9 } } << quint16(812) << quint16(1);
    QTest::newRow("Vozavu analog input 2 unknown quantity")
        << Vozavu << Reports { { 826, 12 } } << quint16(879) << quint16(255);
}

void TstVozavu::computedRegisters()
{
    QFETCH(Map, map);
    QFETCH(Reports, reports);
    QFETCH(quint16, address);
    QFETCH(quint16, word);

    withMap(map, [&](auto &f) {
        for (const Report &report : qAsConst(reports))
            f.report(report.id, report.value);
        QCOMPARE(f.read(address, 1), Words { word });
    });
}

void TstVozavu::dateTimeTriplets()
{
    ScadaFixture<ScadaVozavu> f;
    // 2024-03-15T13:45:30, reported raw as the last start in parameter 532.
    f.reportWord(532, stationTime("2024-03-15T13:45:30Z"));
    f.reportWord(562, stationTime("2031-12-01T07:05:09Z"));

    // month, day | hour, year - 2000 | second, minute
    QCOMPARE(f.read(1824, 3), (Words { 0x030F, 0x0D18, 0x1E2D }));
    // Parameter 562 fills registers 764..766: 0x0C01 is December 1st, 0x071F is hour 7 in 2031,
    // and 0x0905 is second 9 and minute 5.
    QCOMPARE(f.read(764, 3), (Words { 0x0C01, 0x071F, 0x0905 }));
    // The last stop was never reported.
    QCOMPARE(f.read(1827, 3), (Words { 0, 0, 0 }));
}

void TstVozavu::modeRegisterWrites_data()
{
    // Each row writes one word to a mode register and expects exactly one parameter write.
    // On-words store 2 or 3 depending on the parameter, and analog input codes store their own
    // value, 1 giving 9 and 11 giving 8.
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");

    QTest::newRow("jogging start on") << quint16(866) << quint16(1) << quint16(673) << 2.0f;
    QTest::newRow("jogging start off") << quint16(866) << quint16(0) << quint16(673) << 0.0f;
    QTest::newRow("flying start on") << quint16(960) << quint16(1) << quint16(691) << 2.0f;
    QTest::newRow("periodic mode on") << quint16(969) << quint16(1) << quint16(447) << 3.0f;
    QTest::newRow("jarring on") << quint16(1026) << quint16(1) << quint16(483) << 3.0f;
    QTest::newRow("analog input 1: wellhead pressure") << quint16(812) << quint16(1) << quint16(822) << 9.0f;
    QTest::newRow("analog input 2: current") << quint16(879) << quint16(11) << quint16(826) << 8.0f;
}

void TstVozavu::modeRegisterWrites()
{
    QFETCH(quint16, address);
    QFETCH(quint16, word);
    QFETCH(quint16, id);
    QFETCH(float, value);

    ScadaFixture<ScadaVozavu> f;
    QCOMPARE(f.write(address, { word }), MB_ENOERR);
    QCOMPARE(f.takeWrites(), QVector<Write> { qMakePair(id, value) });
}

void TstVozavu::clockWrites_data()
{
    QTest::addColumn<quint32>("clock");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<Words>("words");
    QTest::addColumn<quint32>("written"); // the last clock written, 0 for a refusal

    // Rows that report this clock in parameter 562 change only the fields their words carry.
    const quint32 clock = stationTime("2024-03-15T13:45:30Z");
    QTest::newRow("month and day") << clock << quint16(764) << Words { 0x0C1F }
                                   << stationTime("2024-12-31T13:45:30Z");
    // 0x0819 is hour 8 and year 25, so only year and hour move, giving 2025-03-15T08:45:30.
    QTest::newRow("hour and year") << clock << quint16(765) << Words { 0x0819 }
                                   << stationTime("2025-03-15T08:45:30Z");
    QTest::newRow("second and minute")
        << clock << quint16(766) << Words { 0x0507 } << stationTime("2024-03-15T13:07:05Z");
    // Month 1 day 1, hour 0 year 24, second 0 minute 0: midnight on 2024-01-01.
    QTest::newRow("all three in one request")
        << clock << quint16(764) << Words { 0x0101, 0x0018, 0x0000 } << stationTime("2024-01-01T00:00:00Z");
    // With no clock reported, three words still build a full date: 0x0704, 0x0A1A and 0x0302 give
    // 2026-07-04T10:02:03.
    QTest::newRow("all three, no clock reported")
        << unTypeData::noValue << quint16(764) << Words { 0x0704, 0x0A1A, 0x0302 }
        << stationTime("2026-07-04T10:02:03Z");

    // 0x021E asks for day 30 of February, which no year has.
    QTest::newRow("February 30") << clock << quint16(764) << Words { 0x021E } << 0u;
    // Moving 2024-02-29 to year 25 would need a 29 February in 2025, so the write is refused.
    QTest::newRow("29 February into 2025")
        << stationTime("2024-02-29T12:00:00Z") << quint16(765) << Words { 0x0C19 } << 0u;
    // Year byte 0xFF means 2255, beyond 2106, where 32-bit unsigned seconds since 1970 run out.
    QTest::newRow("past 2106") << clock << quint16(765) << Words { 0x0DFF } << 0u;
    // One word cannot complete a clock that was never reported.
    QTest::newRow("one word, no clock reported")
        << unTypeData::noValue << quint16(766) << Words { 0x0507 } << 0u;
}

void TstVozavu::clockWrites()
{
    QFETCH(quint32, clock);
    QFETCH(quint16, address);
    QFETCH(Words, words);
    QFETCH(quint32, written);

    ScadaFixture<ScadaVozavu> f;
    f.reportWord(562, clock);
    // Collects the 32-bit clocks written to parameter 562 and skips writes to any other parameter.
    const auto writes = [&f] {
        QVector<quint32> clocks;
        for (const Write &write : f.takeWrites()) {
            if (write.first == 562)
                clocks << Scada::toBits(write.second);
        }
        return clocks;
    };
    // Refusal rows must fail with MB_EINVAL and write no clock.
    if (written == 0) {
        QCOMPARE(f.write(address, words), MB_EINVAL);
        QVERIFY(writes().isEmpty());
        return;
    }
    QCOMPARE(f.write(address, words), MB_ENOERR);
    const QVector<quint32> clocks = writes();
    // There is one clock write per word, and the last holds every word applied.
    QCOMPARE(clocks.size(), words.size());
    QCOMPARE(clocks.last(), written);
}

void TstVozavu::computedRowsRefused_data()
{
    // Computed or reserved rows of each map; setting any of them must fail.
    QTest::addColumn<Map>("map");
    QTest::addColumn<quint16>("address");

    QTest::newRow("Vozavu stop reason code") << Vozavu << quint16(250);
    QTest::newRow("Vozavu status word") << Vozavu << quint16(255);
    QTest::newRow("Vozavu last start date") << Vozavu << quint16(1824);
    QTest::newRow("Vurizazud status word") << Vurizazud << quint16(256);
    QTest::newRow("Vurizazud state code") << Vurizazud << quint16(285);
    QTest::newRow("Vazozuvazovazo alarm word") << Vazozuvazovazo << quint16(20);
    // Address 250 is a computed stop code on Vozavu but a reserved row on Vazozuvazovazo.
    QTest::newRow("Vazozuvazovazo reserved") << Vazozuvazovazo << quint16(250);
}

void TstVozavu::computedRowsRefused()
{
    QFETCH(Map, map);
    QFETCH(quint16, address);

    // Straight to the map: the engine already refuses read-only rows.
    withMap(map, [&](auto &f) {
        // getIndexAtAddress is given address + 1, and the comparison confirms that the row it
        // finds lies at address.
        ScadaParameter row = f.map->row(f.map->getIndexAtAddress(address + 1, 0));
        QCOMPARE(row.address, address);
        // A non-zero value to try; setNewValue must return non-zero to refuse it and store
        // nothing.
        row.value = 1.0f;
        QVERIFY(f.map->setNewValue(&row) != 0);
        QVERIFY(f.takeWrites().isEmpty());
    });
}

void TstVozavu::parameterRowsStored_data()
{
    // Each row writes one word and expects one parameter write with the rescaled value.
    QTest::addColumn<Map>("map");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("word");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("value");

    // The Vozavu set-point is in hundredths, so 4550 stores 45.5, where Vurizazud below takes 455
    // in tenths.
    QTest::newRow("Vozavu frequency set-point")
        << Vozavu << quint16(272) << quint16(4550) << quint16(10002) << 45.5f;
    QTest::newRow("Vozavu start command") << Vozavu << quint16(352) << quint16(1) << quint16(593) << 1.0f;
    // 30 is stored as 1800, sixty times the word.
    QTest::newRow("Vozavu restart count reset period, minutes")
        << Vozavu << quint16(793) << quint16(30) << quint16(49) << 1800.0f;
    QTest::newRow("Vurizazud frequency set-point")
        << Vurizazud << quint16(271) << quint16(455) << quint16(10002) << 45.5f;
    // The Modbus address and command rows store the word unscaled.
    QTest::newRow("Vurizazud Modbus address")
        << Vurizazud << quint16(389) << quint16(17) << quint16(580) << 17.0f;
    QTest::newRow("Vazozuvazovazo stop command")
        << Vazozuvazovazo << quint16(111) << quint16(1) << quint16(592) << 1.0f;
    QTest::newRow("Vazozuvazovazo motor overload set-point")
        << Vazozuvazovazo << quint16(148) << quint16(115) << quint16(125) << 115.0f;
}

void TstVozavu::parameterRowsStored()
{
    QFETCH(Map, map);
    QFETCH(quint16, address);
    QFETCH(quint16, word);
    QFETCH(quint16, id);
    QFETCH(float, value);

    withMap(map, [&](auto &f) {
        QCOMPARE(f.write(address, { word }), MB_ENOERR);
        const QVector<Write> writes = f.takeWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().first, id);
        // QCOMPARE on floats uses a fuzzy comparison, so a rescaled 45.5 matches.
        QCOMPARE(writes.first().second, value);
    });
}

// Runs the slots without a GUI application. The .moc include builds the meta-object for the
// Q_OBJECT class declared in this source.
QTEST_GUILESS_MAIN(TstVozavu)
#include "tst_scadavozavu.moc"
