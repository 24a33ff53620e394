#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

// The operating-system commands the panel runs: network address and
// gateway, clock, power-off, reboot and the updater. Programs are started
// detached with an argument list, never through a shell. Off the panel (the
// SPI link goes to a simulator, or the configuration says "log") the exact
// command line is logged instead, so that no test or demo re-addresses,
// re-clocks or powers off the machine it runs on.
class SystemCommand
{
public:
    enum class Mode
    {
        Exec,
        Log
    };

    explicit SystemCommand(Mode mode);
    // The mode of this process's platform configuration.
    SystemCommand();

    Mode mode() const { return m_mode; }

    // True when the program was started (or, in log mode, logged).
    bool run(const QString &program, const QStringList &arguments) const;

    bool setAddress(const QHostAddress &address, const QHostAddress &netmask) const;
    bool setDefaultGateway(const QHostAddress &gateway) const;
    bool setDateTime(const QString &text) const;
    bool powerOff() const;
    bool reboot() const;

    // The command line as it is logged.
    static QString commandLine(const QString &program, const QStringList &arguments);
    // The prefix length of a contiguous netmask, or -1.
    static int prefixLength(const QHostAddress &netmask);

    static const QString networkInterface;

private:
    static bool hasProgram(const QString &path);

    Mode m_mode;
};
