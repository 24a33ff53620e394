#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

// Runs the real zcu_gui for a test or a benchmark against a controller
// simulator, as scripts/run does but with nothing shared: its own copy of
// the executable (the panel writes its database beside it), free ports,
// and private sysfs, external-media and runtime folders.
class PanelProcess
{
public:
    enum class Output
    {
        Forwarded,
        Discarded,
        // Both channels into a file that log() reads.
        Logged
    };

    PanelProcess(const QString &executable, const QString &spiSocket)
        : m_executable(executable)
        , m_spiSocket(spiSocket)
    { }

    ~PanelProcess() { stop(); }

    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }
    quint16 modbusPort() const { return m_ports[0]; }
    quint16 servicePort() const { return m_ports[1]; }
    quint16 commandPort() const { return m_ports[2]; }

    bool start(Output output = Output::Forwarded)
    {
        const QString executable = m_dir.filePath(QStringLiteral("zcu_gui"));
        if (!QFile::copy(m_executable, executable) || !pickFreePorts())
            return false;
        // The panel's font, as beside the built executable.
        QFile::link(QFileInfo(m_executable).dir().filePath(QStringLiteral("fonts")),
                    m_dir.filePath(QStringLiteral("fonts")));
        m_process.setProcessEnvironment(environment());
        if (output == Output::Forwarded) {
            m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        } else if (output == Output::Logged) {
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            m_process.setStandardOutputFile(logPath());
        } else {
            m_process.setStandardOutputFile(QProcess::nullDevice());
            m_process.setStandardErrorFile(QProcess::nullDevice());
        }
        m_process.start(executable, QStringList());
        return m_process.waitForStarted(10000);
    }

    // Ends the panel as the station does (SIGTERM) and gives its exit code,
    // -1 when it had to be killed or crashed.
    int stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        m_process.terminate();
        if (m_process.waitForFinished(20000))
            return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        m_process.kill();
        m_process.waitForFinished(5000);
        return -1;
    }

    // What the panel has written so far, with Output::Logged.
    QByteArray log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The command console opens when the first synchronisation has ended.
    bool consoleOpen() const
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), commandPort());
        return socket.waitForConnected(1000);
    }

    // Polls the console; false when the panel ended or timeoutMs passed
    // first.
    bool waitUntilSynchronised(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
            if (consoleOpen())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

private:
    // Ports the system hands out are free at that moment; all three are held
    // together so that they differ.
    bool pickFreePorts()
    {
        QTcpServer servers[3];
        for (int i = 0; i < 3; ++i) {
            if (!servers[i].listen(QHostAddress::Any, 0))
                return false;
            m_ports[i] = servers[i].serverPort();
        }
        return true;
    }

    QProcessEnvironment environment() const
    {
        const QString runtime = folder(QStringLiteral("runtime"));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("ZCU_SYSTEM_COMMANDS"), QStringLiteral("log"));
        environment.insert(QStringLiteral("ZCU_SPI_DEVICE"), QStringLiteral("unix:") + m_spiSocket);
        environment.insert(QStringLiteral("ZCU_SYSFS_ROOT"), folder(QStringLiteral("sysfs")));
        environment.insert(QStringLiteral("ZCU_EXTERNAL_PATH"), folder(QStringLiteral("extp")));
        environment.insert(QStringLiteral("ZCU_MODBUS_PORT"), QString::number(modbusPort()));
        environment.insert(QStringLiteral("ZCU_SERVICE_PORT"), QString::number(servicePort()));
        environment.insert(QStringLiteral("ZCU_COMMAND_PORT"), QString::number(commandPort()));
        return environment;
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("panel.log")); }

    QString folder(const QString &name) const
    {
        QDir(m_dir.path()).mkpath(name);
        return m_dir.filePath(name);
    }

    QString m_executable;
    QString m_spiSocket;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_ports[3] = {};
};
