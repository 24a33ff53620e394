#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the panel finds its hardware, its ports and its external media.
// On the panel every value is the built-in default; the environment moves
// them so that the application runs against the controller simulator and
// tests run side by side without root. This is the only reader of the
// environment.
class PlatformConfig
{
public:
    enum class SystemCommandMode
    {
        Exec,
        Log
    };

    // The station-specific values of the password reset: the passwords of
    // levels 2 and 3 that a reset writes and the constant of the reset code.
    // They are secrets of the installation: never logged, never printed.
    struct AccessSecrets
    {
        quint16 factoryPassword2;
        quint16 factoryPassword3;
        quint16 resetCodeConstant;
    };

    explicit PlatformConfig(const QProcessEnvironment &environment);

    // The configuration of this process, read once from its environment.
    static const PlatformConfig &instance();

    QString spiDevice() const { return m_spiDevice; }
    bool isSpiSimulator() const;
    // Socket path of the simulator when the SPI device is "unix:PATH".
    QString spiSimulatorSocket() const;

    QString sysfsRoot() const { return m_sysfsRoot; }
    // An absolute sysfs path ("/sys/class/...") below the configured root.
    QString sysfsPath(const QString &absolutePath) const;

    SystemCommandMode systemCommandMode() const { return m_systemCommandMode; }
    quint16 modbusPort() const { return m_modbusPort; }
    quint16 servicePort() const { return m_servicePort; }
    quint16 commandPort() const { return m_commandPort; }
    quint16 ntpPort() const { return m_ntpPort; }
    QString externalPath() const { return m_externalPath; }

    // The secrets from the [access] group of "zcu_gui.ini" beside the
    // executable; each missing or malformed key keeps the built-in value.
    AccessSecrets accessSecrets() const;
    static AccessSecrets readAccessSecrets(const QString &iniPath);

private:
    static quint16 readPort(const QProcessEnvironment &environment, const QString &name, quint16 fallback);

    QString m_spiDevice;
    QString m_sysfsRoot;
    SystemCommandMode m_systemCommandMode;
    quint16 m_modbusPort;
    quint16 m_servicePort;
    quint16 m_commandPort;
    quint16 m_ntpPort;
    QString m_externalPath;
};
