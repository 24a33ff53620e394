#pragma once

#include <cstring>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLocalSocket>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

// Runs the controller-core simulator for a test or a benchmark and talks to
// its control socket.
class CoreSimProcess
{
public:
    explicit CoreSimProcess(const QString &executable)
        : m_executable(executable)
    { }

    ~CoreSimProcess() { stop(); }

    QString socketPath() const { return m_dir.filePath(QStringLiteral("core.sock")); }
    QString controlPath() const { return m_dir.filePath(QStringLiteral("control.sock")); }
    QProcess &process() { return m_process; }

    // Keeps the simulator's informational lines out of a benchmark's
    // figures; its warnings still show. Called before start().
    void quietInfo()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.info=false"));
        m_process.setProcessEnvironment(environment);
    }

    bool start(const QStringList &extraArguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(m_executable,
                        QStringList { QStringLiteral("--socket"), socketPath(), QStringLiteral("--control"),
                                      controlPath() }
                            + extraArguments);
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (QFile::exists(socketPath()) && connectControl())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

    // Ends the simulator as a controller that loses its power does, with
    // nothing closed or said. A start() afterwards comes up on the same
    // socket paths, as the controller comes back at the same device.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Sends one control line; returns the reply lines up to and including
    // the final "OK..." or "ERR..." line.
    QStringList command(const QString &line)
    {
        QStringList reply;
        m_control.write(line.toUtf8() + '\n');
        m_control.flush();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            while (m_control.canReadLine()) {
                const QString text = QString::fromUtf8(m_control.readLine()).trimmed();
                reply << text;
                if (text.startsWith(QLatin1String("OK")) || text.startsWith(QLatin1String("ERR")))
                    return reply;
            }
            if (!m_control.waitForReadyRead(1000) && m_control.state() != QLocalSocket::ConnectedState)
                break;
        }
        reply << QStringLiteral("ERR no reply");
        return reply;
    }

    bool ok(const QString &line) { return command(line).last().startsWith(QLatin1String("OK")); }

    // One parameter as the controller holds it: the words of its value,
    // minimum and maximum, and its physic code.
    struct Entry
    {
        quint32 word;
        quint32 min;
        quint32 max;
        int physic;
    };

    // Every parameter of the controller, from the "dump" control line.
    QHash<quint16, Entry> dump()
    {
        QHash<quint16, Entry> table;
        for (const QString &line : command(QStringLiteral("dump"))) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.size() != 5 || fields.at(0) == QLatin1String("OK"))
                continue;
            table.insert(quint16(fields.at(0).toUInt()),
                         Entry { fields.at(1).toUInt(nullptr, 16), fields.at(2).toUInt(nullptr, 16),
                                 fields.at(3).toUInt(nullptr, 16), fields.at(4).toInt() });
        }
        return table;
    }

    // One counter of the "stats" line, such as "writes"; 0 when absent.
    quint64 statistic(const QString &name)
    {
        const QStringList fields = command(QStringLiteral("stats")).last().split(QLatin1Char(' '));
        for (const QString &field : fields) {
            if (field.startsWith(name + QLatin1Char('=')))
                return field.mid(name.size() + 1).toULongLong();
        }
        return 0;
    }

    // The value of a parameter as the controller holds it, its word taken
    // as a float.
    float value(quint16 id)
    {
        const QString word
            = command(QStringLiteral("get %1").arg(id)).last().split(QLatin1Char(' ')).value(2);
        const quint32 bits = word.toUInt(nullptr, 16);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    bool connectControl()
    {
        m_control.abort();
        m_control.connectToServer(controlPath());
        return m_control.waitForConnected(500);
    }

    QString m_executable;
    QTemporaryDir m_dir;
    QProcess m_process;
    QLocalSocket m_control;
};
