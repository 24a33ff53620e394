#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

class CoreSimulator;
class QLocalSocket;
class SpiSlave;

// The simulator's own control interface: a UNIX-domain stream socket that
// takes text lines from any number of clients (tests, demo scripts) and
// answers each with one line, "OK ..." or "ERR <reason>" ("dump" first
// prints one line per parameter, "frames" one per recent exchange). It
// reads and changes the parameter table, records events, injects link
// faults, refuses the writes of chosen parameters, loads software images,
// plugs in the USB drive and tells the link's timing.
class ControlServer : public QObject
{
    Q_OBJECT
public:
    ControlServer(CoreSimulator *core, SpiSlave *slave, QObject *parent = nullptr);

    bool listen(const QString &path, QString *error);
    // Executes one command line and gives the complete answer, one or more
    // lines each ending in a newline.
    QString execute(const QString &line);

signals:
    void quitRequested();

private:
    void acceptConnection();
    void readLines(QLocalSocket *socket);

    QString get(const QStringList &words) const;
    QString dump() const;
    QString set(const QStringList &words);
    QString setLimits(const QStringList &words);
    QString setPhysic(const QStringList &words);
    QString recordEvent(const QStringList &words);
    QString fault(const QStringList &words);
    QString stats() const;
    QString lastWrite() const;
    QString frames() const;
    QString loadImage(const QStringList &words);
    QString saveArchive(const QStringList &words) const;
    QString saveScadaSoftware(const QStringList &words) const;
    QString setUsbFolder(const QStringList &words);
    QString refuseWrites(const QStringList &words);
    QString parameterLine(quint16 id) const;

    CoreSimulator *m_core;
    SpiSlave *m_slave;
    QLocalServer m_server;
};
