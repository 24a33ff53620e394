// The cost of live values on a screen: a form of 40 display rows whose
// parameters the simulated controller changes every 100 ms, over the real
// link into the store. Prints the process's CPU use and the repaints of
// the value labels per second; asserts nothing.
// Usage: bench_rows [seconds, default 10]

#include "baseform.h"
#include "coresimprocess.h"
#include "database.h"
#include "guicontext.h"
#include "parameters.h"
#include "simulatorport.h"
#include "spidriver.h"
#include "spithread.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocalSocket>
#include <thread>

namespace {

constexpr int rowCount = 40;
constexpr int changeIntervalMs = 100;

double cpuSeconds()
{
    struct timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The measurements of the station that a state screen shows.
QList<quint16> measurementIds(const Parameters &params)
{
    QList<quint16> ids;
    for (quint16 id : params.ids())
        if (id >= 2 && params.getParameter(id)->operation == 1 && params.getParameter(id)->physic != 1
            && ids.size() < rowCount)
            ids.append(id);
    std::sort(ids.begin(), ids.end());
    return ids.mid(0, rowCount);
}

class RowsForm : public BaseForm
{
public:
    using BaseForm::createForm;

    explicit RowsForm(const QList<quint16> &ids)
        : m_ids(ids)
    { }
    void createForm() override
    {
        for (quint16 id : m_ids)
            addStatusNum(id);
    }
    void returnBackForm() override { }

private:
    QList<quint16> m_ids;
};

// Counts the paint events of the labels it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;

    CoreSimProcess simulator(QStringLiteral(ZCU_CORE_SIM));
    if (!simulator.start()) {
        std::fprintf(stderr, "cannot start the controller simulator\n");
        return 1;
    }
    QTemporaryDir dir;
    Database::initialization(dir.path());
    Parameters params;
    GuiContext::setParameters(&params);
    SpiThread thread;
    auto *driver = new SpiDriver(&thread, false, std::make_unique<SimulatorPort>(simulator.socketPath()));
    driver->moveToThread(&thread);
    driver->connectParameters(&params);
    QObject::connect(&params, &Parameters::signalSyncEnd, &app, &QCoreApplication::quit);
    thread.start(QThread::LowPriority);
    app.exec();

    const QList<quint16> ids = measurementIds(params);
    RowsForm form(ids);
    form.resize(640, 480);
    form.createForm(-1);
    form.show();
    PaintCounter counter;
    for (QLabel *label : form.findChildren<QLabel *>(QStringLiteral("valueLabel_")))
        label->installEventFilter(&counter);

    // The controller side: every 100 ms a new value for every row.
    std::atomic<bool> running { true };
    std::atomic<int> changes { 0 };
    std::thread changer([&] {
        QLocalSocket control;
        control.connectToServer(simulator.controlPath());
        if (!control.waitForConnected(2000))
            return;
        for (int step = 1; running; ++step) {
            for (quint16 id : ids) {
                control.write(QStringLiteral("set %1 %2\n").arg(id).arg(step % 50 + id % 7).toUtf8());
                control.waitForBytesWritten(1000);
                while (control.waitForReadyRead(1000) && !control.readAll().contains('\n')) { }
                ++changes;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(changeIntervalMs));
        }
    });

    QTimer::singleShot(1000, &app, [&] {
        counter.paints = 0;
        changes = 0;
        const double cpuStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, [&, cpuStart, wall] {
            const double elapsed = wall.elapsed() / 1000.0;
            std::printf("rows on the form:               %d\n", int(ids.size()));
            std::printf("values changed per second:      %.1f (%.1f per row; one round every %d ms + the "
                        "control round trips)\n",
                        changes / elapsed, changes / elapsed / ids.size(), changeIntervalMs);
            // Only the rows in the view are painted; the others are folded
            // and refreshed the same way but cost no painting.
            int inView = 0;
            for (QLabel *label : form.findChildren<QLabel *>(QStringLiteral("valueLabel_")))
                inView += label->visibleRegion().isEmpty() ? 0 : 1;
            std::printf("value label repaints per second: %.1f (%.2f per row in view, %d rows in view)\n",
                        counter.paints / elapsed, counter.paints / elapsed / qMax(1, inView), inView);
            std::printf("panel CPU use:                  %.1f %% of one core (link thread included)\n",
                        100.0 * (cpuSeconds() - cpuStart) / elapsed);
            app.quit();
        });
    });
    app.exec();
    running = false;
    changer.join();
    thread.exit(0);
    while (!thread.wait(10))
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return 0;
}
