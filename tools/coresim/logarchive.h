#pragma once

#include <QByteArray>

// The controller's archives as the log commands serve them: a plain log and
// its compressed form (a zlib stream as qCompress writes it). The content is
// generated, the same in every run, so that a reader can check what it got.
class LogArchive
{
public:
    LogArchive();

    const QByteArray &plain() const { return m_plain; }
    const QByteArray &compressed() const { return m_compressed; }

    // Up to `count` bytes of `archive` from `offset`, never more than `cap`;
    // empty from the end of the archive on.
    static QByteArray slice(const QByteArray &archive, quint32 offset, quint32 count, int cap);

private:
    QByteArray m_plain;
    QByteArray m_compressed;
};
