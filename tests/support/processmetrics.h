#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <unistd.h>

// What the kernel tells about a running process: its CPU time and its
// resident memory, read from /proc. Each read gives -1 once the process is
// gone.
class ProcessMetrics
{
public:
    explicit ProcessMetrics(qint64 pid)
        : m_pid(pid)
    { }

    // User plus system time, at the kernel's clock-tick resolution.
    double cpuSeconds() const
    {
        const QByteArray stat = read("stat");
        // The command name in parentheses may hold blanks; utime and stime
        // are the 12th and 13th fields after it.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }

    qint64 residentKb() const { return statusKb("VmRSS:"); }
    // The most the process has held resident since it started.
    qint64 peakResidentKb() const { return statusKb("VmHWM:"); }

private:
    QByteArray read(const char *name) const
    {
        QFile file(QStringLiteral("/proc/%1/%2").arg(m_pid).arg(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    qint64 statusKb(const QByteArray &key) const
    {
        const QList<QByteArray> lines = read("status").split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith(key))
                return line.mid(key.size()).simplified().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    qint64 m_pid;
};
