/*
 * Checks the register maps that createScadaMap builds for each protocol number, against the
 * mapShapes table keyed by that number. One data-driven test checks that each protocol number
 * yields the expected map class, including protocols that share a class and numbers that yield no
 * map. The other builds each table and checks its row count, its coil addresses, the order and
 * overlap of its registers, the published address ranges, and agreement with the parameter
 * definitions kept by one shared StoreFixture.
 */
#include "scada.h"
#include "scadamaps.h"
#include "storefixture.h"

#include <memory>
#include <QtTest>

namespace {

using Range = QPair<int, int>;

// What each operating company's protocol publishes: the map class, its row
// count, its coils and the address ranges of its registers.
struct MapShape
{
    const char *className;
    int rows;
    // Addresses of the rows before firstRegisterRow, in table order; empty when the map has no
    // coils.
    QVector<int> coils;
    // Inclusive first/last address pairs; the first and the last word of a register row must each
    // fall inside some pair.
    QVector<Range> ranges;
};

// The table is a function-local static, so every call returns the same instance; the _data loops
// rely on this when they compare begin() from one call with end() from another.
const QMap<int, MapShape> &mapShapes()
{
    static const QMap<int, MapShape> shapes {
        { 1, { "ScadaVelmora", 887, { 64, 65 }, { { 0, 1009 }, { 4096, 4099 } } } },
        { 2, { "ScadaRegion30", 180, { 513 }, { { 256, 306 }, { 308, 353 }, { 544, 644 } } } },
        { 3, { "ScadaRegion2000", 76, { 513 }, { { 256, 285 }, { 544, 588 } } } },
        { 4, { "ScadaTelescop", 184, { 0 }, { { 30000, 30084 }, { 40000, 40153 } } } },
        { 5,
          { "ScadaVozavu",
            482,
            { 513, 515 },
            { { 249, 304 }, { 352, 358 }, { 757, 1073 }, { 1793, 1802 }, { 1824, 1847 }, { 2300, 2365 } } } },
        { 6, { "ScadaVurizazud", 295, { 64, 65 }, { { 256, 303 }, { 356, 394 }, { 544, 749 } } } },
        { 7, { "ScadaVazozuvazovazo", 256, {}, { { 0, 255 } } } },
        { 9,
          { "ScadaRiVade",
            403,
            { 0, 1, 2, 3, 4 },
            { { 47, 47 },
              { 49, 49 },
              { 51, 51 },
              { 412, 414 },
              { 502, 567 },
              { 703, 826 },
              { 855, 928 },
              { 2040, 2119 },
              { 2129, 2131 },
              { 2140, 2179 },
              { 2207, 2212 } } } },
        { 10,
          { "ScadaZozozudIrozor",
            653,
            { 64, 65 },
            { { 0, 639 },
              { 3456, 3567 },
              { 3648, 3679 },
              { 3714, 3744 },
              { 3856, 3856 },
              { 24576, 24579 } } } },
        { 11,
          { "ScadaDno",
            21,
            {},
            { { 0, 1 },
              { 257, 259 },
              { 297, 297 },
              { 301, 303 },
              { 373, 373 },
              { 378, 380 },
              { 382, 386 },
              { 443, 445 } } } },
    };
    return shapes;
}

// Rows that convert with a quantity of their own: the station maker's map
// carries the kWh energy counter through the power conversion, in MWh.
bool convertsOnPurpose(int protocol, int address)
{
    // This is the only exemption the physic check in tableIsWellFormed accepts.
    return protocol == 1 && address == 63;
}

bool inRanges(const QVector<Range> &ranges, int address)
{
    // Both bounds are inclusive, so { 47, 47 } admits just address 47; an empty vector admits
    // nothing.
    return std::any_of(ranges.begin(), ranges.end(), [address](const Range &range) {
        return address >= range.first && address <= range.second;
    });
}

} // namespace

class TstMaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void protocolChoosesTheMap_data();
    void protocolChoosesTheMap();
    void tableIsWellFormed_data();
    void tableIsWellFormed();

private:
    std::unique_ptr<StoreFixture> m_store;
};

void TstMaps::initTestCase()
{
    // Created once for the whole test case; every row reuses its params store, both to build maps
    // and to look up parameter definitions.
    m_store = std::make_unique<StoreFixture>();
}

void TstMaps::protocolChoosesTheMap_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("className");

    for (auto shape = mapShapes().begin(); shape != mapShapes().end(); ++shape)
        QTest::addRow("%d", shape.key()) << shape.key() << QString::fromLatin1(shape->className);
    // Protocols 8 and 12 have no entry in mapShapes, yet both still expect ScadaRegion30.
    QTest::newRow("8") << 8 << "ScadaRegion30";
    QTest::newRow("12") << 12 << "ScadaRegion30";
    // A null QString stands for no map: protocols 0, 13 and -1 must make createScadaMap return
    // null.
    QTest::newRow("off") << 0 << QString();
    QTest::newRow("13") << 13 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TstMaps::protocolChoosesTheMap()
{
    QFETCH(int, protocol);
    QFETCH(QString, className);

    std::unique_ptr<Scada> map(createScadaMap(protocol, m_store->params.get(), nullptr));
    // A null map compares as an empty string, so the no-map rows need no separate branch.
    QCOMPARE(map ? QString::fromLatin1(map->metaObject()->className()) : QString(), className);
    // The map must also report the protocol number it was created for.
    if (map)
        QCOMPARE(map->protocolType(), protocol);
}

void TstMaps::tableIsWellFormed_data()
{
    QTest::addColumn<int>("protocol");
    for (auto shape = mapShapes().begin(); shape != mapShapes().end(); ++shape)
        QTest::newRow(shape->className) << shape.key();
}

void TstMaps::tableIsWellFormed()
{
    QFETCH(int, protocol);
    // Row keys come from mapShapes itself, so the lookup always finds an entry.
    const MapShape &shape = mapShapes()[protocol];
    std::unique_ptr<Scada> map(createScadaMap(protocol, m_store->params.get(), nullptr));
    map->buildTable();

    QCOMPARE(map->count(), shape.rows);
    QVector<int> coils;
    // Rows below firstRegisterRow count as coils; their addresses must equal shape.coils exactly
    // and in order.
    for (int i = 0; i < map->firstRegisterRow(); ++i)
        coils << map->row(i).address;
    QCOMPARE(coils, shape.coils);

    // Starting at -1 lets the first register row begin at any address, including 0.
    int nextFree = -1;
    for (int i = map->firstRegisterRow(); i < map->count(); ++i) {
        const ScadaParameter &row = map->row(i);
        const QByteArray where = QByteArray::number(row.address);
        QVERIFY2(row.typeData != Scada::TypeCoil, where);
        QVERIFY2(row.address >= nextFree, where + " overlaps the register before");
        // A row occupies half of sizeDataFromTypeData registers, and at least one. For example, a
        // value of 4 at address 100 gives size 2 and nextFree 102, so the next row may start no
        // earlier than 102.
        const int size = qMax(1, Scada::sizeDataFromTypeData(row.typeData) / 2);
        nextFree = row.address + size;
        // Checking both the first and the last word keeps a multi-word row from straddling a gap
        // between ranges.
        QVERIFY2(inRanges(shape.ranges, row.address) && inRanges(shape.ranges, nextFree - 1),
                 where + " is outside the published ranges");
        QVERIFY2(row.coefficient > 0.0f, where);
        QVERIFY2(row.min <= row.max, where);

        // Rows without a positive id have no parameter definition, so the checks below apply only
        // to rows tied to a parameter.
        if (row.id <= 0)
            continue;
        const ParameterDef *def = m_store->params->getParameter(quint16(row.id));
        QVERIFY2(def, where + " names an unknown parameter");
        // Only protocol 1, address 63 may use a quantity that differs from its parameter's.
        QVERIFY2(row.physic == def->physic || convertsOnPurpose(protocol, row.address),
                 where + " converts with another quantity than its parameter");
        QVERIFY2(row.operation != 2 || def->operation != 1, where + " writes a read-only parameter");
        QVERIFY2(def->physic != 1 || row.typeData == Scada::TypeBits32,
                 where + " carries a date-time as a number");
    }
}

QTEST_GUILESS_MAIN(TstMaps)
#include "tst_scadamaps.moc"
