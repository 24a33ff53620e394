/*
 * Starts the built panel executable as a child process, linked to the controller simulator through
 * a unix socket. System commands are only logged, and the ports are derived from this process's
 * pid. Once parameter 541 reads nonzero, the simulator is told to present a 10000-byte image at
 * the chosen placement. The test then checks that the panel wrote it to zcu_gui_tmp, logged the
 * updater command and left 0 in parameter 763.
 */
#include "coresimprocess.h"

#include <QtTest>

// The real zcu_gui reads a new image out of the real controller simulator.
class TstUpdateWithCore : public QObject
{
    Q_OBJECT

private slots:
    void imageTravelsFromTheControllerToTheFile_data();
    void imageTravelsFromTheControllerToTheFile();

private:
    // Returns the third space-separated field of the reply's last line, or an empty string when it
    // has fewer fields.
    static QString wordOf(const QStringList &reply) { return reply.last().split(QLatin1Char(' ')).value(2); }
};

void TstUpdateWithCore::imageTravelsFromTheControllerToTheFile_data()
{
    QTest::addColumn<QString>("placement");
    QTest::newRow("header at 0xD00000") << "high";
    QTest::newRow("header at 0x800100") << "low";
}

void TstUpdateWithCore::imageTravelsFromTheControllerToTheFile()
{
    QFETCH(QString, placement);
    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(core.start());

    QTemporaryDir dir;
    QVERIFY(QFile::copy(ZCU_GUI_EXECUTABLE, dir.filePath("zcu_gui")));
    QVERIFY(QFile::copy(ZCU_UPDATER, dir.filePath("zcu_updater_new")));
    QByteArray image(10000, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 31 + i / 97);
    QFile imageFile(dir.filePath("image.bin"));
    QVERIFY(imageFile.open(QIODevice::WriteOnly));
    imageFile.write(image);
    imageFile.close();

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZCU_SPI_DEVICE", "unix:" + core.socketPath());
    environment.insert("ZCU_SYSTEM_COMMANDS", "log");
    // The pid picks ports from 30000 to 39999, with the command port one above. This keeps
    // concurrent runs with different pids off each other's ports.
    const int port = 30000 + int(QCoreApplication::applicationPid() % 10000);
    environment.insert("ZCU_SERVICE_PORT", QString::number(port));
    environment.insert("ZCU_COMMAND_PORT", QString::number(port + 1));
    panel.setProcessEnvironment(environment);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    panel.start(dir.filePath("zcu_gui"), QStringList());
    QVERIFY(panel.waitForStarted());
    // The image command is sent only after 541 leaves zero, with up to 60 s allowed for startup.
    QTRY_VERIFY_WITH_TIMEOUT(wordOf(core.command("get 541")) != QLatin1String("00000000"), 60000);

    QVERIFY(core.ok(QStringLiteral("image %1 %2").arg(imageFile.fileName(), placement)));
    QByteArray log;
    // Each retry appends the newly read output, so the whole log is kept for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += panel.readAll()).contains("SystemCommand: not run here: ./zcu_updater_new"), 30000);
    QVERIFY(log.contains("Update finish"));
    QFile written(dir.filePath("zcu_gui_tmp"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), image);
    QCOMPARE(wordOf(core.command("get 763")), QStringLiteral("00000000"));
    QVERIFY(QFileInfo(dir.filePath("zcu_updater_new")).isExecutable());

    panel.terminate();
    QVERIFY(panel.waitForFinished(20000));
}

QTEST_GUILESS_MAIN(TstUpdateWithCore)
#include "tst_updatewithcore.moc"
