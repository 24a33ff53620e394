// Modbus TCP request throughput and latency on loopback, side by side: our
// slave (ScadaServer and the stack in a thread of their own, as in the
// panel) and a reference slave built on libmodbus's own server functions,
// under the same libmodbus masters. Prints figures; asserts nothing.
// Usage: bench_modbus [seconds per run, default 2]

#include "mb.h"
#include "scadaserver.h"
#include "testregisterbank.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <modbus.h>
#include <QCoreApplication>
#include <QThread>
#include <sys/select.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Our slave with a register bank, in the thread that runs it.
class OurSlave : public QThread
{
public:
    quint16 start()
    {
        QThread::start();
        return m_port.get_future().get();
    }

protected:
    void run() override
    {
        TestRegisterBank bank;
        bank.record = false;
        ScadaServer server;
        vMBSetRegisterBank(&bank);
        if (eMBTCPInit(0) != MB_ENOERR || eMBEnable() != MB_ENOERR) {
            m_port.set_value(0);
            return;
        }
        m_port.set_value(server.serverPort());
        exec();
        eMBDisable();
        eMBClose();
        vMBSetRegisterBank(nullptr);
    }

private:
    std::promise<quint16> m_port;
};

// libmodbus's server on a mapping of registers, serving every connection
// from one select() loop as its own examples do.
class LibModbusSlave
{
public:
    quint16 start()
    {
        m_ctx = modbus_new_tcp("127.0.0.1", 0);
        m_mapping = modbus_mapping_new(0, 0, 1000, 1000);
        m_listener = modbus_tcp_listen(m_ctx, 16);
        if (m_listener < 0)
            return 0;
        sockaddr_in address {};
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_thread = std::thread([this] { serve(); });
        return ntohs(address.sin_port);
    }

    ~LibModbusSlave()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            close(m_listener);
        modbus_mapping_free(m_mapping);
        modbus_free(m_ctx);
    }

private:
    void serve()
    {
        std::vector<int> masters;
        uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
        while (!m_stop) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(m_listener, &ready);
            int highest = m_listener;
            for (int fd : masters) {
                FD_SET(fd, &ready);
                highest = std::max(highest, fd);
            }
            timeval wait { 0, 50000 };
            if (select(highest + 1, &ready, nullptr, nullptr, &wait) <= 0)
                continue;
            if (FD_ISSET(m_listener, &ready)) {
                const int fd = accept(m_listener, nullptr, nullptr);
                if (fd >= 0)
                    masters.push_back(fd);
            }
            for (auto it = masters.begin(); it != masters.end();) {
                if (!FD_ISSET(*it, &ready)) {
                    ++it;
                    continue;
                }
                modbus_set_socket(m_ctx, *it);
                const int length = modbus_receive(m_ctx, query);
                if (length > 0)
                    modbus_reply(m_ctx, query, length, m_mapping);
                if (length < 0) {
                    close(*it);
                    it = masters.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (int fd : masters)
            close(fd);
    }

    modbus_t *m_ctx = nullptr;
    modbus_mapping_t *m_mapping = nullptr;
    int m_listener = -1;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

enum class Load
{
    Read125,
    Write120
};

struct Figures
{
    double requestsPerSecond = 0;
    double p50Us = 0;
    double p99Us = 0;
    int errors = 0;
};

// Each master sends one request at a time for `seconds`, after a warm-up.
Figures drive(quint16 port, Load load, int masters, double seconds)
{
    std::atomic<bool> go { false };
    std::atomic<bool> stop { false };
    std::atomic<int> errors { 0 };
    std::vector<std::vector<double>> latencies { size_t(masters) };
    std::vector<std::thread> threads;
    for (int m = 0; m < masters; ++m) {
        threads.emplace_back([&, m] {
            modbus_t *ctx = modbus_new_tcp("127.0.0.1", port);
            modbus_set_response_timeout(ctx, 2, 0);
            if (modbus_connect(ctx) != 0) {
                ++errors;
                modbus_free(ctx);
                return;
            }
            uint16_t registers[125] = {};
            auto request = [&] {
                const int rc = load == Load::Read125 ? modbus_read_registers(ctx, 0, 125, registers)
                                                     : modbus_write_registers(ctx, 0, 120, registers);
                if (rc < 0)
                    ++errors;
            };
            for (int i = 0; i < 200; ++i)
                request();
            while (!go)
                std::this_thread::yield();
            while (!stop) {
                const auto begin = Clock::now();
                request();
                latencies[size_t(m)].push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
            }
            modbus_close(ctx);
            modbus_free(ctx);
        });
    }
    const auto begin = Clock::now();
    go = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto &thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

    std::vector<double> all;
    for (const auto &one : latencies)
        all.insert(all.end(), one.begin(), one.end());
    Figures figures;
    figures.errors = errors;
    if (all.empty())
        return figures;
    std::sort(all.begin(), all.end());
    figures.requestsPerSecond = double(all.size()) / elapsed;
    figures.p50Us = all[all.size() / 2];
    figures.p99Us = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    return figures;
}

void print(const char *slave, const Figures &figures)
{
    std::printf("  %-10s %9.0f req/s   p50 %7.1f us   p99 %7.1f us%s\n", slave, figures.requestsPerSecond,
                figures.p50Us, figures.p99Us, figures.errors ? "   (errors!)" : "");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-fatal}%{message}%{endif}"));
    const double seconds = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 2.0;

    OurSlave ours;
    const quint16 ourPort = ours.start();
    LibModbusSlave reference;
    const quint16 referencePort = reference.start();
    if (ourPort == 0 || referencePort == 0) {
        std::fprintf(stderr, "cannot start the slaves\n");
        return 1;
    }

    std::printf("Modbus TCP on loopback, %.1f s per run, libmodbus masters sending one request at a time\n",
                seconds);
    int failed = 0;
    for (Load load : { Load::Read125, Load::Write120 }) {
        for (int masters : { 1, 8 }) {
            std::printf("%s, %d master%s:\n",
                        load == Load::Read125 ? "read 125 holding registers" : "write 120 registers", masters,
                        masters == 1 ? "" : "s");
            const Figures our = drive(ourPort, load, masters, seconds);
            const Figures theirs = drive(referencePort, load, masters, seconds);
            print("ours", our);
            print("libmodbus", theirs);
            std::printf("  ours/libmodbus: throughput %.2f, p50 latency %.2f, p99 latency %.2f\n",
                        our.requestsPerSecond / theirs.requestsPerSecond, our.p50Us / theirs.p50Us,
                        our.p99Us / theirs.p99Us);
            failed += our.errors + theirs.errors;
        }
    }
    ours.quit();
    ours.wait();
    return failed ? 1 : 0;
}
