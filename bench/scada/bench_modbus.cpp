// Modbus TCP throughput on loopback, the real thing on both sides: the panel
// (zcu_gui against the controller simulator, serving the station maker's
// register map) and a reference slave built from libmodbus's own server
// functions, each a process of its own, under the same libmodbus masters
// (one thread and connection each, one request at a time). Rounds alternate
// between the two sides, so that a change in the machine's load falls on
// both. For each case it prints the requests per second of each side, panel
// ÷ libmodbus over the rounds (min / median / max) and the ratio of the CPU
// time the serving process spends per request (utime + stime over the
// round, median). Exception answers are counted apart: a full write queue
// of the controller link answers "busy" (06), which is no failure here.
// Prints figures; asserts nothing.
//
// Usage: bench_modbus [--rounds N] [--seconds S]
//        bench_modbus --reference-slave PORT    (the reference slave alone)

#include "benchreport.h"
#include "coresimprocess.h"
#include "libmodbusmaster.h"
#include "panelprocess.h"
#include "processmetrics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <modbus.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <sys/select.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The station maker's map: its set-point of the output frequency (0.1 Hz),
// written with the simulator's default so that no write is a change the
// controller records as an event.
constexpr int frequencySetPoint = 11;
constexpr uint16_t frequencySetPointValue = 500;
// Only the station maker's map has its log-state register.
constexpr int velmoraLogState = 4096;

// libmodbus's server on a mapping of registers, serving every connection
// from one select() loop as its own examples do. Runs until killed.
int runReferenceSlave(quint16 port)
{
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", port);
    modbus_mapping_t *mapping = modbus_mapping_new(0, 0, 1000, 0);
    const int listener = modbus_tcp_listen(ctx, 16);
    if (listener < 0) {
        std::fprintf(stderr, "reference slave: cannot listen on port %d: %s\n", port, modbus_strerror(errno));
        return 1;
    }
    std::vector<int> masters;
    uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    for (;;) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener, &ready);
        int highest = listener;
        for (int fd : masters) {
            FD_SET(fd, &ready);
            highest = std::max(highest, fd);
        }
        if (select(highest + 1, &ready, nullptr, nullptr, nullptr) <= 0)
            continue;
        if (FD_ISSET(listener, &ready)) {
            const int fd = accept(listener, nullptr, nullptr);
            if (fd >= 0)
                masters.push_back(fd);
        }
        for (auto it = masters.begin(); it != masters.end();) {
            if (!FD_ISSET(*it, &ready)) {
                ++it;
                continue;
            }
            modbus_set_socket(ctx, *it);
            const int length = modbus_receive(ctx, query);
            if (length > 0)
                modbus_reply(ctx, query, length, mapping);
            if (length < 0) {
                close(*it);
                it = masters.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Free at the moment it is asked for.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Polls until a libmodbus master gets an answer to probe(), or timeoutMs.
template<typename Probe> bool waitForAnswer(quint16 port, int timeoutMs, Probe probe)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        LibModbusMaster master(port);
        if (master.connected && probe(master.ctx))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The panel against a started controller simulator that reports the
// station maker's map, once its first synchronisation has ended and the
// map serves.
class Panel
{
public:
    Panel()
        : m_core(QStringLiteral(ZCU_CORE_SIM))
        , m_process(QStringLiteral(ZCU_GUI_EXECUTABLE), m_core.socketPath())
    { }

    bool start()
    {
        return m_core.start() && m_core.ok(QStringLiteral("set 578 1"))
            && m_process.start(PanelProcess::Output::Discarded) && m_process.waitUntilSynchronised(120000)
            && waitForAnswer(port(), 10000, [](modbus_t *ctx) {
                   uint16_t state;
                   return modbus_read_registers(ctx, velmoraLogState, 1, &state) == 1;
               });
    }

    quint16 port() const { return m_process.modbusPort(); }
    qint64 pid() const { return m_process.pid(); }

private:
    CoreSimProcess m_core;
    PanelProcess m_process;
};

class ReferenceSlave
{
public:
    ~ReferenceSlave()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool start(quint16 port)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        { QStringLiteral("--reference-slave"), QString::number(port) });
        return m_process.waitForStarted(5000) && waitForAnswer(port, 10000, [](modbus_t *ctx) {
                   uint16_t value;
                   return modbus_read_registers(ctx, 0, 1, &value) == 1;
               });
    }

    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

struct Case
{
    const char *name;
    int function;
    int address;
    int count;
};

const Case cases[] = {
    { "FC3 read 125 holding registers from 0", 3, 0, 125 },
    { "FC3 read 10 holding registers from 0", 3, 0, 10 },
    { "FC16 write 1 register (11, frequency set-point)", 16, frequencySetPoint, 1 },
};

// Exception codes up to 11 (gateway target failed to respond).
constexpr size_t exceptionCodes = 12;

// What masters saw: answers, among them exception answers by code, and
// requests without an answer (timeouts, broken connections, malformed
// answers).
struct Tally
{
    qint64 answers = 0;
    std::array<qint64, exceptionCodes> exceptions {};
    qint64 failures = 0;

    void add(const Tally &other)
    {
        answers += other.answers;
        failures += other.failures;
        for (size_t code = 0; code < exceptionCodes; ++code)
            exceptions[code] += other.exceptions[code];
    }
};

// What one side did in one round.
struct Round
{
    Tally tally;
    double requestsPerSecond = 0;
    double cpuPerRequestUs = 0;
};

int exceptionCode(int error)
{
    return error >= EMBXILFUN && error <= EMBXGTAR ? error - MODBUS_ENOBASE : 0;
}

// One master: connects, warms up, then sends one request after the other
// from go to stop, counting only what is answered before stop.
void runMaster(quint16 port, const Case &what, const std::atomic<bool> &go, const std::atomic<bool> &stop,
               std::atomic<int> &ready, Tally &tally)
{
    LibModbusMaster master(port);
    uint16_t registers[MODBUS_MAX_READ_REGISTERS] = {};
    registers[0] = frequencySetPointValue;
    auto request = [&] {
        return what.function == 3 ? modbus_read_registers(master.ctx, what.address, what.count, registers)
                                  : modbus_write_registers(master.ctx, what.address, what.count, registers);
    };
    for (int i = 0; i < 20 && master.connected; ++i)
        request();
    ++ready;
    while (!go)
        std::this_thread::yield();
    while (!stop) {
        const int rc = request();
        if (stop)
            break;
        if (rc >= 0) {
            ++tally.answers;
        } else if (const int code = exceptionCode(errno)) {
            ++tally.answers;
            ++tally.exceptions[size_t(code)];
        } else {
            ++tally.failures;
            // Start over on a clean connection.
            modbus_close(master.ctx);
            modbus_connect(master.ctx);
        }
    }
}

Round runRound(quint16 port, qint64 pid, const Case &what, int masters, double seconds)
{
    std::atomic<bool> go { false };
    std::atomic<bool> stop { false };
    std::atomic<int> ready { 0 };
    std::vector<Tally> tallies(static_cast<size_t>(masters));
    std::vector<std::thread> threads;
    for (int m = 0; m < masters; ++m)
        threads.emplace_back(runMaster, port, std::cref(what), std::cref(go), std::cref(stop),
                             std::ref(ready), std::ref(tallies[size_t(m)]));
    while (ready < masters)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const ProcessMetrics server(pid);
    const double cpuBefore = server.cpuSeconds();
    const auto begin = Clock::now();
    go = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    const double cpu = server.cpuSeconds() - cpuBefore;
    for (auto &thread : threads)
        thread.join();

    Round round;
    for (const Tally &tally : tallies)
        round.tally.add(tally);
    round.requestsPerSecond = double(round.tally.answers) / elapsed;
    round.cpuPerRequestUs = round.tally.answers ? cpu * 1e6 / double(round.tally.answers) : 0;
    return round;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// "none", or the exception answers by code (with their share of the
// answers) and the failures of one side over its rounds.
QByteArray trouble(const std::vector<Round> &rounds)
{
    Tally total;
    for (const Round &round : rounds)
        total.add(round.tally);
    QByteArrayList parts;
    for (size_t code = 0; code < exceptionCodes; ++code) {
        if (total.exceptions[code] == 0)
            continue;
        parts << QStringLiteral("%1 exception %2%3 (%4 % of the answers)")
                     .arg(total.exceptions[code])
                     .arg(code)
                     .arg(code == MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY ? QStringLiteral(" busy") : QString())
                     .arg(100.0 * double(total.exceptions[code]) / double(total.answers), 0, 'f', 1)
                     .toUtf8();
    }
    if (total.failures)
        parts << QByteArray::number(total.failures) + " without answer";
    return parts.isEmpty() ? QByteArray("none") : parts.join(", ");
}

void printCase(const Case &what, int masters, const std::vector<Round> &panel,
               const std::vector<Round> &reference)
{
    std::vector<double> panelRate, referenceRate, rateRatio, cpuRatio, panelCpu, referenceCpu;
    for (size_t r = 0; r < panel.size(); ++r) {
        panelRate.push_back(panel[r].requestsPerSecond);
        referenceRate.push_back(reference[r].requestsPerSecond);
        panelCpu.push_back(panel[r].cpuPerRequestUs);
        referenceCpu.push_back(reference[r].cpuPerRequestUs);
        rateRatio.push_back(reference[r].requestsPerSecond > 0
                                ? panel[r].requestsPerSecond / reference[r].requestsPerSecond
                                : 0);
        cpuRatio.push_back(
            reference[r].cpuPerRequestUs > 0 ? panel[r].cpuPerRequestUs / reference[r].cpuPerRequestUs : 0);
    }
    auto rates = [](const std::vector<double> &values) {
        QByteArray text;
        for (double value : values)
            text += QByteArray::number(value, 'f', 0).rightJustified(7);
        return text;
    };
    std::printf("%s, %d master%s\n", what.name, masters, masters == 1 ? "" : "s");
    std::printf("  requests/s  panel     %s   median %6.0f   CPU %6.1f us/request\n",
                rates(panelRate).constData(), median(panelRate), median(panelCpu));
    std::printf("  requests/s  libmodbus %s   median %6.0f   CPU %6.1f us/request\n",
                rates(referenceRate).constData(), median(referenceRate), median(referenceCpu));
    std::printf("  panel / libmodbus: requests/s min %.2f / median %.2f / max %.2f, CPU per request %.2f\n",
                *std::min_element(rateRatio.begin(), rateRatio.end()), median(rateRatio),
                *std::max_element(rateRatio.begin(), rateRatio.end()), median(cpuRatio));
    std::printf("  exceptions and failures: panel %s; libmodbus %s\n", trouble(panel).constData(),
                trouble(reference).constData());
    std::fflush(stdout);
}

int runComparison(int rounds, double seconds)
{
    Panel panel;
    if (!panel.start()) {
        std::fprintf(stderr, "the panel does not serve the station maker's map\n");
        return 1;
    }
    const quint16 referencePort = freePort();
    ReferenceSlave reference;
    if (!reference.start(referencePort)) {
        std::fprintf(stderr, "the reference slave does not answer on port %d\n", referencePort);
        return 1;
    }

    std::printf("Modbus TCP on loopback: zcu_gui (map 1, controller simulator) and a libmodbus slave,\n"
                "%d rounds of %.1f s per case and side, alternating; libmodbus masters, one request at a "
                "time each\n",
                rounds, seconds);
    std::printf("load average at start: %s (%ld CPUs)\n", qPrintable(loadAverage()),
                sysconf(_SC_NPROCESSORS_ONLN));
    const ProcessMetrics panelMetrics(panel.pid());
    const double restBefore = panelMetrics.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::printf("panel at rest: %.1f ms CPU per second (included in its CPU per request)\n\n",
                (panelMetrics.cpuSeconds() - restBefore) * 1000 / 2);
    std::fflush(stdout);

    for (const Case &what : cases) {
        for (int masters : { 1, 8, 16 }) {
            std::vector<Round> panelRounds, referenceRounds;
            for (int r = 0; r < rounds; ++r) {
                panelRounds.push_back(runRound(panel.port(), panel.pid(), what, masters, seconds));
                referenceRounds.push_back(runRound(referencePort, reference.pid(), what, masters, seconds));
            }
            printCase(what, masters, panelRounds, referenceRounds);
        }
    }
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Modbus TCP throughput of the panel next to libmodbus."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds per case (default 5)."),
                                    QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption seconds(QStringLiteral("seconds"),
                                     QStringLiteral("Length of a round of one side (default 3)."),
                                     QStringLiteral("S"), QStringLiteral("3"));
    const QCommandLineOption referenceSlave(QStringLiteral("reference-slave"),
                                            QStringLiteral("Only serve as the libmodbus reference slave."),
                                            QStringLiteral("PORT"));
    parser.addOptions({ rounds, seconds, referenceSlave });
    parser.process(app);

    if (parser.isSet(referenceSlave))
        return runReferenceSlave(quint16(parser.value(referenceSlave).toUInt()));
    return runComparison(std::max(1, parser.value(rounds).toInt()),
                         std::max(0.1, parser.value(seconds).toDouble()));
}
