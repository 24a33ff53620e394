#include "logarchive.h"

#include <QDateTime>

namespace {
constexpr int lineCount = 2000;
// 2023-11-14 22:13:20, a fixed start so that the archive never changes.
constexpr qint64 firstRecordTime = 1700000000;
} // namespace

LogArchive::LogArchive()
{
    // One line a minute of what the station logs while it runs: state,
    // output frequency, the three motor currents and the supply voltage.
    for (int line = 0; line < lineCount; ++line) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(firstRecordTime + line * 60, Qt::UTC);
        const int state = (line / 240) % 2 == 0 ? 3 : 0;
        const double frequency = state == 3 ? 45.0 + (line % 17) * 0.25 : 0.0;
        const double current = state == 3 ? 38.0 + (line % 23) * 0.1 : 0.0;
        m_plain += QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8\n")
                       .arg(line + 1, 6, 10, QLatin1Char('0'))
                       .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                       .arg(state)
                       .arg(frequency, 0, 'f', 2)
                       .arg(current, 0, 'f', 1)
                       .arg(current + 0.3, 0, 'f', 1)
                       .arg(current - 0.2, 0, 'f', 1)
                       .arg(380 + line % 7)
                       .toLatin1();
    }
    m_compressed = qCompress(m_plain, 9);
}

QByteArray LogArchive::slice(const QByteArray &archive, quint32 offset, quint32 count, int cap)
{
    if (offset >= static_cast<quint32>(archive.size()))
        return QByteArray();
    const quint32 available = static_cast<quint32>(archive.size()) - offset;
    const quint32 length = qMin(qMin(count, available), static_cast<quint32>(cap));
    return archive.mid(static_cast<int>(offset), static_cast<int>(length));
}
