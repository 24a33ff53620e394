// The panel's first synchronisation as the application runs it: the real
// zcu_gui against the controller simulator reads value, minimum, maximum
// and physic of every parameter and every event slot at once. Measured from
// outside: the simulator tells when each exchange's request and closing
// transfer arrived and what it asked, the panel's command console opens once
// the synchronisation has ended (after the main window is built), and /proc
// tells the panel's CPU time.
//
// Minimums, maximums and physics are read only by a full synchronisation,
// and the link serves its four read queues in turn, so the synchronisation
// ends with the reply to its last such read before the console opened.

#include "benchreport.h"
#include "coresimprocess.h"
#include "panelprocess.h"
#include "processmetrics.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <QCoreApplication>
#include <QThread>
#include <QVector>

namespace {

// The link starts its next exchange this long after the last one ended.
constexpr double cadenceMs = 15.0;
constexpr int paramsPerFrame = 35;
constexpr qint64 giveUpUs = 120000000;

struct Exchange
{
    qint64 requestUs;
    qint64 closeUs;
    int code;
};

struct CpuSample
{
    qint64 atUs;
    double seconds;
};

qint64 monotonicUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool readsLimits(int code)
{
    return code == 7 || code == 8 || code == 15;
}

// The exchanges of the synchronisation: from the first the simulator saw to
// the last that read minimums, maximums or physics before untilUs.
QVector<Exchange> synchronisation(CoreSimProcess &core, qint64 untilUs)
{
    QVector<Exchange> exchanges;
    const QStringList lines = core.command(QStringLiteral("frames"));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3 && fields.at(0).toLongLong() < untilUs)
            exchanges.append({ fields.at(0).toLongLong(), fields.at(1).toLongLong(), fields.at(2).toInt() });
    }
    while (!exchanges.isEmpty() && !readsLimits(exchanges.last().code))
        exchanges.removeLast();
    return exchanges;
}

double medianMs(QVector<qint64> us)
{
    if (us.isEmpty())
        return 0.0;
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    return us.at(us.size() / 2) / 1000.0;
}

// The panel's CPU time at the last sample taken at or before atUs.
double cpuBefore(const QVector<CpuSample> &samples, qint64 atUs)
{
    double seconds = samples.first().seconds;
    for (const CpuSample &sample : samples) {
        if (sample.atUs > atUs)
            break;
        seconds = sample.seconds;
    }
    return seconds;
}

// The panel's CPU time at the first sample taken at or after atUs.
double cpuAfter(const QVector<CpuSample> &samples, qint64 atUs)
{
    for (const CpuSample &sample : samples) {
        if (sample.atUs >= atUs)
            return sample.seconds;
    }
    return samples.last().seconds;
}

void printFigures(const QVector<Exchange> &sync, const QVector<CpuSample> &cpu, qint64 startUs, qint64 openUs,
                  int parameters)
{
    QVector<qint64> intervals;
    QVector<qint64> exchangeTimes;
    int parameterReads = 0;
    int eventReads = 0;
    for (int i = 0; i < sync.size(); ++i) {
        exchangeTimes.append(sync.at(i).closeUs - sync.at(i).requestUs);
        if (i > 0)
            intervals.append(sync.at(i).requestUs - sync.at(i - 1).requestUs);
        const int code = sync.at(i).code;
        parameterReads += code == 2 || readsLimits(code);
        eventReads += code == 6;
    }
    const int frames = sync.size();
    const double wallS = (sync.last().closeUs - sync.first().requestUs) / 1e6;
    const double exchangeMs = medianMs(exchangeTimes);
    const double cadenceS = frames * (cadenceMs + exchangeMs) / 1000.0;
    const double cpuS = cpuAfter(cpu, sync.last().closeUs) - cpuBefore(cpu, sync.first().requestUs);
    const int framesPerKind = (parameters + paramsPerFrame - 1) / paramsPerFrame;

    printLine("panel start to its first request:",
              QString::asprintf("%.2f s", (sync.first().requestUs - startUs) / 1e6));
    std::printf("synchronisation, first request to last reply:\n");
    printLine("  wall time:", QString::asprintf("%.2f s", wallS));
    printLine("  frames x (15 ms cadence + median exchange):", QString::asprintf("%.2f s", cadenceS));
    printLine("  wall time / that:", QString::asprintf("%.2f", wallS / cadenceS));
    printLine("  frames answered:", QString::number(frames));
    printLine("    parameter reads:",
              QString::asprintf("%d (at least 4 x %d for %d parameters)", parameterReads, framesPerKind,
                                parameters));
    printLine("    event reads:", QString::number(eventReads));
    printLine("    status, announcements and writes:", QString::number(frames - parameterReads - eventReads));
    printLine("  median time between frames:", QString::asprintf("%.2f ms", medianMs(intervals)));
    printLine("  median exchange, request to closing transfer:", QString::asprintf("%.3f ms", exchangeMs));
    printLine("  CPU time of the panel process:",
              QString::asprintf("%.2f s (%.0f%% of the wall time)", cpuS, 100.0 * cpuS / wallS));
    printLine("last reply to console open (main window built):",
              QString::asprintf("%.2f s", (openUs - sync.last().closeUs) / 1e6));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf(
        "first synchronisation of zcu_gui with the controller simulator (SCADA map 1), load average %s\n",
        qPrintable(loadAverage()));

    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    core.quietInfo();
    // As scripts/run: the SCADA map is built while the synchronisation runs.
    if (!core.start() || !core.ok(QStringLiteral("set 578 1"))) {
        std::fprintf(stderr, "cannot start the controller simulator\n");
        return 1;
    }
    const int parameters = core.command(QStringLiteral("dump")).last().section(' ', 1).toInt();

    PanelProcess panel(QStringLiteral(ZCU_GUI_EXECUTABLE), core.socketPath());
    if (!panel.start(PanelProcess::Output::Discarded)) {
        std::fprintf(stderr, "cannot start the panel\n");
        return 1;
    }
    const qint64 startUs = monotonicUs();
    const ProcessMetrics metrics(panel.pid());
    QVector<CpuSample> cpu;
    qint64 openUs = 0;
    while (openUs == 0) {
        cpu.append({ monotonicUs(), metrics.cpuSeconds() });
        if (panel.consoleOpen()) {
            openUs = monotonicUs();
        } else if (monotonicUs() - startUs > giveUpUs || panel.process().state() != QProcess::Running) {
            std::fprintf(stderr, "the panel did not end its synchronisation\n");
            return 1;
        } else {
            QThread::msleep(5);
        }
    }

    const QVector<Exchange> sync = synchronisation(core, openUs);
    if (sync.isEmpty()) {
        std::fprintf(stderr, "the simulator saw no synchronisation\n");
        return 1;
    }
    printFigures(sync, cpu, startUs, openUs, parameters);
    return panel.stop() == 0 ? 0 : 1;
}
