/*
 * Plays a USB drive with a folder on this machine: each operation first checks the folder exists,
 * then reads or writes files named relative to it, reporting failures as text through error.
 */
#include "usbdrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool UsbDrive::isPlugged(QString *error) const
{
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
        return true;
    *error = m_folder.isEmpty() ? QStringLiteral("no USB folder given")
                                : QStringLiteral("no USB drive at %1").arg(m_folder);
    return false;
}

bool UsbDrive::hasFile(const QString &name) const
{
    QString error;
    // The reason is discarded; only whether the file is there matters.
    return isPlugged(&error) && QFileInfo(QDir(m_folder).filePath(name)).isFile();
}

bool UsbDrive::save(const QVector<File> &files, QString *error) const
{
    if (!isPlugged(error))
        return false;
    const QDir folder(m_folder);
    // Files are written in order; a failure stops the loop and leaves earlier files written.
    for (const File &file : files) {
        // A drive pulled out halfway leaves no truncated archive behind.
        QSaveFile out(folder.filePath(file.name));
        // A short write or a failed commit both fail; an uncommitted QSaveFile leaves the target
        // as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size() || !out.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
            return false;
        }
    }
    return true;
}

bool UsbDrive::load(const QString &name, QByteArray *data, QString *error) const
{
    if (!isPlugged(error))
        return false;
    QFile in(QDir(m_folder).filePath(name));
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString());
        return false;
    }
    // Whatever else lies on the drive under that name is not read whole.
    if (in.size() > maxLoadSize) {
        *error = QStringLiteral("%1 is larger than %2 bytes").arg(in.fileName()).arg(maxLoadSize);
        return false;
    }
    *data = in.readAll();
    return true;
}
