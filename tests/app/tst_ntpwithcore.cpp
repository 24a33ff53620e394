/*
 * Checks that zcu_gui corrects the simulator's clock from chronyd. It writes a private chrony
 * config into a temporary directory, starts chronyd, and skips the test if chronyd cannot start.
 * It then starts the simulator and a copied zcu_gui, pointing the panel at both through
 * environment variables. After the panel's first synchronisation, the test sets the simulator's
 * clock an hour behind, switches network time on, and waits until the clock is within a second of
 * real time.
 */
#include "coresimprocess.h"

#include <QtTest>

// The real zcu_gui corrects the simulated controller's clock from a real
// NTP server (chrony on loopback, never touching this machine's clock).
class TstNtpWithCore : public QObject
{
    Q_OBJECT

private slots:
    void lateControllerClockIsCorrected();

private:
    static quint32 wordOf(const QStringList &reply)
    {
        // Takes the third space-separated field of the last reply line as hex; a missing field
        // gives 0.
        return reply.last().split(QLatin1Char(' ')).value(2).toUInt(nullptr, 16);
    }
};

void TstNtpWithCore::lateControllerClockIsCorrected()
{
    // A per-process port from 40000 to 49999, for example pid 12345 gives 42345; the panel also
    // takes the next two ports.
    const int port = 40000 + int(QCoreApplication::applicationPid() % 10000);
    QTemporaryDir dir;
    QFile config(dir.filePath("chrony.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("port %1\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\ncmdport 0\n"
                       "pidfile %2/chronyd.pid\ndriftfile %2/drift\n")
            .arg(port)
            .arg(dir.path())
            .toUtf8());
    config.close();
    QProcess chronyd;
    chronyd.setProcessChannelMode(QProcess::ForwardedChannels);
    // -x keeps chronyd off this machine's clock and -d keeps it in the foreground.
    chronyd.start("/usr/sbin/chronyd", { "-f", config.fileName(), "-x", "-d", "-u", "root" });
    if (!chronyd.waitForStarted(5000))
        QSKIP("chronyd is not installed");

    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(core.start());
    QVERIFY(QFile::copy(ZCU_GUI_EXECUTABLE, dir.filePath("zcu_gui")));
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZCU_SPI_DEVICE", "unix:" + core.socketPath());
    environment.insert("ZCU_NTP_PORT", QString::number(port));
    environment.insert("ZCU_SERVICE_PORT", QString::number(port + 1));
    environment.insert("ZCU_COMMAND_PORT", QString::number(port + 2));
    panel.setProcessEnvironment(environment);
    panel.start(dir.filePath("zcu_gui"), QStringList());
    QVERIFY(panel.waitForStarted());
    // Parameter 541 turns nonzero once the panel has finished its first synchronisation, so the
    // clock is changed only after that.
    QTRY_VERIFY_WITH_TIMEOUT(wordOf(core.command("get 541")) != 0, 60000);

    // The controller's clock is an hour late; network time is switched on.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(core.ok(QStringLiteral("setu 562 %1").arg(now - 3600)));
    QVERIFY(core.ok("set 1367 0"));
    for (const char *line :
         { "set 1355 127", "set 1356 0", "set 1357 0", "set 1358 1", "set 1354 2", "set 1353 1" })
        QVERIFY(core.ok(line));

    // Allows one second of difference, since the seconds may tick between the two readings.
    QTRY_VERIFY_WITH_TIMEOUT(
        qAbs(qint64(wordOf(core.command("get 562"))) - QDateTime::currentSecsSinceEpoch()) <= 1, 30000);
    panel.terminate();
    QVERIFY(panel.waitForFinished(20000));
    chronyd.terminate();
    chronyd.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TstNtpWithCore)
#include "tst_ntpwithcore.moc"
