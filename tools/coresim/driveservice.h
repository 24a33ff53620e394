#pragma once

#include "drivelink.h"

#include <QObject>
#include <QTimer>

class ParameterTable;

// The controller's side of the drive's service commands: the update of the
// drive's software, with its progress in kilobytes (724 of 725) and its
// end (2154 reads 2, the panel answers 0); applying the drive port's
// settings, clearing the link counters, restoring the drive's set-points
// to their factory values and resetting the drive's proxy. Each command
// reads back its value while the drive works, then 0. The link itself is
// counted here too.
class DriveService : public QObject
{
    Q_OBJECT
public:
    enum Command : quint16
    {
        UpdateSoftware = 2154,
        ApplyPortSettings = 761,
        ResetLinkCounters = 913,
        RestoreFactory = 772,
        ResetProxy = 10538,
    };
    // The values of 2154: an update runs, or has finished.
    static constexpr int updateRunning = 1;
    static constexpr int updateFinished = 2;
    // The value of 10538 that resets the proxy.
    static constexpr int proxyReset = 2;

    // How long a command reads back its value, and the image the update
    // sends in steps of one tick.
    static constexpr int commandMs = 1000;
    static constexpr int updateKilobytes = 384;
    static constexpr int updateStepKilobytes = 32;
    static constexpr int updateStepMs = 250;

    explicit DriveService(ParameterTable &parameters, QObject *parent = nullptr);

    static bool isCommand(quint16 id);
    // The values of command id that the controller takes (value n as bit
    // n), or 0 for no command of the drive's.
    static quint32 acceptedValues(quint16 id);

    // Acts on a command just written with value.
    void actOn(quint16 id, qint64 value);
    // Polls the drive over its link.
    void tick() { m_link.tick(); }

private:
    void startUpdate();
    void stepUpdate();
    void restoreFactory();
    // Sets id back to 0 after commandMs, unless it has changed meanwhile.
    void finishLater(quint16 id);

    ParameterTable &m_parameters;
    DriveLink m_link;
    QTimer m_updateTimer;
};
