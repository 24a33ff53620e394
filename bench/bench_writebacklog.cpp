// The panel's write path under a SCADA master that writes faster than the
// link carries: the real zcu_gui against the controller simulator on the
// station maker's map, one libmodbus master writing the frequency set-point
// register with function 16 for a while (30 s, or the seconds given), then
// the backlog draining to the controller. Prints what the panel
// acknowledged, refused and applied, how long the drain took, whether the
// controller ends on the last acknowledged value, and the panel's resident
// memory.

#include "appliedwrites.h"
#include "benchreport.h"
#include "coresimprocess.h"
#include "panelprocess.h"
#include "processmetrics.h"
#include "writeflood.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {

// Register 11 of map 1: parameter 10002 in steps of 0.1 Hz, 0..3000.
constexpr int setPointRegister = 11;
constexpr quint16 setPointParameter = 10002;
constexpr int highestSetPoint = 3000;
constexpr float setPointStep = 0.1f;

// The drain has ended when the applied count has stood still this long.
constexpr int quietMs = 10000;
constexpr int drainLimitMs = 600000;
constexpr int settleAfterDrainS = 5;

QString megabytes(qint64 kb)
{
    return QString::asprintf("%.1f MB", kb / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_writebacklog [SECONDS]\n");
        return 2;
    }
    std::printf("write backlog: one master, FC16 to register %d (parameter %u, 0.1 Hz) for %d s, "
                "load average %s\n",
                setPointRegister, setPointParameter, seconds, qPrintable(loadAverage()));

    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    core.quietInfo();
    if (!core.start() || !core.ok(QStringLiteral("set 578 1"))) {
        std::fprintf(stderr, "cannot start the controller simulator\n");
        return 1;
    }
    PanelProcess panel(QStringLiteral(ZCU_GUI_EXECUTABLE), core.socketPath());
    if (!panel.start(PanelProcess::Output::Discarded) || !panel.waitUntilSynchronised(120000)) {
        std::fprintf(stderr, "the panel did not end its synchronisation\n");
        return 1;
    }
    WriteFlood flood(panel.modbusPort(), setPointRegister, 0, highestSetPoint);
    if (!flood.waitUntilServed(30000)) {
        std::fprintf(stderr, "the panel does not serve map 1\n");
        return 1;
    }

    // The panel's own writes at the end of its synchronisation land first.
    QThread::sleep(1);
    const ProcessMetrics metrics(panel.pid());
    const qint64 residentBefore = metrics.residentKb();
    qint64 residentPeak = residentBefore;
    const auto sample = [&] { residentPeak = std::max(residentPeak, metrics.residentKb()); };
    AppliedWrites applied(core);
    const WriteFlood::Tally tally = flood.run(seconds * 1000, sample);
    const AppliedWrites::Drain drain = applied.follow(tally.acknowledged, quietMs, drainLimitMs, sample);
    const float controllerValue = core.value(setPointParameter);
    QThread::sleep(settleAfterDrainS);
    const qint64 residentAfter = metrics.residentKb();

    printLine("writes acknowledged:",
              QString::asprintf("%llu (%.0f a second)", static_cast<unsigned long long>(tally.acknowledged),
                                double(tally.acknowledged) / seconds));
    printLine("refused with exception 06 (busy):", QString::number(tally.busy));
    printLine("other exceptions and errors:", countsText(tally.others));
    printLine("writes applied by the controller:",
              QStringLiteral("%1 (stats writes=%2 before, %3 after)")
                  .arg(drain.applied)
                  .arg(applied.base())
                  .arg(applied.base() + drain.applied));
    printLine("drain, end of the flood to the last applied write:",
              QString::asprintf("%.2f s, %s", drain.lastGrowthMs / 1000.0,
                                drain.applied >= tally.acknowledged ? "all acknowledged writes applied"
                                                                    : "then the applied count stood still"));
    const bool sameValue = qRound(controllerValue / setPointStep) == tally.lastAcknowledged;
    printLine("controller's last value:",
              QString::asprintf("%.1f Hz, last acknowledged %.1f Hz: %s", double(controllerValue),
                                tally.lastAcknowledged * double(setPointStep),
                                sameValue ? "equal" : "DIFFERENT"));
    printLine("panel's resident memory before the flood:", megabytes(residentBefore));
    printLine("  peak during flood and drain:", megabytes(residentPeak));
    printLine(QStringLiteral("  %1 s after the drain:").arg(settleAfterDrainS), megabytes(residentAfter));
    printLine("  most ever (VmHWM):", megabytes(metrics.peakResidentKb()));
    return panel.stop() == 0 ? 0 : 1;
}
