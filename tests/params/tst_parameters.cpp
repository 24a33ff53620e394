/*
 * Drives Parameters directly with no link. The slots the driver would call are invoked by hand,
 * and the store's signals are caught with QSignalSpy. initTestCase creates an 11-row definition
 * table once on the default SQLite connection. cleanup drops the store, so each test builds a
 * fresh Parameters that reloads those rows. The tests cover loading and defaults, how the value
 * word decides validity, and write requests with their bounded queue. They also cover the
 * synchronisation round and its end, reading again after a loss, unit conversion and unit texts.
 */
#include "parameters.h"

#include <limits>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// A small definition table on the default connection, as Database would
// leave it: a plain number, a date-time, a time interval, the temperature
// and its unit choice, a pressure, a frequency with kHz display.
class TstParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void definitionsLoaded();
    void unknownNumbers();
    void valueWordAndValidity_data();
    void valueWordAndValidity();
    void limitsAndPhysic();
    void integerReading_data();
    void integerReading();
    void writeRequests();
    void fullWriteQueueRefusesWholeRequests();
    void synchronisation();
    void synchronisationAnnouncesEndBeforeLastUpdate();
    void synchronisationWhileRunningSendsNothing();
    void synchronisationCarriesOnPastRefusedReads();
    void imageIsReadAgainAfterALoss();
    void conversion_data();
    void conversion();
    void unitText();
    void emptyStoreAfterFailedQuery();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Parameters> m_params;
};

void TstParameters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_dir.filePath(QStringLiteral("params.sqlite")));
    QVERIFY(db.open());
    QSqlQuery query;
    QVERIFY(query.exec("CREATE TABLE parameters (id INTEGER PRIMARY KEY, access INTEGER, operation INTEGER,"
                       " physic INTEGER, unitOut INTEGER, mask TEXT, discret INTEGER)"));
    // 585 and 586 are the unit choices the conversion tests set, and setting 585 changes the
    // pressure unit of 30. Rows 40 and 41 differ only in unitOut, 1 against 12.
    QVERIFY(query.exec("INSERT INTO parameters VALUES"
                       " (0, 0, 0, 0, 0, '', 1),"
                       " (1, 1, 2, 0, 0, '9999.9', 10),"
                       " (562, 2, 1, 1, 1, '', 1),"
                       " (600, 3, 3, 2, 4, '999', 1),"
                       " (601, 1, 1, 2, 2, '99999', 1),"
                       " (20, 1, 1, 19, 0, '999.9', 10),"
                       " (586, 1, 1, 0, 0, 'TE9T', 1),"
                       " (30, 1, 1, 18, 0, '99.999', 1000),"
                       " (585, 1, 1, 0, 0, 'TE9T', 1),"
                       " (40, 1, 1, 7, 1, '9.999', 1000),"
                       " (41, 1, 1, 7, 12, '9.999', 1000)"));
}

void TstParameters::cleanup()
{
    m_params.reset();
}

void TstParameters::definitionsLoaded()
{
    // The constructor logs the row count, which the test expects as a debug message.
    QTest::ignoreMessage(QtDebugMsg, "Number of parameters: 11");
    m_params = std::make_unique<Parameters>();
    QCOMPARE(m_params->count(), 11);

    const ParameterDef *def = m_params->getParameter(600);
    QVERIFY(def);
    QCOMPARE(def->id, quint16(600));
    QCOMPARE(def->access, quint8(3));
    QCOMPARE(def->operation, quint8(3));
    QCOMPARE(quint8(def->physic), quint8(2));
    QCOMPARE(def->unitOut, quint8(4));
    QCOMPARE(def->mask, QStringLiteral("999"));
    QCOMPARE(def->discret, 1);

    // Before the controller answers: no value, invalid, default limits.
    QCOMPARE(m_params->getData(600), 0xFFFFFFFFu);
    QCOMPARE(m_params->getU32(600), 0xFFFFFFFFu);
    QVERIFY(!m_params->getValidity(600));
    QCOMPARE(m_params->getMin(600), 0.0f);
    QCOMPARE(m_params->getMax(600), 999999.0f);
    QVERIFY(std::isnan(m_params->get(600)));
}

void TstParameters::unknownNumbers()
{
    m_params = std::make_unique<Parameters>();
    QSignalSpy updated(m_params.get(), SIGNAL(signalParamUpdated(quint16, quint8)));
    // An update for a number without a definition emits nothing, and every getter returns 0.
    m_params->slotParamUpdated(12345, 7, ParamCmd::Value);
    QCOMPARE(updated.count(), 0);
    QVERIFY(!m_params->getParameter(12345));
    QCOMPARE(m_params->get(12345), 0.0f);
    QCOMPARE(m_params->getU32(12345), 0u);
    QCOMPARE(m_params->getInteger(12345), 0);
    QCOMPARE(m_params->getMin(12345), 0.0f);
    QCOMPARE(m_params->getMax(12345), 0.0f);
}

void TstParameters::valueWordAndValidity_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("valid");

    // Validity depends on the parameter's form. For the number 1 a NaN word is invalid, but for
    // the date-time 562 the NaN-shaped 0x7FC00001 is a valid word. 0xFFFFFFFF is invalid for both.
    const quint32 nan = unTypeData::fromFloat(std::numeric_limits<float>::quiet_NaN()).toU32();
    QTest::newRow("float value") << quint16(1) << unTypeData::fromFloat(12.5f).toU32() << true;
    QTest::newRow("no value") << quint16(1) << 0xFFFFFFFFu << false;
    QTest::newRow("NaN") << quint16(1) << nan << false;
    QTest::newRow("date-time with NaN pattern") << quint16(562) << 0x7FC00001u << true;
    QTest::newRow("date-time no value") << quint16(562) << 0xFFFFFFFFu << false;
}

void TstParameters::valueWordAndValidity()
{
    QFETCH(quint16, id);
    QFETCH(quint32, word);
    QFETCH(bool, valid);

    m_params = std::make_unique<Parameters>();
    QSignalSpy updated(m_params.get(), SIGNAL(signalParamUpdated(quint16, quint8)));
    m_params->slotParamUpdated(id, word, ParamCmd::Value);
    QCOMPARE(m_params->getU32(id), word);
    QCOMPARE(m_params->getValidity(id), valid);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).value<quint16>(), id);
    QCOMPARE(updated.at(0).at(1).value<quint8>(), quint8(ParamCmd::Value));
}

void TstParameters::limitsAndPhysic()
{
    m_params = std::make_unique<Parameters>();
    m_params->slotParamUpdated(1, unTypeData::fromFloat(-5.5f).toU32(), ParamCmd::Min);
    m_params->slotParamUpdated(1, unTypeData::fromFloat(80.0f).toU32(), ParamCmd::Max);
    m_params->slotParamUpdated(1, unTypeData::fromFloat(18.7f).toU32(), ParamCmd::Physic);
    QCOMPARE(m_params->getMin(1), -5.5f);
    QCOMPARE(m_params->getMax(1), 80.0f);
    // Physic keeps only the integer part, so 18.7 gives 18.
    QCOMPARE(m_params->getPhysic(1), quint8(18));
    // Limits and physic leave the value alone.
    QCOMPARE(m_params->getData(1), 0xFFFFFFFFu);
    QVERIFY(!m_params->getValidity(1));
}

void TstParameters::integerReading_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<qint64>("integer");

    auto f = [](float value) { return unTypeData::fromFloat(value).toU32(); };
    // Values are cut toward zero into a 64-bit integer, so 4e9 fits. The no-value word reads 0 and
    // infinity saturates at the maximum.
    QTest::newRow("truncates") << f(2.9f) << qint64(2);
    QTest::newRow("negative truncates toward zero") << f(-2.9f) << qint64(-2);
    QTest::newRow("large") << f(4000000000.0f) << qint64(4000000000);
    QTest::newRow("no value") << 0xFFFFFFFFu << qint64(0);
    QTest::newRow("infinity saturates")
        << f(std::numeric_limits<float>::infinity()) << std::numeric_limits<qint64>::max();
}

void TstParameters::integerReading()
{
    QFETCH(quint32, word);
    QFETCH(qint64, integer);
    m_params = std::make_unique<Parameters>();
    m_params->slotParamUpdated(1, word, ParamCmd::Value);
    QCOMPARE(m_params->getInteger(1), integer);
}

void TstParameters::writeRequests()
{
    m_params = std::make_unique<Parameters>();
    QSignalSpy writes(m_params.get(), &Parameters::signalParamWrite);

    // Each overload returns 0 and emits signalParamWrite with the number, a word and a last
    // argument that defaults to 1. The int 5 goes out as the float word of 5.0, the unsigned 5 as
    // the raw word.
    QCOMPARE(m_params->set(1, 5), 0);
    QCOMPARE(m_params->set(1, 5u), 0);
    QCOMPARE(m_params->set(1, 2.5f, 3), 0);
    // Numbers outside the store are passed on: checks belong to the caller.
    QCOMPARE(m_params->set(9999, 1u, 2), 0);

    QCOMPARE(writes.count(), 4);
    QCOMPARE(writes.at(0), QVariantList({ quint16(1), unTypeData::fromFloat(5.0f).toU32(), 1 }));
    QCOMPARE(writes.at(1), QVariantList({ quint16(1), 5u, 1 }));
    QCOMPARE(writes.at(2), QVariantList({ quint16(1), unTypeData::fromFloat(2.5f).toU32(), 3 }));
    QCOMPARE(writes.at(3), QVariantList({ quint16(9999), 1u, 2 }));
    // A write is only a request: the image is unchanged until the answer.
    QCOMPARE(m_params->getData(1), 0xFFFFFFFFu);
}

void TstParameters::fullWriteQueueRefusesWholeRequests()
{
    m_params = std::make_unique<Parameters>();
    ParamWriteQueue &queue = m_params->writeQueue();
    // capacity − 1 writes leave room for exactly one.
    for (int i = 0; i < ParamWriteQueue::capacity - 1; ++i)
        QCOMPARE(m_params->set(1, quint32(i)), 0);
    QSignalSpy writes(m_params.get(), &Parameters::signalParamWrite);

    // Two words with room for one: neither is queued nor announced.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("write queue is full \\(1023 writes waiting\\)"));
    QVERIFY(!m_params->setAll({ ParamWrite { 2, 1, 1 }, ParamWrite { 3, 1, 1 } }));
    QCOMPARE(m_params->set(4, 1u), 0);
    QCOMPARE(m_params->set(5, 1u), Parameters::writeRefused);
    QCOMPARE(writes.count(), 1);
    // Refusals count words, not requests: 2 from setAll plus 1 from set(5) give 3.
    QCOMPARE(queue.refusedCount(), 3u);

    // Taken out in order; room again once the link has taken some.
    ParamWrite taken[ParamWriteQueue::capacity];
    // The first two queued writes carried the values 0 and 1.
    QCOMPARE(queue.take(taken, 2), 2);
    QCOMPARE(taken[1].value, 1u);
    QVERIFY(m_params->setAll({ ParamWrite { 2, 1, 1 }, ParamWrite { 3, 1, 1 } }));
    // The queue is full again: capacity − 3 writes from the loop, then 4, 2 and 3, which puts 4 at
    // index capacity − 3 and 3 last.
    QCOMPARE(queue.take(taken, ParamWriteQueue::capacity), ParamWriteQueue::capacity);
    QCOMPARE(taken[ParamWriteQueue::capacity - 3].id, quint16(4));
    QCOMPARE(taken[ParamWriteQueue::capacity - 1].id, quint16(3));
    QVERIFY(queue.isEmpty());
}

void TstParameters::synchronisation()
{
    m_params = std::make_unique<Parameters>();
    QSignalSpy begin(m_params.get(), &Parameters::signalSyncBegin);
    QSignalSpy count(m_params.get(), &Parameters::signalSyncCount);
    QSignalSpy end(m_params.get(), &Parameters::signalSyncEnd);
    QSignalSpy reads(m_params.get(), &Parameters::signalParamRead);
    QSignalSpy mins(m_params.get(), &Parameters::signalMinRead);
    QSignalSpy maxs(m_params.get(), &Parameters::signalMaxRead);
    QSignalSpy physics(m_params.get(), &Parameters::signalPhysicRead);

    // Starting emits one begin carrying the parameter count, and one read of each of the four
    // kinds per parameter.
    m_params->syncAllParams();
    QVERIFY(m_params->isSynchronising());
    QCOMPARE(begin.count(), 1);
    QCOMPARE(begin.at(0).at(0).toInt(), 11);
    QCOMPARE(reads.count(), 11);
    QCOMPARE(mins.count(), 11);
    QCOMPARE(maxs.count(), 11);
    QCOMPARE(physics.count(), 11);

    const QList<quint16> ids = m_params->ids();
    // Limits and physical quantities complete first: the count moves only
    // with values, and the end waits for all four kinds.
    for (quint16 id : ids) {
        m_params->slotParamUpdated(id, 0, ParamCmd::Min);
        m_params->slotParamUpdated(id, 0, ParamCmd::Max);
        m_params->slotParamUpdated(id, 0, ParamCmd::Physic);
    }
    QCOMPARE(count.count(), 0);
    int expected = ids.size();
    for (quint16 id : ids) {
        QCOMPARE(end.count(), 0);
        m_params->slotParamUpdated(id, 0, ParamCmd::Value);
        // A duplicate answer is stored but counted once.
        m_params->slotParamUpdated(id, 0, ParamCmd::Value);
        // Each first Value answer lowers the remaining count by one. After k parameters, k counts
        // have arrived, and the last one carries the number still missing.
        QCOMPARE(count.count(), ids.size() - --expected);
        QCOMPARE(count.last().at(0).toInt(), expected);
    }
    QCOMPARE(end.count(), 1);
    QVERIFY(!m_params->isSynchronising());

    // Later answers are ordinary updates.
    m_params->slotParamUpdated(ids.first(), 1, ParamCmd::Value);
    QCOMPARE(end.count(), 1);
    QCOMPARE(count.count(), ids.size());
}

void TstParameters::synchronisationAnnouncesEndBeforeLastUpdate()
{
    m_params = std::make_unique<Parameters>();
    QStringList order;
    connect(m_params.get(), &Parameters::signalSyncEnd, this, [&order] { order << "end"; });
    connect(m_params.get(), &Parameters::signalParamUpdated, this,
            [&order](quint16 id, quint8 cmd) { order << QStringLiteral("%1/%2").arg(id).arg(cmd); });

    m_params->syncAllParams();
    const QList<quint16> ids = m_params->ids();
    for (quint16 id : ids)
        for (quint8 cmd : { ParamCmd::Value, ParamCmd::Min, ParamCmd::Max })
            m_params->slotParamUpdated(id, 0, cmd);
    for (quint16 id : ids)
        m_params->slotParamUpdated(id, 0, ParamCmd::Physic);

    // The four answers per parameter each emit an update, and the end adds one more entry. The end
    // comes just before the update of the final Physic answer, whose command prints as 15.
    QCOMPARE(order.size(), ids.size() * 4 + 1);
    QCOMPARE(order.at(order.size() - 2), QStringLiteral("end"));
    QCOMPARE(order.last(), QStringLiteral("%1/15").arg(ids.last()));
}

void TstParameters::synchronisationWhileRunningSendsNothing()
{
    m_params = std::make_unique<Parameters>();
    m_params->syncAllParams();
    QSignalSpy begin(m_params.get(), &Parameters::signalSyncBegin);
    QSignalSpy reads(m_params.get(), &Parameters::signalParamRead);
    // A second call while the first is still running is ignored: no begin and no reads.
    m_params->syncAllParams();
    QCOMPARE(begin.count(), 0);
    QCOMPARE(reads.count(), 0);
}

void TstParameters::synchronisationCarriesOnPastRefusedReads()
{
    m_params = std::make_unique<Parameters>();
    QSignalSpy end(m_params.get(), &Parameters::signalSyncEnd);
    m_params->syncAllParams();
    const QList<quint16> ids = m_params->ids();
    for (quint16 id : ids) {
        for (quint8 cmd : { ParamCmd::Min, ParamCmd::Max, ParamCmd::Physic })
            m_params->slotParamUpdated(id, 0, cmd);
        // Every answer arrives except the value of 562.
        if (id != 562)
            m_params->slotParamUpdated(id, 0, ParamCmd::Value);
    }
    QCOMPARE(end.count(), 0);
    // Numbers the store does not know are ignored.
    m_params->slotParamsRefused({ 562, 9999 }, ParamCmd::Value);
    // The refused value read counts as answered, so the round ends while 562 stays invalid.
    QCOMPARE(end.count(), 1);
    QVERIFY(!m_params->getValidity(562));
}

void TstParameters::imageIsReadAgainAfterALoss()
{
    m_params = std::make_unique<Parameters>();
    QSignalSpy connected(m_params.get(), &Parameters::signalCoreConnected);
    QSignalSpy reads(m_params.get(), &Parameters::signalParamRead);
    QSignalSpy physics(m_params.get(), &Parameters::signalPhysicRead);
    const QList<quint16> ids = m_params->ids();
    auto answerAll = [this, &ids] {
        for (quint16 id : ids)
            for (quint8 cmd : { ParamCmd::Value, ParamCmd::Min, ParamCmd::Max, ParamCmd::Physic })
                m_params->slotParamUpdated(id, 1, cmd);
    };

    // A single failed exchange is no loss: the link is reported back at once.
    m_params->slotConnectCore(true);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(reads.count(), 0);

    // A synchronisation cut by a loss starts again from the top.
    m_params->syncAllParams();
    m_params->slotConnectCore(false);
    m_params->slotConnectCore(false);
    // All three reports so far emitted signalCoreConnected, the last one with false.
    QCOMPARE(connected.count(), 3);
    QCOMPARE(connected.last().at(0).toBool(), false);
    m_params->slotConnectCore(true);
    // Reporting the link back starts a second full round of reads, yet the link is not announced
    // until all the answers are in.
    QCOMPARE(reads.count(), 2 * ids.size());
    QCOMPARE(physics.count(), 2 * ids.size());
    // The image counts as current only when everything is read again.
    QCOMPARE(connected.count(), 3);
    answerAll();
    QCOMPARE(connected.count(), 4);
    QCOMPARE(connected.last().at(0).toBool(), true);

    // Once back, a further failure without a declared loss reads nothing.
    m_params->slotConnectCore(true);
    QCOMPARE(reads.count(), 2 * ids.size());
}

void TstParameters::conversion_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<float>("unitChoice");
    QTest::addColumn<bool>("userUnits");
    QTest::addColumn<bool>("timeUnits");
    QTest::addColumn<float>("own");
    QTest::addColumn<float>("display");

    // own is the stored value and display the shown one: 20 °C is 20 × 9/5 + 32 = 68 °F.
    QTest::newRow("Fahrenheit chosen") << quint16(20) << 1.0f << true << false << 20.0f << 68.0f;
    QTest::newRow("Celsius chosen") << quint16(20) << 0.0f << true << false << 20.0f << 20.0f;
    QTest::newRow("Fahrenheit ignored without user units")
        << quint16(20) << 1.0f << false << false << 20.0f << 20.0f;
    // Choices outside the known range, above or below, fall back to unit 0.
    QTest::newRow("unit choice 9 is unit 0") << quint16(20) << 9.0f << true << false << 20.0f << 20.0f;
    QTest::newRow("negative unit choice is unit 0")
        << quint16(20) << -1.0f << true << false << 20.0f << 20.0f;
    // 30 is stored in MPa; choice 3 shows 2.5 MPa as 25 bar.
    QTest::newRow("bar chosen") << quint16(30) << 3.0f << true << false << 2.5f << 25.0f;
    QTest::newRow("minutes kept as seconds") << quint16(600) << 0.0f << true << false << 600.0f << 600.0f;
    // 600 s shows as 10 min when time units are on or user units are off; with user units on and
    // time units off it stays in seconds.
    QTest::newRow("minutes as time unit") << quint16(600) << 0.0f << true << true << 600.0f << 10.0f;
    QTest::newRow("minutes without user units") << quint16(600) << 0.0f << false << false << 600.0f << 10.0f;
    QTest::newRow("milliseconds always converted")
        << quint16(601) << 0.0f << true << false << 1.5f << 1500.0f;
    QTest::newRow("date-time unchanged") << quint16(562) << 0.0f << true << true << 1000.0f << 1000.0f;
    // kHz divides by 1000, while unitOut 12 falls back to unit 0 and leaves the value as it is.
    QTest::newRow("kHz") << quint16(40) << 0.0f << true << false << 1500.0f << 1.5f;
    QTest::newRow("unit index 12 is unit 0") << quint16(41) << 0.0f << true << false << 1500.0f << 1500.0f;
}

void TstParameters::conversion()
{
    QFETCH(quint16, id);
    QFETCH(float, unitChoice);
    QFETCH(bool, userUnits);
    QFETCH(bool, timeUnits);
    QFETCH(float, own);
    QFETCH(float, display);

    m_params = std::make_unique<Parameters>();
    // Both unit-choice parameters get the row's value before converting.
    for (quint16 choice : { 585, 586 })
        m_params->slotParamUpdated(choice, unTypeData::fromFloat(unitChoice).toU32(), ParamCmd::Value);
    const ParameterDef *def = m_params->getParameter(id);
    QVERIFY(def);
    QVERIFY(qFuzzyCompare(m_params->convertFrom(own, def, timeUnits, userUnits), display));
    // The way back is checked only with user units on, since convertTo takes no userUnits flag.
    if (userUnits)
        QVERIFY(qFuzzyCompare(m_params->convertTo(display, def, timeUnits), own));
}

void TstParameters::unitText()
{
    m_params = std::make_unique<Parameters>();
    // Without a unit choice, 30 shows the base pressure unit.
    QCOMPARE(m_params->getTextUnit(m_params->getParameter(600)), QStringLiteral("мин"));
    QCOMPARE(m_params->getTextUnit(m_params->getParameter(40)), QStringLiteral("кГц"));
    // Pressures follow the operator's unit choice, not unitOut.
    QCOMPARE(m_params->getTextUnit(m_params->getParameter(30)), QStringLiteral("МПа"));
    m_params->slotParamUpdated(585, unTypeData::fromFloat(4.0f).toU32(), ParamCmd::Value);
    QCOMPARE(m_params->getTextUnit(m_params->getParameter(30)), QStringLiteral("psi"));
    // The controller may report a quantity code beyond the known ones.
    m_params->slotParamUpdated(1, unTypeData::fromFloat(40.0f).toU32(), ParamCmd::Physic);
    QCOMPARE(m_params->getTextUnit(m_params->getParameter(1)), QString());
}

void TstParameters::emptyStoreAfterFailedQuery()
{
    const QString connection = QSqlDatabase::database().connectionName();
    {
        QSqlDatabase db = QSqlDatabase::database();
        // Closing the default connection makes the definition query fail.
        db.close();
    }
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot read the parameter definitions:"));
    m_params = std::make_unique<Parameters>();
    // The store is then empty, so updates emit nothing and reads return 0.
    QCOMPARE(m_params->count(), 0);
    QSignalSpy updated(m_params.get(), SIGNAL(signalParamUpdated(quint16, quint8)));
    m_params->slotParamUpdated(1, 0, ParamCmd::Value);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(m_params->get(1), 0.0f);
    // Reopened so the connection is left as initTestCase made it.
    QVERIFY(QSqlDatabase::database().open());
}

QTEST_GUILESS_MAIN(TstParameters)
#include "tst_parameters.moc"
