#pragma once

#include <cstdio>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// How the benchmarks print: the machine's load beside the figures, which
// say little on a busy machine, a label and its figure a line, and counts
// by kind.

inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 2)
                                          : QString();
}

inline void printLine(const QString &label, const QString &value)
{
    std::printf("%-52s %s\n", qPrintable(label), qPrintable(value));
}

// "kind: count, ..." in the order of the kinds; "none" when there are none.
template<typename Count> QString countsText(const QMap<QString, Count> &counts)
{
    QStringList kinds;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        kinds << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
    return kinds.isEmpty() ? QStringLiteral("none") : kinds.join(QStringLiteral(", "));
}
