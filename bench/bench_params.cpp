// Start-up cost of the parameter store: copying and opening the shipped
// database, loading every definition, and the memory the store holds.

#include "database.h"
#include "parameters.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <vector>

namespace {

// Reads the "VmRSS:" line of /proc/self/status, e.g. "VmRSS:   5120 kB", where the text after the
// tag trims and splits to 5120; gives -1 if the file won't open or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Takes its own copy to sort; for the 21 runs here it picks index 10, and for an even count the
// upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QTemporaryDir dir;
    const int runs = 21;
    std::vector<double> openMs, loadMs;
    long storeKiB = 0;
    int count = 0;

    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        Database::initialization(dir.path());
        openMs.push_back(timer.nsecsElapsed() / 1e6);

        // Growth is kept from run 0 only: later runs may reuse pages freed by the earlier delete,
        // so their growth could understate the store.
        const long before = residentKiB();
        timer.restart();
        auto *params = new Parameters;
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
        if (run == 0)
            storeKiB = residentKiB() - before;
        count = params->count();
        delete params;

        // Closing and removing the default connection lets the next run's initialization start
        // without an open connection of that name.
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    std::printf("parameters loaded:              %d\n", count);
    std::printf("copy + open database (median):  %.3f ms\n", median(openMs));
    std::printf("load all definitions (median):  %.3f ms over %d runs\n", median(loadMs), runs);
    std::printf("resident memory of the store:   %ld KiB (growth while loading, first run)\n", storeKiB);
    std::printf("resident memory of the process: %ld KiB\n", residentKiB());
    return 0;
}
