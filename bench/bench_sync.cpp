// A full synchronisation of the parameter store with the controller
// simulator over the real link driver: frames, wall time and CPU time.

#include "coresimprocess.h"
#include "database.h"
#include "parameters.h"
#include "simulatorport.h"
#include "spidriver.h"
#include "spithread.h"

#include <cstdio>
#include <ctime>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

double cpuSeconds()
{
    struct timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));

    CoreSimProcess simulator(QStringLiteral(ZCU_CORE_SIM));
    if (!simulator.start()) {
        std::fprintf(stderr, "cannot start the controller simulator\n");
        return 1;
    }
    QTemporaryDir dir;
    Database::initialization(dir.path());
    Parameters params;

    SpiThread thread;
    auto *driver = new SpiDriver(&thread, false, std::make_unique<SimulatorPort>(simulator.socketPath()));
    driver->moveToThread(&thread);
    driver->connectParameters(&params);

    QElapsedTimer wall;
    double cpuStart = 0;
    qint64 syncMs = 0;
    double syncCpu = 0;
    QObject::connect(&params, &Parameters::signalSyncBegin, [&] {
        wall.start();
        cpuStart = cpuSeconds();
    });
    QObject::connect(&params, &Parameters::signalSyncEnd, [&] {
        syncMs = wall.elapsed();
        syncCpu = cpuSeconds() - cpuStart;
        app.quit();
    });
    QTimer::singleShot(120000, &app, [&] { app.exit(1); });
    thread.start(QThread::LowPriority);
    const int result = app.exec();

    thread.exit(0);
    while (!thread.wait(10))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (result != 0) {
        std::fprintf(stderr, "synchronisation did not end within 120 s\n");
        return 1;
    }

    const int parameters = params.count();
    const int minimumFrames
        = 4 * ((parameters + SpiDriver::maxParamsPerFrame - 1) / SpiDriver::maxParamsPerFrame);
    std::printf("parameters synchronised:        %d (value, minimum, maximum, physic each)\n", parameters);
    std::printf("frames sent (all kinds):        %llu\n",
                static_cast<unsigned long long>(driver->statistics().total));
    std::printf("data frames needed at least:    %d, %.2f s at the 15 ms cadence\n", minimumFrames,
                minimumFrames * 0.015);
    std::printf("wall time of the sync:          %.2f s\n", syncMs / 1000.0);
    std::printf("CPU time of the panel process:  %.3f s\n", syncCpu);
    return 0;
}
