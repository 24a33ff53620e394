#include "appliedwrites.h"
#include "coresimprocess.h"
#include "panelprocess.h"
#include "processmetrics.h"
#include "writeflood.h"

#include <memory>
#include <QtTest>

namespace {

// Register 11 of map 1: the frequency set-point 10002 in 0.1 Hz, 0..3000.
constexpr int setPointRegister = 11;
constexpr quint16 setPointParameter = 10002;
constexpr int highestSetPoint = 3000;
constexpr int floodMs = 6000;
// Give-up limits of the drain, far beyond what it takes.
constexpr int quietMs = 10000;
constexpr int drainLimitMs = 120000;
constexpr qint64 residentSlackKb = 8 * 1024;

} // namespace

// The real zcu_gui between a SCADA master that writes faster than the link
// carries and the simulated controller. The flood and its drain run once;
// each test looks at one side of the outcome: what the panel acknowledged
// reaches the controller, the last write last; what it could not take it
// refused as busy; and the backlog leaves no memory behind.
class TstWriteFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusalsSayBusyOnly();
    void everyAcknowledgedWriteIsApplied();
    void controllerEndsOnTheLastAcknowledgedValue();
    void memoryReturnsAfterTheDrain();

private:
    CoreSimProcess m_core { QStringLiteral(ZCU_CORE_SIM) };
    std::unique_ptr<PanelProcess> m_panel;
    WriteFlood::Tally m_tally;
    AppliedWrites::Drain m_drain;
    qint64 m_residentBefore = 0;
    qint64 m_residentAfter = 0;
};

void TstWriteFlood::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(m_core.ok("set 578 1"));
    m_panel = std::make_unique<PanelProcess>(QStringLiteral(ZCU_GUI_EXECUTABLE), m_core.socketPath());
    QVERIFY(m_panel->start());
    QVERIFY(m_panel->waitUntilSynchronised(120000));
    WriteFlood flood(m_panel->modbusPort(), setPointRegister, 0, highestSetPoint);
    QVERIFY(flood.waitUntilServed(30000));

    // The panel's own writes at the end of its synchronisation land first.
    QThread::sleep(1);
    const ProcessMetrics metrics(m_panel->pid());
    m_residentBefore = metrics.residentKb();
    AppliedWrites applied(m_core);
    m_tally = flood.run(floodMs);
    QVERIFY(m_tally.acknowledged > 0);
    m_drain = applied.follow(m_tally.acknowledged, quietMs, drainLimitMs);
    m_residentAfter = metrics.residentKb();
    qInfo("acknowledged %llu, busy %llu, applied %llu, resident %lld kB before, %lld kB after",
          static_cast<unsigned long long>(m_tally.acknowledged),
          static_cast<unsigned long long>(m_tally.busy), static_cast<unsigned long long>(m_drain.applied),
          m_residentBefore, m_residentAfter);
}

void TstWriteFlood::cleanupTestCase()
{
    if (m_panel)
        QCOMPARE(m_panel->stop(), 0);
}

void TstWriteFlood::refusalsSayBusyOnly()
{
    QVERIFY2(m_tally.others.isEmpty(),
             qPrintable(QStringLiteral("also answered: ") + QStringList(m_tally.others.keys()).join(", ")));
}

void TstWriteFlood::everyAcknowledgedWriteIsApplied()
{
    QVERIFY2(
        m_drain.applied >= m_tally.acknowledged,
        qPrintable(QStringLiteral("%1 of %2 acknowledged writes applied; the count stood still after %3 ms")
                       .arg(m_drain.applied)
                       .arg(m_tally.acknowledged)
                       .arg(m_drain.lastGrowthMs)));
}

void TstWriteFlood::controllerEndsOnTheLastAcknowledgedValue()
{
    QCOMPARE(qRound(m_core.value(setPointParameter) * 10.0f), m_tally.lastAcknowledged);
}

void TstWriteFlood::memoryReturnsAfterTheDrain()
{
    QVERIFY2(m_residentAfter - m_residentBefore < residentSlackKb,
             qPrintable(QStringLiteral("resident %1 kB before the flood, %2 kB after the drain")
                            .arg(m_residentBefore)
                            .arg(m_residentAfter)));
}

QTEST_GUILESS_MAIN(TstWriteFlood)
#include "tst_writeflood.moc"
