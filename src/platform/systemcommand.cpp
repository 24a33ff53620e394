/*
 * Runs network, clock and power commands as detached processes, or in Log mode only logs them; the
 * mode comes from PlatformConfig unless one is given. Address and gateway changes use the ifconfig
 * and route tools when they are present and iproute2 otherwise, converting the netmask to a prefix
 * length for it.
 */
#include "systemcommand.h"

#include "platformconfig.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>

const QString SystemCommand::networkInterface = QStringLiteral("eth0");

namespace {

SystemCommand::Mode configuredMode()
{
    return PlatformConfig::instance().systemCommandMode() == PlatformConfig::SystemCommandMode::Exec
        ? SystemCommand::Mode::Exec
        : SystemCommand::Mode::Log;
}

} // namespace

SystemCommand::SystemCommand(Mode mode)
    : m_mode(mode)
{ }

SystemCommand::SystemCommand()
    : SystemCommand(configuredMode())
{ }

// Joined with plain spaces and unquoted, for the log only; the program receives its arguments as a
// list.
QString SystemCommand::commandLine(const QString &program, const QStringList &arguments)
{
    return (QStringList { program } + arguments).join(QLatin1Char(' '));
}

bool SystemCommand::run(const QString &program, const QStringList &arguments) const
{
    const QString line = commandLine(program, arguments);
    if (m_mode == Mode::Log) {
        qInfo().noquote() << "SystemCommand: not run here:" << line;
        // Log mode reports success, so callers behave as if the command had run.
        return true;
    }
    // True means the process started, not that the command succeeded; its exit status is never
    // seen.
    const bool started = QProcess::startDetached(program, arguments);
    if (started)
        qInfo().noquote() << "SystemCommand: started" << line;
    else
        qWarning().noquote() << "SystemCommand: cannot start" << line;
    return started;
}

bool SystemCommand::hasProgram(const QString &path)
{
    return QFileInfo(path).isExecutable();
}

int SystemCommand::prefixLength(const QHostAddress &netmask)
{
    // IPv6 and null addresses have no IPv4 mask and give -1.
    if (netmask.protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    const quint32 bits = netmask.toIPv4Address();
    const quint32 inverted = ~bits;
    // A contiguous mask is ones followed by zeros: its complement plus one
    // is a power of two.
    if ((inverted & (inverted + 1)) != 0)
        return -1;
    int length = 0;
    for (quint32 rest = bits; rest & 0x80000000u; rest <<= 1)
        ++length;
    return length;
}

// The panel's own tools where they exist, iproute2 on a current Linux.
bool SystemCommand::setAddress(const QHostAddress &address, const QHostAddress &netmask) const
{
    // In Log mode the ifconfig form is logged even where the tool is absent.
    if (hasProgram(QStringLiteral("/sbin/ifconfig")) || m_mode == Mode::Log) {
        return run(QStringLiteral("/sbin/ifconfig"),
                   { networkInterface, address.toString(), QStringLiteral("netmask"), netmask.toString() });
    }
    const int prefix = prefixLength(netmask);
    if (prefix < 0) {
        qWarning().noquote() << "SystemCommand: netmask" << netmask.toString()
                             << "is not contiguous, address not set";
        return false;
    }
    // replace sets the address whether or not one is already assigned.
    return run(QStringLiteral("ip"),
               { QStringLiteral("addr"), QStringLiteral("replace"),
                 QStringLiteral("%1/%2").arg(address.toString()).arg(prefix), QStringLiteral("dev"),
                 networkInterface });
}

bool SystemCommand::setDefaultGateway(const QHostAddress &gateway) const
{
    if (hasProgram(QStringLiteral("/sbin/route")) || m_mode == Mode::Log) {
        return run(QStringLiteral("route"),
                   { QStringLiteral("add"), QStringLiteral("default"), QStringLiteral("gw"),
                     gateway.toString(), networkInterface });
    }
    // replace swaps out any existing default route instead of failing.
    return run(QStringLiteral("ip"),
               { QStringLiteral("route"), QStringLiteral("replace"), QStringLiteral("default"),
                 QStringLiteral("via"), gateway.toString(), QStringLiteral("dev"), networkInterface });
}

bool SystemCommand::setDateTime(const QString &text) const
{
    return run(QStringLiteral("date"), { QStringLiteral("-s"), text });
}

bool SystemCommand::powerOff() const
{
    return run(QStringLiteral("/sbin/poweroff"), {});
}

bool SystemCommand::reboot() const
{
    return run(QStringLiteral("/sbin/reboot"), {});
}
