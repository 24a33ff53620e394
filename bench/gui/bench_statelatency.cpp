// How fast the main state screen shows a change: the simulated controller
// stores a new output frequency, and the time until the frequency row of
// the panel (the whole application in this process, over the real link)
// shows it is taken, a few hundred times. Prints p50, p95 and the maximum;
// asserts nothing.
// Usage: bench_statelatency [changes, default 300]

#include "baseform.h"
#include "basestatuswidget.h"
#include "coresimprocess.h"
#include "guicontext.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "stackedform.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace {

constexpr quint16 frequencyId = 10001;

QLabel *frequencyLabel(MainWindow *window)
{
    for (BaseStatusWidget *row : window->stackedForm()->currentForm()->findChildren<BaseStatusWidget *>())
        if (row->paramId() == frequencyId && row->isVisible())
            return row->findChild<QLabel *>(QStringLiteral("valueLabel_"));
    return nullptr;
}

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double percentile(const std::vector<double> &sorted, double fraction)
{
    const size_t index = std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())));
    return sorted.at(index);
}

int measure(CoreSimProcess &core, MainApplication &app, int changes)
{
    if (!core.start()) {
        std::fprintf(stderr, "bench_statelatency: the simulator did not start\n");
        return 1;
    }
    app.init();
    if (!waitFor([&app] { return app.mainWindow() && app.mainWindow()->isVisible(); }, 60000)) {
        std::fprintf(stderr, "bench_statelatency: the panel did not come up\n");
        return 1;
    }
    MainWindow *window = app.mainWindow();
    window->showMainParamsForm();
    if (!waitFor([window] { return frequencyLabel(window) != nullptr; }, 10000)) {
        std::fprintf(stderr, "bench_statelatency: no frequency row on the main state screen\n");
        return 1;
    }

    std::vector<double> latencies;
    for (int change = 0; change < changes; ++change) {
        // Values the stopped station never takes by itself.
        const QString text = QString::number(10.0 + change % 400 * 0.1, 'f', 2);
        QElapsedTimer latency;
        latency.start();
        if (!core.ok(QStringLiteral("set %1 %2").arg(frequencyId).arg(text))) {
            std::fprintf(stderr, "bench_statelatency: the simulator refused a value\n");
            return 1;
        }
        if (!waitFor([&] { return frequencyLabel(window)->text() == text; }, 5000)) {
            std::fprintf(stderr, "bench_statelatency: %s never shown\n", qPrintable(text));
            return 1;
        }
        latencies.push_back(double(latency.nsecsElapsed()) / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("bench_statelatency: %d changes, value change in the simulator to the label of the "
                "main state screen: p50 %.0f ms, p95 %.0f ms, max %.0f ms\n",
                changes, percentile(latencies, 0.50), percentile(latencies, 0.95), latencies.back());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZCU_SYSTEM_COMMANDS", "log");
    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    qputenv("ZCU_SPI_DEVICE", ("unix:" + core.socketPath()).toUtf8());
    qputenv("ZCU_SERVICE_PORT", QByteArray::number(45000 + QCoreApplication::applicationPid() % 4000));
    qputenv("ZCU_COMMAND_PORT", QByteArray::number(53000 + QCoreApplication::applicationPid() % 4000));
    MainApplication app(argc, argv);
    // Only the figures and failures: not the panel's own log.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int changes = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    const int result = measure(core, app, changes > 0 ? changes : 300);
    app.quitApplication();
    return result;
}
