#include "coresimprocess.h"

#include <QtTest>

// The real zcu_gui against the real controller simulator.
class TstPanelWithCore : public QObject
{
    Q_OBJECT

private slots:
    void powerOffRequestEndsThePanelInOrder();

private:
    static QString wordOf(const QStringList &reply) { return reply.last().split(QLatin1Char(' ')).value(2); }
};

void TstPanelWithCore::powerOffRequestEndsThePanelInOrder()
{
    CoreSimProcess core(QStringLiteral(ZCU_CORE_SIM));
    QVERIFY(core.start());

    QTemporaryDir dir;
    const QString executable = dir.filePath("zcu_gui");
    QVERIFY(QFile::copy(ZCU_GUI_EXECUTABLE, executable));
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZCU_SPI_DEVICE", "unix:" + core.socketPath());
    environment.remove("ZCU_SYSTEM_COMMANDS"); // the simulator link alone keeps commands from running
    panel.setProcessEnvironment(environment);
    panel.start(executable, QStringList());
    QVERIFY(panel.waitForStarted());

    // The panel writes its software version when its first synchronisation ends.
    QTRY_VERIFY_WITH_TIMEOUT(wordOf(core.command("get 541")) != QLatin1String("00000000"), 60000);
    QVERIFY(core.ok("set 694 1"));

    QVERIFY(panel.waitForFinished(20000));
    const QByteArray log = panel.readAllStandardError();
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(panel.exitCode(), 0);
    const int powerOff = log.indexOf("SystemCommand: not run here: /sbin/poweroff");
    QVERIFY2(powerOff >= 0, log.constData());
    QVERIFY(log.indexOf("Power Off...") < powerOff);
    QVERIFY(powerOff < log.indexOf("*** Quit application! ***"));
    // The request was acknowledged with a 0 before the panel acted on it.
    QCOMPARE(wordOf(core.command("get 694")), QStringLiteral("00000000"));
}

QTEST_GUILESS_MAIN(TstPanelWithCore)
#include "tst_panelwithcore.moc"
