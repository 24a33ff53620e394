// A SCADA master's full scan of the ScadaVelmora map: every register read
// by one libmodbus master in the largest requests the map allows (runs of
// adjacent registers, at most 125 at a time, never splitting a 32-bit
// value), against the engine serving the shipped store in its own thread as
// in the panel. Prints the time per full scan; asserts nothing.
// Usage: bench_scadamap [scans, default 200]

#include "database.h"
#include "parameters.h"
#include "scada.h"
#include "scadamaps.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <modbus.h>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

namespace {

constexpr int velmoraProtocol = 1;
constexpr int maxRegistersPerRead = 125;

struct Read
{
    int address;
    int count;
};

// The reads that cover every register of the map once.
QVector<Read> scanPlan(const Scada &map)
{
    QVector<Read> plan;
    for (int i = map.firstRegisterRow(); i < map.count(); ++i) {
        const ScadaParameter &row = map.row(i);
        const int size = qMax(1, Scada::sizeDataFromTypeData(row.typeData) / 2);
        if (Scada::sizeDataFromTypeData(row.typeData) == 0)
            continue;
        Read *last = plan.isEmpty() ? nullptr : &plan.last();
        if (last && last->address + last->count == row.address && last->count + size <= maxRegistersPerRead)
            last->count += size;
        else
            plan.append({ row.address, size });
    }
    return plan;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int scans = argc > 1 ? qMax(1, atoi(argv[1])) : 200;

    QTemporaryDir dir;
    Database::initialization(dir.path());
    Parameters parameters;
    Scada *map = createScadaMap(velmoraProtocol, &parameters, nullptr);
    const quint16 port = freePort();
    map->setPort(port);
    QThread thread;
    map->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, map, &Scada::process);
    QObject::connect(&thread, &QThread::finished, map, &QObject::deleteLater);
    thread.start(QThread::LowPriority);

    modbus_t *master = modbus_new_tcp("127.0.0.1", port);
    for (int attempt = 0; modbus_connect(master) != 0; ++attempt) {
        if (attempt == 200) {
            std::fprintf(stderr, "cannot connect: %s\n", modbus_strerror(errno));
            return 1;
        }
        QThread::msleep(10);
    }
    // The engine has built its table before it listens.
    const QVector<Read> plan = scanPlan(*map);
    int registers = 0;
    for (const Read &read : plan)
        registers += read.count;

    uint16_t values[maxRegistersPerRead];
    int failures = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int scan = 0; scan < scans; ++scan)
        for (const Read &read : plan)
            failures += modbus_read_registers(master, read.address, read.count, values) != read.count;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    modbus_close(master);
    modbus_free(master);

    std::printf("ScadaVelmora full scan: %d registers in %d requests\n", registers, int(plan.size()));
    std::printf("  %d scans: %.3f ms per scan, %.1f us per request, %d failed requests\n", scans,
                1000.0 * seconds / scans, 1e6 * seconds / (double(scans) * plan.size()), failures);

    thread.quit();
    thread.wait();
    return failures == 0 ? 0 : 1;
}
