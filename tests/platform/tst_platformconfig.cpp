/*
 * Checks that PlatformConfig takes every setting from the process environment handed to its
 * constructor: an empty environment gives the built-in defaults, ZCU_ variables move each path and
 * port, the system-command mode depends on whether the SPI device is a simulator socket, and
 * unusable port values fall back to their defaults with a warning.
 */
#include "platformconfig.h"

#include <QtTest>

class TstPlatformConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void environmentMovesEverything();
    void systemCommandMode_data();
    void systemCommandMode();
    void badPortsFallBack();
};

void TstPlatformConfig::defaults()
{
    // An empty environment, not the real one, so the defaults hold wherever the test runs.
    const PlatformConfig config { QProcessEnvironment() };
    QCOMPARE(config.spiDevice(), QStringLiteral("/dev/spidev0.0"));
    QVERIFY(!config.isSpiSimulator());
    QCOMPARE(config.spiSimulatorSocket(), QString());
    QCOMPARE(config.sysfsPath("/sys/class/leds/hl-key/brightness"),
             QStringLiteral("/sys/class/leds/hl-key/brightness"));
    QCOMPARE(config.systemCommandMode(), PlatformConfig::SystemCommandMode::Exec);
    QCOMPARE(config.modbusPort(), quint16(502));
    QCOMPARE(config.servicePort(), quint16(5321));
    QCOMPARE(config.commandPort(), quint16(4321));
    QCOMPARE(config.ntpPort(), quint16(123));
    QCOMPARE(config.externalPath(), QStringLiteral("/extp"));
}

void TstPlatformConfig::environmentMovesEverything()
{
    QProcessEnvironment environment;
    // A "unix:" prefix turns the SPI device into a simulator, and the socket is the path after the
    // prefix.
    environment.insert("ZCU_SPI_DEVICE", "unix:/tmp/zcu-core.sock");
    // The root is put in front of the whole sysfs path: "/tmp/sysfs/" with "/sys/class/..." gives
    // "/tmp/sysfs/sys/class/..." with one slash.
    environment.insert("ZCU_SYSFS_ROOT", "/tmp/sysfs/");
    environment.insert("ZCU_MODBUS_PORT", "15020");
    environment.insert("ZCU_SERVICE_PORT", "15321");
    environment.insert("ZCU_COMMAND_PORT", "14321");
    environment.insert("ZCU_NTP_PORT", "10123");
    environment.insert("ZCU_EXTERNAL_PATH", "/tmp/extp");
    const PlatformConfig config(environment);

    QVERIFY(config.isSpiSimulator());
    QCOMPARE(config.spiSimulatorSocket(), QStringLiteral("/tmp/zcu-core.sock"));
    QCOMPARE(config.sysfsPath("/sys/class/gpio/gpio3/value"),
             QStringLiteral("/tmp/sysfs/sys/class/gpio/gpio3/value"));
    QCOMPARE(config.modbusPort(), quint16(15020));
    QCOMPARE(config.servicePort(), quint16(15321));
    QCOMPARE(config.commandPort(), quint16(14321));
    QCOMPARE(config.ntpPort(), quint16(10123));
    QCOMPARE(config.externalPath(), QStringLiteral("/tmp/extp"));
}

void TstPlatformConfig::systemCommandMode_data()
{
    QTest::addColumn<QString>("spiDevice");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("executes");

    // The panel runs commands by default and the simulator only logs them; an explicit mode
    // overrides either, and an unknown value warns and, on the simulator, still only logs.
    QTest::newRow("panel default") << ""
                                   << "" << true;
    QTest::newRow("simulator default") << "unix:/tmp/s"
                                       << "" << false;
    QTest::newRow("simulator forced exec") << "unix:/tmp/s"
                                           << "exec" << true;
    QTest::newRow("panel forced log") << ""
                                      << "log" << false;
    QTest::newRow("unknown mode on simulator") << "unix:/tmp/s"
                                               << "yes" << false;
}

void TstPlatformConfig::systemCommandMode()
{
    QFETCH(QString, spiDevice);
    QFETCH(QString, mode);
    QFETCH(bool, executes);

    QProcessEnvironment environment;
    if (!spiDevice.isEmpty())
        environment.insert("ZCU_SPI_DEVICE", spiDevice);
    if (!mode.isEmpty())
        environment.insert("ZCU_SYSTEM_COMMANDS", mode);
    if (mode == "yes")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZCU_SYSTEM_COMMANDS must be exec or log"));
    const PlatformConfig config(environment);
    QCOMPARE(config.systemCommandMode() == PlatformConfig::SystemCommandMode::Exec, executes);
}

void TstPlatformConfig::badPortsFallBack()
{
    QProcessEnvironment environment;
    // 70000 exceeds the port range, "abc" is not a number and 0 is refused; each warning must name
    // the variable and the default used instead.
    environment.insert("ZCU_MODBUS_PORT", "70000");
    environment.insert("ZCU_SERVICE_PORT", "abc");
    environment.insert("ZCU_COMMAND_PORT", "0");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZCU_MODBUS_PORT.*502"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZCU_SERVICE_PORT.*5321"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ZCU_COMMAND_PORT.*4321"));
    const PlatformConfig config(environment);
    QCOMPARE(config.modbusPort(), quint16(502));
    QCOMPARE(config.servicePort(), quint16(5321));
    QCOMPARE(config.commandPort(), quint16(4321));
}

QTEST_GUILESS_MAIN(TstPlatformConfig)
#include "tst_platformconfig.moc"
