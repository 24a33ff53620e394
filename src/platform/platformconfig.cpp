/*
 * Reads the process environment once into fixed settings: paths are taken as given, each port
 * variable is validated with a fallback to its default, and the system-command mode defaults to
 * Log when the SPI device names the simulator. Access secrets are read key by key from an INI file
 * beside the executable on each call, and any key that is missing or malformed keeps its built-in
 * value.
 */
#include "platformconfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>

namespace {
// An SPI device value that begins with this names the simulator socket whose path follows it.
const QString simulatorPrefix = QStringLiteral("unix:");

// A four-digit value of the [access] group, or the built-in one. The
// warning names the key only: the value is a secret.
quint16 readSecret(const QSettings &settings, const char *key, quint16 builtIn)
{
    const QString name = QStringLiteral("access/%1").arg(QLatin1String(key));
    if (!settings.contains(name))
        return builtIn;
    bool ok = false;
    // The value is read as text, so any stored form goes through the same check; non-numeric text
    // leaves ok false.
    const uint value = settings.value(name).toString().toUInt(&ok);
    if (!ok || value > 9999) {
        qWarning() << "zcu_gui.ini: [access]" << key
                   << "is not a number of up to four digits, using the built-in value";
        return builtIn;
    }
    return static_cast<quint16>(value);
}
} // namespace

PlatformConfig::PlatformConfig(const QProcessEnvironment &environment)
    : m_spiDevice(environment.value(QStringLiteral("ZCU_SPI_DEVICE"), QStringLiteral("/dev/spidev0.0")))
    , m_sysfsRoot(environment.value(QStringLiteral("ZCU_SYSFS_ROOT"), QStringLiteral("/")))
    , m_modbusPort(readPort(environment, QStringLiteral("ZCU_MODBUS_PORT"), 502))
    , m_servicePort(readPort(environment, QStringLiteral("ZCU_SERVICE_PORT"), 5321))
    , m_commandPort(readPort(environment, QStringLiteral("ZCU_COMMAND_PORT"), 4321))
    , m_ntpPort(readPort(environment, QStringLiteral("ZCU_NTP_PORT"), 123))
    , m_externalPath(environment.value(QStringLiteral("ZCU_EXTERNAL_PATH"), QStringLiteral("/extp")))
{
    // System commands run only on the panel itself: a machine that talks to
    // the simulator must never be re-addressed or powered off by a demo.
    const QString mode = environment.value(QStringLiteral("ZCU_SYSTEM_COMMANDS"));
    if (mode == QLatin1String("exec")) {
        m_systemCommandMode = SystemCommandMode::Exec;
    } else if (mode == QLatin1String("log")) {
        m_systemCommandMode = SystemCommandMode::Log;
    } else {
        if (!mode.isEmpty())
            qWarning() << "ZCU_SYSTEM_COMMANDS must be exec or log, ignoring" << mode;
        // Unset or rejected: the simulator socket means Log, so a demo never runs real commands,
        // while a real device means Exec.
        m_systemCommandMode = isSpiSimulator() ? SystemCommandMode::Log : SystemCommandMode::Exec;
    }
}

const PlatformConfig &PlatformConfig::instance()
{
    // Built on the first call from the system environment; C++ initializes this static only once,
    // even with concurrent callers.
    static const PlatformConfig config(QProcessEnvironment::systemEnvironment());
    return config;
}

bool PlatformConfig::isSpiSimulator() const
{
    return m_spiDevice.startsWith(simulatorPrefix);
}

QString PlatformConfig::spiSimulatorSocket() const
{
    return isSpiSimulator() ? m_spiDevice.mid(simulatorPrefix.size()) : QString();
}

QString PlatformConfig::sysfsPath(const QString &absolutePath) const
{
    // Joins and normalizes: root "/" with "/sys/class/x" gives "///sys/class/x", which is cleaned
    // to "/sys/class/x"; root "/tmp/fake" gives "/tmp/fake/sys/class/x".
    return QDir::cleanPath(m_sysfsRoot + QLatin1Char('/') + absolutePath);
}

quint16 PlatformConfig::readPort(const QProcessEnvironment &environment, const QString &name,
                                 quint16 fallback)
{
    if (!environment.contains(name))
        return fallback;
    bool ok = false;
    const uint port = environment.value(name).toUInt(&ok);
    // Zero, values above 65535 and non-numeric text all fall back, so the result is either 1 to
    // 65535 or the given fallback.
    if (!ok || port == 0 || port > 65535) {
        qWarning() << name << "is not a port number, using" << fallback;
        return fallback;
    }
    return static_cast<quint16>(port);
}

PlatformConfig::AccessSecrets PlatformConfig::accessSecrets() const
{
    return readAccessSecrets(QCoreApplication::applicationDirPath() + QStringLiteral("/zcu_gui.ini"));
}

PlatformConfig::AccessSecrets PlatformConfig::readAccessSecrets(const QString &iniPath)
{
    // A missing file yields empty settings, so every key keeps its built-in value.
    const QSettings settings(iniPath, QSettings::IniFormat);
    return { readSecret(settings, "factoryPassword2", 4682), readSecret(settings, "factoryPassword3", 7315),
             readSecret(settings, "resetCodeConstant", 2947) };
}
