/*
 * Opens a copy of the SQLite database embedded in the application's resources and checks its
 * content: counts of column values, the framing of blocks by marker rows, how discret agrees with
 * mask decimals, selected definitions, and the motors_etalon catalogue. initTestCase copies the
 * resource into a temporary directory, makes the copy writable and registers a named connection.
 * Every query goes through database() or the helpers scalar and definition, and cleanupTestCase
 * closes and unregisters that connection at the end. All other slots depend on initTestCase having
 * run first, which QtTest guarantees.
 */
#include <cmath>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The parameter database as it is embedded in the application: the
// definitions every other part of the panel relies on and the reference
// motor catalogue of the motor selection wizard.
class TstShippedDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void totals_data();
    void totals();
    void blocksAreComplete_data();
    void blocksAreComplete();
    void markers_data();
    void markers();
    void discretFollowsMaskDecimals();
    void passwords_data();
    void passwords();
    void enumerations_data();
    void enumerations();
    void quantities_data();
    void quantities();
    void stoppedMotorOnly_data();
    void stoppedMotorOnly();
    void motorCatalogueIsPlausible();

private:
    // One row of the parameters table. When no row matches, found stays false and the numeric
    // fields keep their -1 defaults, so comparisons against real values fail instead of passing by
    // accident.
    struct Definition
    {
        bool found = false;
        int access = -1;
        int operation = -1;
        int physic = -1;
        int unitOut = -1;
        QString mask;
        int discret = 0;
    };

    // Looks the connection up by name on every call instead of holding a QSqlDatabase member.
    QSqlDatabase database() const { return QSqlDatabase::database(connectionName); }
    qint64 scalar(const QString &sql) const;
    Definition definition(int id) const;

    static const QString connectionName;
    // Keeps the copied file alive for the whole run; a QTemporaryDir deletes its directory when it
    // is destroyed.
    QTemporaryDir m_dir;
};

const QString TstShippedDatabase::connectionName = QStringLiteral("tst_shippeddatabase");

// The SQLite driver cannot open a file that lives inside Qt resources, so the database is copied
// to disk first.
void TstShippedDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("zcu_gui.sqlite"));
    QVERIFY2(QFile::copy(QStringLiteral(":database/resources/zcu_gui.sqlite"), path),
             "the database is not embedded in the resources");
    // A file copied out of the resources keeps the read-only permission of the resource, so write
    // access is restored before opening.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    // Reports the driver's error text if the open fails.
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TstShippedDatabase::cleanupTestCase()
{
    database().close();
    QSqlDatabase::removeDatabase(connectionName);
}

// Returns the first column of the first row as a 64-bit count. On a failed query or an empty
// result it logs the SQL and returns -1; since no expected count is negative, such a failure shows
// up as a mismatch in the caller.
qint64 TstShippedDatabase::scalar(const QString &sql) const
{
    QSqlQuery query(database());
    if (!query.exec(sql) || !query.next()) {
        qWarning().noquote() << sql << query.lastError().text();
        return -1;
    }
    return query.value(0).toLongLong();
}

// Uses a bound id so the query text stays fixed. Columns are read by position in the order the
// SELECT lists them.
TstShippedDatabase::Definition TstShippedDatabase::definition(int id) const
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT access, operation, physic, unitOut, mask, discret"
                                 " FROM parameters WHERE id = ?"));
    query.addBindValue(id);
    Definition def;
    if (query.exec() && query.next()) {
        def.found = true;
        def.access = query.value(0).toInt();
        def.operation = query.value(1).toInt();
        def.physic = query.value(2).toInt();
        def.unitOut = query.value(3).toInt();
        def.mask = query.value(4).toString();
        def.discret = query.value(5).toInt();
    }
    return def;
}

// Each row pairs a query with its expected result. The access rows add up to 8 + 2637 + 112 + 169
// + 1 = 2927, and the operation rows to 8 + 1475 + 1405 + 39 = 2927, matching the total. So in
// each column these values cover every definition.
void TstShippedDatabase::totals_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("expected");

    const auto count = [](const char *where) {
        return QStringLiteral("SELECT COUNT(*) FROM parameters WHERE ") + QLatin1String(where);
    };
    QTest::newRow("definitions") << QStringLiteral("SELECT COUNT(*) FROM parameters") << qint64(2927);
    QTest::newRow("reference motors") << QStringLiteral("SELECT COUNT(*) FROM motors_etalon") << qint64(309);

    QTest::newRow("access 0 (markers)") << count("access = 0") << qint64(8);
    QTest::newRow("access 1") << count("access = 1") << qint64(2637);
    QTest::newRow("access 2") << count("access = 2") << qint64(112);
    QTest::newRow("access 3") << count("access = 3") << qint64(169);
    QTest::newRow("access 4") << count("access = 4") << qint64(1);
    QTest::newRow("access 4 is password 4") << count("access = 4 AND id = 576") << qint64(1);
    QTest::newRow("access out of range") << count("access NOT BETWEEN 0 AND 4") << qint64(0);

    QTest::newRow("operation 0 (markers)") << count("operation = 0") << qint64(8);
    QTest::newRow("operation 1") << count("operation = 1") << qint64(1475);
    QTest::newRow("operation 2") << count("operation = 2") << qint64(1405);
    QTest::newRow("operation 3") << count("operation = 3") << qint64(39);

    QTest::newRow("enumerations") << count("mask = 'TE9T'") << qint64(494);
    QTest::newRow("empty masks") << count("mask = ''") << qint64(957);
    QTest::newRow("missing masks") << count("mask IS NULL") << qint64(0);

    // Unit conversion indexes its table by physic and unit; 27 (apparent
    // energy) is never used.
    QTest::newRow("physic out of range") << count("physic NOT BETWEEN 0 AND 32") << qint64(0);
    QTest::newRow("physic 27") << count("physic = 27") << qint64(0);
    // 0 to 32 is 33 possible values; without 27 that leaves 32, so every other value must occur at
    // least once.
    QTest::newRow("every other physic used")
        << QStringLiteral("SELECT COUNT(DISTINCT physic) FROM parameters") << qint64(32);
    QTest::newRow("unit out of range") << count("unitOut NOT BETWEEN 0 AND 8") << qint64(0);
}

void TstShippedDatabase::totals()
{
    QFETCH(QString, sql);
    QFETCH(qint64, expected);
    QCOMPARE(scalar(sql), expected);
}

void TstShippedDatabase::blocksAreComplete_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Each block is framed by its two markers.
    QTest::newRow("station") << 0 << 2167;
    QTest::newRow("drive") << 10000 << 10559;
    QTest::newRow("downhole sensors") << 15000 << 15138;
    QTest::newRow("fourth block") << 20000 << 20059;
}

// A count equal to the span means one row per number; for example, 0 to 2167 must hold 2168 rows.
// The four spans give 2168 + 560 + 139 + 60 = 2927, which is every definition.
void TstShippedDatabase::blocksAreComplete()
{
    QFETCH(int, first);
    QFETCH(int, last);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM parameters WHERE id BETWEEN %1 AND %2");
    QCOMPARE(scalar(count.arg(first).arg(last)), qint64(last - first + 1));
    // Only the two ends are markers.
    QCOMPARE(scalar(count.arg(first + 1).arg(last - 1) + QStringLiteral(" AND access = 0")), qint64(0));
}

void TstShippedDatabase::markers_data()
{
    QTest::addColumn<int>("id");
    for (int id : { 0, 2167, 10000, 10559, 15000, 15138, 20000, 20059 })
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// A marker has every field zero, an empty mask and discret 1. The eight ids listed in markers_data
// match the access-0 total of 8.
void TstShippedDatabase::markers()
{
    QFETCH(int, id);
    const Definition def = definition(id);
    QVERIFY(def.found);
    QCOMPARE(def.access, 0);
    QCOMPARE(def.operation, 0);
    QCOMPARE(def.physic, 0);
    QCOMPARE(def.unitOut, 0);
    QCOMPARE(def.mask, QString());
    QCOMPARE(def.discret, 1);
}

// The display takes its decimals from the mask and the range check and the
// unchanged test use discret; they agree in all but 300 definitions (mostly
// time intervals in field masks such as "99.99.99" and values kept in whole
// steps but shown with a decimal point).
void TstShippedDatabase::discretFollowsMaskDecimals()
{
    // discret must be a power of ten no larger than one million before it is compared with the
    // mask.
    static const QSet<int> powersOfTen { 1, 10, 100, 1000, 10000, 100000, 1000000 };
    QSqlQuery query(database());
    QVERIFY(query.exec(QStringLiteral("SELECT id, mask, discret FROM parameters")));
    int following = 0;
    int other = 0;
    while (query.next()) {
        const QString mask = query.value(1).toString();
        const int discret = query.value(2).toInt();
        QVERIFY2(powersOfTen.contains(discret), qPrintable(query.value(0).toString()));
        // The decimals are the characters after the last '.'. "999.99" gives point 3 and size 6,
        // hence 2 decimals and an expected discret of 100. "99.99.99" also gives 2, but is stored
        // with discret 1, so it counts as other. A mask with no point, including an empty one,
        // gives 0 decimals and expects 1.
        const int point = mask.lastIndexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : mask.size() - point - 1;
        (std::lround(std::pow(10.0, decimals)) == discret ? following : other)++;
    }
    // 2627 + 300 = 2927, so every row is counted exactly once.
    QCOMPARE(following, 2627);
    QCOMPARE(other, 300);
}

void TstShippedDatabase::passwords_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("access");
    QTest::newRow("level 1") << 573 << 1;
    QTest::newRow("level 2") << 574 << 2;
    QTest::newRow("level 3") << 575 << 3;
    QTest::newRow("level 4") << 576 << 4;
}

// Does not check found, but an absent row has access -1, which matches no level from 1 to 4.
void TstShippedDatabase::passwords()
{
    QFETCH(int, id);
    QFETCH(int, access);
    const Definition def = definition(id);
    QCOMPARE(def.access, access);
    // The password dialog takes its field length from the mask of 573.
    QCOMPARE(def.mask, QStringLiteral("9999"));
    QCOMPARE(def.physic, 0);
}

void TstShippedDatabase::enumerations_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("station state") << 13;
    QTest::newRow("operating mode") << 15;
    QTest::newRow("downhole sensor type") << 39;
    QTest::newRow("language") << 570;
    QTest::newRow("password protection") << 571;
    QTest::newRow("SCADA protocol") << 578;
    QTest::newRow("pressure unit") << 585;
    QTest::newRow("temperature unit") << 586;
    QTest::newRow("acceleration unit") << 587;
    QTest::newRow("flow unit") << 589;
    QTest::newRow("drive type") << 685;
    QTest::newRow("motor type") << 782;
    QTest::newRow("oil company") << 1330;
    QTest::newRow("time zone") << 1367;
    QTest::newRow("motor power unit") << 1650;
}

// An absent row keeps an empty mask, so the "TE9T" comparison also catches a missing id.
void TstShippedDatabase::enumerations()
{
    QFETCH(int, id);
    const Definition def = definition(id);
    QCOMPARE(def.mask, QStringLiteral("TE9T"));
    QCOMPARE(def.physic, 0);
    QCOMPARE(def.discret, 1);
}

// Each row gives the expected physic, unitOut, mask and discret of one definition. For example,
// "99.99" with 100 agrees with its decimals, while "99.99.99" with 1 is one of the 300 exceptions.
void TstShippedDatabase::quantities_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("physic");
    QTest::addColumn<int>("unitOut");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("discret");

    QTest::newRow("controller clock") << 562 << 1 << 1 << QString() << 1;
    QTest::newRow("software build date") << 546 << 1 << 2 << QString() << 1;
    QTest::newRow("password lock-out start") << 723 << 1 << 1 << QString() << 1;
    QTest::newRow("software version") << 541 << 0 << 0 << QStringLiteral("99.99") << 100;
    QTest::newRow("GUI revision") << 1103 << 0 << 0 << QString() << 1;
    QTest::newRow("IP address byte") << 864 << 0 << 0 << QStringLiteral("999") << 1;
    QTest::newRow("NTP server byte") << 1358 << 0 << 0 << QStringLiteral("999") << 1;
    QTest::newRow("NTP period h:min:s") << 1354 << 2 << 8 << QStringLiteral("99.99.99") << 1;
    QTest::newRow("run time h:min:s") << 528 << 2 << 8 << QStringLiteral("99.99.99") << 1;
    QTest::newRow("intake pressure") << 15002 << 18 << 0 << QStringLiteral("999.99") << 100;
    QTest::newRow("intake pressure set-point") << 215 << 18 << 0 << QStringLiteral("999.99") << 100;
    QTest::newRow("intake temperature") << 15004 << 19 << 0 << QStringLiteral("999.9") << 10;
    QTest::newRow("motor temperature set-point") << 230 << 19 << 0 << QStringLiteral("999.9") << 10;
    QTest::newRow("motor vibration") << 15007 << 20 << 0 << QStringLiteral("99.99") << 100;
    QTest::newRow("discharge flow") << 15010 << 23 << 0 << QStringLiteral("9999.9") << 10;
    QTest::newRow("minimum flow set-point") << 925 << 23 << 0 << QStringLiteral("9999.9") << 10;
    QTest::newRow("motor current") << 6 << 9 << 0 << QStringLiteral("9999.9") << 10;
    QTest::newRow("motor rated current") << 10017 << 9 << 0 << QStringLiteral("9999.9") << 10;
    QTest::newRow("supply voltage AB") << 709 << 8 << 0 << QStringLiteral("9999") << 1;
    QTest::newRow("motor rated voltage") << 10016 << 8 << 0 << QStringLiteral("9999") << 1;
    QTest::newRow("output frequency") << 10001 << 7 << 0 << QStringLiteral("999.99") << 100;
    QTest::newRow("maximum working frequency") << 773 << 7 << 0 << QStringLiteral("999.99") << 100;
    QTest::newRow("motor rated power") << 10015 << 32 << 1 << QStringLiteral("9999.9") << 10;
    QTest::newRow("drive active power") << 10013 << 10 << 1 << QStringLiteral("9999.9") << 10;
    QTest::newRow("insulation resistance") << 11 << 16 << 1 << QStringLiteral("99999") << 1;
    QTest::newRow("motor specific EMF") << 1051 << 31 << 0 << QStringLiteral("9.9999") << 10000;
    QTest::newRow("start command") << 593 << 0 << 0 << QString() << 1;
    QTest::newRow("stop command") << 592 << 0 << 0 << QString() << 1;
}

void TstShippedDatabase::quantities()
{
    QFETCH(int, id);
    QFETCH(int, physic);
    QFETCH(int, unitOut);
    QFETCH(QString, mask);
    QFETCH(int, discret);
    const Definition def = definition(id);
    // found is checked first so that a missing row is reported as missing rather than as a
    // mismatch against -1.
    QVERIFY(def.found);
    QCOMPARE(def.physic, physic);
    QCOMPARE(def.unitOut, unitOut);
    QCOMPARE(def.mask, mask);
    QCOMPARE(def.discret, discret);
}

// 39 ids are listed and totals expects 39 rows with operation 3, so if each id here passes, these
// are exactly the operation-3 definitions.
void TstShippedDatabase::stoppedMotorOnly_data()
{
    QTest::addColumn<int>("id");

    // The data the motor start depends on; together with the total of 39
    // this fixes the whole set.
    const struct
    {
        int id;
        // Used only to label the row, for example "32 transformer rated power".
        const char *name;
    } rows[] = {
        { 32, "transformer rated power" },
        { 33, "transformer rated current" },
        { 34, "transformer tap selection" },
        { 35, "cable length" },
        { 36, "cable cross-section" },
        { 38, "transformer tap voltage" },
        { 695, "output filter inductance" },
        { 696, "motor inductance" },
        { 697, "total phase inductive resistance" },
        { 698, "short-circuit voltage" },
        { 699, "transformer type" },
        { 714, "output filter capacitance" },
        { 720, "supply voltage" },
        { 721, "maximum working voltage" },
        { 773, "maximum working frequency" },
        { 782, "motor type" },
        { 1030, "motor profile" },
        { 1051, "specific EMF" },
        { 1172, "phase impedance" },
        { 1173, "active phase resistance" },
        { 1174, "cable inductance per km" },
        { 1176, "fluid temperature" },
        { 1213, "short-circuit power" },
        { 1327, "cable conductor material" },
        { 1329, "inductance input method" },
        { 1339, "surface temperature" },
        { 1340, "filter active phase resistance" },
        { 1691, "motor inductance per axis" },
        { 10015, "motor rated power" },
        { 10016, "motor rated voltage" },
        { 10017, "motor rated current" },
        { 10018, "motor rated speed" },
        { 10019, "motor rated frequency" },
        { 10020, "motor rated power factor" },
        { 10024, "motor pole pairs" },
        { 10025, "minimum frequency" },
        { 10087, "motor start frequency" },
        { 10283, "phase ohmic resistance" },
        { 10468, "U/f normalisation coefficient" },
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.id).arg(QLatin1String(row.name)))) << row.id;
}

void TstShippedDatabase::stoppedMotorOnly()
{
    QFETCH(int, id);
    // definition() gives -1 for an absent id, so a missing row fails here too.
    QCOMPARE(definition(id).operation, 3);
}

// The motor wizard writes a chosen row straight into the motor parameters,
// so every row must describe a motor that can exist.
void TstShippedDatabase::motorCatalogueIsPlausible()
{
    // Together with the 309 total from totals, this puts every id in the range 1 to 309.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM motors_etalon WHERE id BETWEEN 1 AND 309")),
             qint64(309));
    QSqlQuery query(database());
    QVERIFY(
        query.exec(QStringLiteral("SELECT id, name, size, power, voltage, current, cos_phi, rpm, freq, poles,"
                                  " indunstance, active_resist, emf, f_run, base_frequency, coef_norm_uf,"
                                  " low_lim_speed FROM motors_etalon")));
    QSet<QString> names;
    while (query.next()) {
        const QString row = query.value(1).toString();
        // Scaled by 1000 so that dividing by volts times amps gives a plain ratio. For example,
        // 100 kW at 1000 V, 70 A and cos phi 0.85 gives 100000 / (1.732 * 1000 * 70 * 0.85) ≈
        // 0.97.
        const double power = query.value(3).toDouble() * 1000.0;
        const double voltage = query.value(4).toDouble();
        const double current = query.value(5).toDouble();
        const double cosPhi = query.value(6).toDouble();
        const double rpm = query.value(7).toDouble();
        const double freq = query.value(8).toDouble();
        const double poles = query.value(9).toDouble();
        const double emf = query.value(12).toDouble();
        const double baseFrequency = query.value(14).toDouble();
        const double lowLimit = query.value(16).toDouble();

        // Names must be non-empty and distinct; each name is recorded once it has passed.
        QVERIFY2(!row.isEmpty() && !names.contains(row), qPrintable(row));
        names.insert(row);
        // Column 2 is size, which must lie between 90 and 200.
        QVERIFY2(query.value(2).toInt() >= 90 && query.value(2).toInt() <= 200, qPrintable(row));
        QVERIFY2(voltage >= 400 && voltage <= 3500, qPrintable(row));
        QVERIFY2(cosPhi > 0.7 && cosPhi <= 1.0, qPrintable(row));
        const double efficiency = power / (std::sqrt(3.0) * voltage * current * cosPhi);
        QVERIFY2(efficiency > 0.7 && efficiency < 1.0, qPrintable(row));
        // Synchronous speed 60 f / pole pairs; asynchronous motors slip a few percent.
        const double synchronous = 60.0 * freq / (poles / 2.0);
        QVERIFY2(rpm <= synchronous && rpm > 0.95 * synchronous, qPrintable(row));
        // Permanent-magnet motors have more poles and a back EMF, asynchronous ones neither.
        QVERIFY2(poles == 2 ? emf == 0.0 : poles >= 4 && emf > 0.0, qPrintable(row));
        QVERIFY2(baseFrequency == freq, qPrintable(row));
        QVERIFY2(lowLimit > 0 && lowLimit < baseFrequency, qPrintable(row));
        // Columns 10 (indunstance), 11 (active_resist), 13 (f_run) and 15 (coef_norm_uf) must all
        // be positive.
        for (int column : { 10, 11, 13, 15 })
            QVERIFY2(query.value(column).toDouble() > 0, qPrintable(row));
    }
    // Each passing row adds one distinct name, so 309 also confirms that the query returned every
    // row.
    QCOMPARE(names.size(), 309);
}

// No GUI is needed; QTEST_GUILESS_MAIN runs the slots under a QCoreApplication.
QTEST_GUILESS_MAIN(TstShippedDatabase)
#include "tst_shippeddatabase.moc"
