#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The USB drive the operator plugs into the station, played by a folder on
// this machine: while the folder exists the drive is plugged in, and the
// log copy writes the archives into it.
class UsbDrive
{
public:
    struct File
    {
        QString name;
        QByteArray data;
    };

    void setFolder(const QString &folder) { m_folder = folder; }
    const QString &folder() const { return m_folder; }

    // Writes every file into the folder, each one whole or not at all.
    // False, with the reason, when no drive is plugged in or a file cannot
    // be written.
    bool save(const QVector<File> &files, QString *error) const;

private:
    QString m_folder;
};
