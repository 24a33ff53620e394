// How long a stop takes to reach the controller while SCADA masters flood
// the panel with writes: the real zcu_gui against the controller simulator
// on the station maker's map, four libmodbus masters writing the frequency
// set-point register with function 16, each in a thread of its own, and the
// motor running. Each repetition starts the motor from the simulator, waits
// until the panel shows it running, sends one stop and times it until the
// simulator's station state leaves starting / running. The ways of sending
// it take turns: the stop coil of map 1, the keypad's Stop key pressed
// through the panel's GPIO value files, and the console's "set 592 2" (the
// key's write without the keypad scan). Prints min / median / max for each
// and what the masters' writes got meanwhile.
// Usage: bench_stoplatency [stops per way, default 10]

#include "benchreport.h"
#include "coresimprocess.h"
#include "libmodbusmaster.h"
#include "panelprocess.h"
#include "writeflood.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTcpSocket>
#include <QVector>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Register 11 of map 1: parameter 10002 in steps of 0.1 Hz; the masters
// sweep a working range, 30..50 Hz.
constexpr int setPointRegister = 11;
constexpr int lowestSetPoint = 300;
constexpr int highestSetPoint = 500;
constexpr int masters = 4;
// A master's flood runs in spans so that it can be told to end; it
// reconnects at the start of each.
constexpr int floodSpanMs = 5000;

constexpr int stopCoil = 65;
constexpr quint16 stationState = 13;
constexpr quint16 lastStopReason = 535;
constexpr quint16 stopCommand = 592;
// The simulator's station states and stop reasons.
constexpr float stateStopped = 0.0f;
constexpr float stateBraking = 1.0f;
constexpr float reasonOperator = 1.0f;
constexpr float reasonRemoteStop = 28.0f;

constexpr int pollIntervalUs = 1000;
constexpr int stopLimitMs = 10000;
constexpr int brakingLimitMs = 30000;
constexpr int panelSeesStartLimitMs = 10000;
// Time for the panel's own reads and writes after a start to pass, so that
// the stop meets the flood alone.
constexpr int settleMs = 500;

// The GPIO lines of the keypad matrix: the four rows the scanner drives
// low in turn, then the five columns it reads. The Stop key joins row line
// 135 to column line 128.
const int matrixLines[] = { 135, 136, 137, 129, 134, 133, 132, 128, 138 };
constexpr int stopRowLine = 135;
constexpr int stopColumnLine = 128;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One variable of a running process's environment; empty when absent.
QString environmentOf(qint64 pid, const QByteArray &name)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> entries = file.readAll().split('\0');
    for (const QByteArray &entry : entries) {
        if (entry.startsWith(name + '='))
            return QString::fromLocal8Bit(entry.mid(name.size() + 1));
    }
    return QString();
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const Clock::time_point start = Clock::now();
    while (!condition()) {
        if (msBetween(start, Clock::now()) > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The masters, each writing in a thread of its own until finish().
class Flood
{
public:
    explicit Flood(quint16 port)
        : m_tallies(masters)
    {
        for (WriteFlood::Tally &tally : m_tallies) {
            m_threads.emplace_back([this, port, &tally] {
                WriteFlood flood(port, setPointRegister, lowestSetPoint, highestSetPoint);
                while (!m_done)
                    add(flood.run(floodSpanMs), &tally);
            });
        }
    }

    ~Flood() { finish(); }

    // Ends the masters and tells what their writes got.
    WriteFlood::Tally finish()
    {
        m_done = true;
        for (std::thread &thread : m_threads)
            thread.join();
        m_threads.clear();
        WriteFlood::Tally total;
        for (const WriteFlood::Tally &tally : m_tallies)
            add(tally, &total);
        return total;
    }

private:
    static void add(const WriteFlood::Tally &from, WriteFlood::Tally *to)
    {
        to->acknowledged += from.acknowledged;
        to->busy += from.busy;
        for (auto it = from.others.cbegin(); it != from.others.cend(); ++it)
            to->others[it.key()] += it.value();
    }

    // Sized before the threads start: each writes its own.
    std::vector<WriteFlood::Tally> m_tallies;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_done { false };
};

// The panel's command console.
class Console
{
public:
    bool open(quint16 port)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(5000))
            return false;
        // The greeting ends with the help of "get".
        for (QByteArray line = readLine(); !line.isEmpty(); line = readLine()) {
            if (line.startsWith("[I] Use get"))
                return true;
        }
        return false;
    }

    void send(const QByteArray &line)
    {
        m_socket.write(line + '\n');
        m_socket.flush();
    }

    // The next reply line; empty when none came within 5 s.
    QByteArray readLine()
    {
        const Clock::time_point start = Clock::now();
        while (!m_socket.canReadLine() && msBetween(start, Clock::now()) < 5000)
            m_socket.waitForReadyRead(100);
        return m_socket.readLine().trimmed();
    }

    // The panel's image of a parameter ("El 13 is 2").
    float value(quint16 id)
    {
        send("get " + QByteArray::number(id));
        return readLine().split(' ').value(3).toFloat();
    }

private:
    QTcpSocket m_socket;
};

// The keypad's Stop key of the panel in the other process, through the
// GPIO value files under its sysfs root. While the key is down its column's
// value file is a link to its row's, so the column reads low exactly while
// the scanner drives that row, as the matrix wires it. Each change is a
// rename over the value file, so the scanner never finds it missing.
class StopKey
{
public:
    explicit StopKey(const QString &sysfsRoot)
        : m_root(sysfsRoot)
    { }

    // Exports every line of the matrix, all high: no row driven, no key down.
    bool install() const
    {
        for (int line : matrixLines) {
            QFile file(valuePath(line));
            if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly)
                || file.write("1") != 1)
                return false;
        }
        return true;
    }

    bool press() const
    {
        const QString next = valuePath(stopColumnLine) + QStringLiteral(".next");
        QFile::remove(next);
        return QFile::link(valuePath(stopRowLine), next) && replaceColumn(next);
    }

    bool release() const
    {
        const QString next = valuePath(stopColumnLine) + QStringLiteral(".next");
        QFile file(next);
        if (!file.open(QIODevice::WriteOnly) || file.write("1") != 1)
            return false;
        file.close();
        return replaceColumn(next);
    }

    // The mean time between two drives of the Stop key's row over two
    // seconds: how long the scanner takes for a pass over the rows.
    double scanPassMs() const
    {
        QVector<Clock::time_point> drives;
        bool driven = false;
        const Clock::time_point start = Clock::now();
        while (msBetween(start, Clock::now()) < 2000) {
            QFile file(valuePath(stopRowLine));
            const bool low = file.open(QIODevice::ReadOnly) && file.read(1) == "0";
            if (low && !driven)
                drives.append(Clock::now());
            driven = low;
            usleep(pollIntervalUs);
        }
        return drives.size() < 2 ? 0.0 : msBetween(drives.first(), drives.last()) / (drives.size() - 1);
    }

private:
    QString valuePath(int line) const
    {
        return QDir(m_root).filePath(QStringLiteral("sys/class/gpio/gpio%1/value").arg(line));
    }

    bool replaceColumn(const QString &next) const
    {
        return ::rename(QFile::encodeName(next).constData(),
                        QFile::encodeName(valuePath(stopColumnLine)).constData())
            == 0;
    }

    QString m_root;
};

// The stop coil written by a master of its own in a thread of its own: the
// panel's answer may come after the stop is on its way, so it is awaited
// beside the polling of the simulator.
class ModbusStop
{
public:
    explicit ModbusStop(quint16 port)
        : m_port(port)
    { }

    Clock::time_point send()
    {
        std::promise<Clock::time_point> sent;
        std::future<Clock::time_point> sentAt = sent.get_future();
        m_answer = std::async(std::launch::async, [this, sent = std::move(sent)]() mutable {
            LibModbusMaster master(m_port);
            const int on = 1;
            sent.set_value(Clock::now());
            const int rc = modbus_write_bit(master.ctx, stopCoil, on);
            return Answer { LibModbusMaster::outcome(rc, &on, 0), Clock::now() };
        });
        m_sentAt = sentAt.get();
        return m_sentAt;
    }

    void collect()
    {
        const Answer answer = m_answer.get();
        if (answer.outcome == QLatin1String("rc 1"))
            m_acknowledgedMs.append(msBetween(m_sentAt, answer.at));
        else
            ++m_refusals[answer.outcome];
    }

    const QVector<double> &acknowledgedMs() const { return m_acknowledgedMs; }
    const QMap<QString, int> &refusals() const { return m_refusals; }

private:
    struct Answer
    {
        QString outcome;
        Clock::time_point at;
    };

    quint16 m_port;
    std::future<Answer> m_answer;
    Clock::time_point m_sentAt;
    QVector<double> m_acknowledgedMs;
    QMap<QString, int> m_refusals;
};

// One way of sending a stop and what it measured.
struct Way
{
    QString name;
    // The stop reason the simulator records for it.
    float reason;
    // Sends the stop and tells when.
    std::function<Clock::time_point()> send;
    // Ends what sending began, once the stop arrived or was given up.
    std::function<void()> done;
    QVector<double> latenciesMs {};
    int missed = 0;
    int otherReason = 0;
};

struct Figures
{
    double min;
    double median;
    double max;
};

Figures figures(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    const double median
        = values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
    return { values.first(), median, values.last() };
}

QString figuresText(const QVector<double> &values)
{
    if (values.isEmpty())
        return QStringLiteral("no figures");
    const Figures f = figures(values);
    return QString::asprintf("%8.1f %8.1f %8.1f ms", f.min, f.median, f.max);
}

// Starts the motor from the simulator once it has come to rest, and waits
// until the panel shows it running: the keypad's Stop acts only then.
bool startMotor(CoreSimProcess &core, Console &console)
{
    if (!waitFor([&] { return core.value(stationState) == stateStopped; }, brakingLimitMs)
        || !core.ok(QStringLiteral("start"))
        || !waitFor([&] { return console.value(stationState) != stateStopped; }, panelSeesStartLimitMs))
        return false;
    QThread::msleep(settleMs);
    return true;
}

// When the simulator's station left starting / running, polled as fast as
// its control socket answers without crowding out the link.
bool waitForStop(CoreSimProcess &core, Clock::time_point sentAt, Clock::time_point *stoppedAt)
{
    while (msBetween(sentAt, Clock::now()) < stopLimitMs) {
        const float state = core.value(stationState);
        *stoppedAt = Clock::now();
        if (state == stateBraking || state == stateStopped)
            return true;
        usleep(pollIntervalUs);
    }
    return false;
}

int measure(CoreSimProcess &core, PanelProcess &panel, int stops)
{
    Console console;
    if (!console.open(panel.commandPort())) {
        std::fprintf(stderr, "cannot open the panel's console\n");
        return 1;
    }
    const StopKey key(environmentOf(panel.pid(), "ZCU_SYSFS_ROOT"));
    if (!key.install()) {
        std::fprintf(stderr, "cannot export the keypad's GPIO lines\n");
        return 1;
    }
    ModbusStop modbus(panel.modbusPort());
    int consoleTaken = 0;
    std::vector<Way> ways {
        { QStringLiteral("Modbus, stop coil %1 (FC05):").arg(stopCoil), reasonRemoteStop,
          [&] { return modbus.send(); }, [&] { modbus.collect(); } },
        { QStringLiteral("keypad, Stop key (F10) through GPIO files:"), reasonOperator,
          [&] {
              const Clock::time_point at = Clock::now();
              key.press();
              return at;
          },
          [&] { key.release(); } },
        { QStringLiteral("console, set %1 2 (the key's write):").arg(stopCommand), reasonOperator,
          [&] {
              const Clock::time_point at = Clock::now();
              console.send("set " + QByteArray::number(stopCommand) + " 2");
              return at;
          },
          [&] { consoleTaken += console.readLine() == "[I] added to queue"; } },
    };

    // The panel's own writes at the end of its synchronisation land first.
    QThread::sleep(1);
    const Clock::time_point floodStart = Clock::now();
    Flood flood(panel.modbusPort());
    const double scanPassMs = key.scanPassMs();
    // Taking turns, so that whatever drifts during the run weighs on every
    // way alike.
    for (int repetition = 0; repetition < stops; ++repetition) {
        for (Way &way : ways) {
            if (!startMotor(core, console)) {
                std::fprintf(stderr, "the motor did not start, or the panel did not show it\n");
                return 1;
            }
            const Clock::time_point sentAt = way.send();
            Clock::time_point stoppedAt;
            const bool stopped = waitForStop(core, sentAt, &stoppedAt);
            way.done();
            if (!stopped) {
                ++way.missed;
                core.ok(QStringLiteral("stop"));
            } else if (core.value(lastStopReason) != way.reason) {
                ++way.otherReason;
            } else {
                way.latenciesMs.append(msBetween(sentAt, stoppedAt));
            }
        }
    }
    const WriteFlood::Tally tally = flood.finish();
    const double seconds = msBetween(floodStart, Clock::now()) / 1000.0;

    std::printf("from sending the stop to the simulator's station braking (polled every %.1f ms):\n",
                pollIntervalUs / 1000.0);
    printLine(QString(), QStringLiteral("     min   median      max"));
    for (const Way &way : ways) {
        printLine(QStringLiteral("  ") + way.name, figuresText(way.latenciesMs));
        if (way.missed > 0 || way.otherReason > 0)
            printLine(QString(),
                      QStringLiteral("%1 not within %2 s, %3 stopped for another reason")
                          .arg(way.missed)
                          .arg(stopLimitMs / 1000)
                          .arg(way.otherReason));
    }
    printLine(QStringLiteral("  Modbus stop, time to the panel's answer:"),
              figuresText(modbus.acknowledgedMs()));
    printLine(QStringLiteral("the keypad scanner's pass over its four rows:"),
              QString::asprintf("%.1f ms (a pressed key waits up to that for its row)", scanPassMs));
    printLine(QStringLiteral("Modbus stops acknowledged:"),
              QStringLiteral("%1 of %2, refused or lost: %3")
                  .arg(modbus.acknowledgedMs().size())
                  .arg(stops)
                  .arg(countsText(modbus.refusals())));
    printLine(QStringLiteral("console stops added to the queue:"),
              QStringLiteral("%1 of %2").arg(consoleTaken).arg(stops));
    std::printf("the masters' writes meanwhile (%.0f s):\n", seconds);
    printLine(QStringLiteral("  acknowledged:"),
              QString::asprintf("%llu (%.0f a second)", static_cast<unsigned long long>(tally.acknowledged),
                                double(tally.acknowledged) / seconds));
    printLine(QStringLiteral("  refused with exception 06 (busy):"),
              QString::asprintf("%llu (%.0f a second)", static_cast<unsigned long long>(tally.busy),
                                double(tally.busy) / seconds));
    printLine(QStringLiteral("  other exceptions and errors:"), countsText(tally.others));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int stops = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    if (stops <= 0) {
        std::fprintf(stderr, "usage: bench_stoplatency [STOPS PER WAY]\n");
        return 2;
    }
    std::printf("stop latency: %d masters flooding FC16 to register %d (%.1f..%.1f Hz), motor running, "
                "%d stops per way, load average %s\n",
                masters, setPointRegister, lowestSetPoint / 10.0, highestSetPoint / 10.0, stops,
                qPrintable(loadAverage()));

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
    if (!WriteFlood(panel.modbusPort(), setPointRegister, lowestSetPoint, highestSetPoint)
             .waitUntilServed(30000)) {
        std::fprintf(stderr, "the panel does not serve map 1\n");
        return 1;
    }
    const int result = measure(core, panel, stops);
    return panel.stop() == 0 ? result : 1;
}
