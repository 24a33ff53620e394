#include "usbdrive.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool UsbDrive::save(const QVector<File> &files, QString *error) const
{
    if (m_folder.isEmpty() || !QFileInfo(m_folder).isDir()) {
        *error = m_folder.isEmpty() ? QStringLiteral("no USB folder given")
                                    : QStringLiteral("no USB drive at %1").arg(m_folder);
        return false;
    }
    const QDir folder(m_folder);
    for (const File &file : files) {
        // A drive pulled out halfway leaves no truncated archive behind.
        QSaveFile out(folder.filePath(file.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size() || !out.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
            return false;
        }
    }
    return true;
}
