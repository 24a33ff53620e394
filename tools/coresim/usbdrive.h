#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The USB drive the operator plugs into the station, played by a folder on
// this machine: while the folder exists the drive is plugged in; the log
// copy writes the archives into it, the set-points go to and come from a
// file in it, and the downhole sensor system looks for its configuration
// files there.
class UsbDrive
{
public:
    struct File
    {
        QString name;
        QByteArray data;
    };

    // The largest file the station reads from the drive.
    static constexpr qint64 maxLoadSize = 1024 * 1024;

    void setFolder(const QString &folder) { m_folder = folder; }
    const QString &folder() const { return m_folder; }

    // Writes every file into the folder, each one whole or not at all.
    // False, with the reason, when no drive is plugged in or a file cannot
    // be written.
    bool save(const QVector<File> &files, QString *error) const;
    // Reads the file `name` from the drive. False, with the reason, when no
    // drive is plugged in or the file is not there or cannot be read.
    bool load(const QString &name, QByteArray *data, QString *error) const;
    // False, with the reason, when no drive is plugged in.
    bool isPlugged(QString *error) const;
    // True when a drive is plugged in and holds a file `name`.
    bool hasFile(const QString &name) const;

private:
    QString m_folder;
};
