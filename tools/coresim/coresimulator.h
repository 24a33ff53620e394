#pragma once

#include "bypass.h"
#include "configurationstore.h"
#include "downholesensors.h"
#include "driveservice.h"
#include "eventmemory.h"
#include "logarchive.h"
#include "modesequencer.h"
#include "outputs.h"
#include "parametertable.h"
#include "protectionfactory.h"
#include "protectionmonitor.h"
#include "softwarememory.h"
#include "stationcounters.h"
#include "usbdrive.h"

#include <functional>
#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

// The controller core behind the SPI link: executes the link commands on its
// parameter table, event memory, archives and software memory, acts on the
// command parameters, runs the station (start, ramps, stop) and its modes,
// trips, restarts and blocks it by its protections, keeps the set-points in
// profiles, copies its archives and set-points to the USB drive, polls the
// downhole sensors and keeps the clock, the run and stop times and the live
// measurements moving.
class CoreSimulator : public QObject
{
    Q_OBJECT
public:
    enum Command : quint8
    {
        Status = 1,
        ReadParams = 2,
        WriteParams = 3,
        UpdateParams = 4,
        NewEvents = 5,
        ReadEvents = 6,
        ReadMin = 7,
        ReadMax = 8,
        ReadSoftware = 9,
        ReadLog = 11,
        ReadLogCompress = 12,
        WriteScadaSw = 13,
        ReadLogCompressRN = 14,
        ReadPhysic = 15,
    };
    // Station states (parameter 13).
    enum State
    {
        Stopped = 0,
        Braking = 1,
        Starting = 2,
        Running = 3,
        Blocked = 6
    };
    // Why the station was started or stopped, as the event log names it;
    // the protections give their own reasons.
    enum Reason
    {
        ReasonOperator = 1,
        ReasonRemoteStart = 3,
        ReasonRemoteStop = 28
    };

    static constexpr quint8 accepted = 0;
    static constexpr quint8 refused = 1;
    static constexpr quint8 pendingParameters = 4;
    static constexpr quint8 pendingEvents = 5;

    // Output frequency ramp, Hz per second: 50 Hz in two seconds.
    static constexpr float rampRate = 25.0f;
    // Period of the clock, the ramps and the live measurements.
    static constexpr int measurementPeriodMs = 250;
    // How long the log copy, log deletion and compressed-log preparation take.
    static constexpr int serviceActionMs = 1000;
    // How long a configuration command reads back its value before 0, so
    // that the panel's progress dialog is seen.
    static constexpr int configurationActionMs = 2000;
    // Most records in one UpdateParams / NewEvents reply, most data bytes in a
    // log reply and most bytes of one memory read.
    static constexpr int maxChangesPerReply = 80;
    static constexpr int maxEventsPerReply = 50;
    static constexpr int maxLogReplyData = 4100;
    static constexpr int maxSoftwareRead = SoftwareMemory::blockSize;

    struct Reply
    {
        quint8 status = accepted;
        QByteArray data;
    };

    explicit CoreSimulator(QObject *parent = nullptr);

    // Reads the parameter definitions from the database in `resource`.
    bool loadDatabase(const QString &resource, QString *error);
    // Powers the station on: records the power-on event, starts the clock
    // and the measurements.
    void start();

    Reply execute(quint8 code, const QByteArray &payload);
    // The pending code of the next reply. When parameters and events both
    // wait, the two codes take turns.
    quint8 pendingCode();

    ParameterTable &parameters() { return m_parameters; }
    const ParameterTable &parameters() const { return m_parameters; }
    // Stores a word as the controller would (the clock goes on from it) and
    // reports it to the panel even when it is unchanged.
    bool setWord(quint16 id, quint32 word);
    quint32 recordEvent(const EventMemory::Event &event);
    bool loadImage(const QByteArray &image, bool high, QString *error);
    void startStation(int reason);
    // Stops the motor; while the station waits for its automatic restart,
    // cancels the restart instead.
    void stopStation(int reason);
    // The motor overload protection trips at once, as at the end of its
    // trip delay, and the station follows its settings. False when the
    // motor is not running or the protection is off.
    bool tripMotorOverload();
    // The folder that plays the USB drive for the log copy.
    void setUsbFolder(const QString &folder);
    // Refuses every write of parameter `id` from now on, or takes them again,
    // so that a test sees the panel deal with a refusal it cannot avoid.
    void refuseWrites(quint16 id, bool refuse);
    // Takes the writes of every parameter again.
    void clearRefusedWrites() { m_refusedIds.clear(); }

    struct AppliedWrite
    {
        quint16 id = 0;
        quint32 word = 0;
        quint8 eventType = 0;
    };
    quint64 writesApplied() const { return m_writesApplied; }
    const AppliedWrite &lastWrite() const { return m_lastWrite; }
    quint64 scadaBlocks() const { return m_scadaBlocks.size(); }
    // The SCADA software blocks received, in order.
    const QList<QByteArray> &scadaSoftware() const { return m_scadaBlocks; }
    const LogArchive &archive() const { return m_archive; }

    // The station's wall-clock time: local time in seconds since 1970 as if
    // it were UTC.
    static quint32 localNow();

private:
    QByteArray readValues(quint8 code, const QByteArray &payload) const;
    // False when the controller refuses a write of the frame: then none of
    // them is applied.
    bool writeParams(const QByteArray &payload);
    // Why a write would be refused; empty when it is taken.
    QString refusal(quint16 id, quint32 word) const;
    void applyWrite(quint16 id, quint32 word, quint8 eventType);
    void actOnCommand(quint16 id, quint32 previous, quint32 word);
    // The value and set-point of an analog input take the physical
    // quantity of what the input measures.
    void followAnalogQuantity(int input);
    void actOnConfigurationCommand(quint16 id, qint64 value);
    void saveConfigurationToUsb();
    void loadConfigurationFromUsb();
    // The command reads back its value for configurationActionMs, then 0.
    void finishConfigurationCommand(quint16 id);
    void restoreProtection(const ProtectionFactory::Protection &protection);
    // The commands of the downhole sensor screens.
    void actOnSensorCommand(quint16 id, qint64 value, quint32 word);
    QByteArray takeChanges();
    QByteArray takeNewEvents();
    QByteArray readEvents(const QByteArray &payload) const;
    QByteArray readSoftware(const QByteArray &payload) const;
    QByteArray readLog(quint8 code, const QByteArray &payload) const;
    void finishLater(quint16 id, quint32 whileBusy, const std::function<void()> &action,
                     int delayMs = serviceActionMs);
    void copyLogsToUsb();
    // The start of the archive file names: the well and the station's time.
    QString archiveFileStem() const;

    void tickClock();
    void tickStation();
    void tickRunStopTime();
    // The run time counts from a start, the stop time from a stop.
    void restartRunStopTime(bool running);
    void updateMeasurements();
    // Motor currents for `load` percent; returns their average.
    float updateMotorCurrents(float load);
    // Motor voltages for `ratio` of the rated frequency; returns their average.
    float updateMotorVoltages(float ratio);
    void updateDriveOutput(float ratio, float motorCurrent);
    // Powers from the motor back to the supply; returns the supply's active power.
    float updatePowers(float motorVoltage, float motorCurrent, float powerFactor);
    // The supply while it feeds `activePower` watts (0: the station at rest).
    void updateSupply(float activePower);
    void clearMeasurements();
    void tickSensors();
    void tickProtections();
    // The condition shows the trip delay while one runs.
    void showTripDelay(bool delaying);
    // The trip is recorded with the measurement and the set-point, and the
    // station stops; once stopped it restarts, stays stopped or blocks as
    // the protection's settings say.
    void tripProtection(const ProtectionMonitor::Protection &protection);
    void finishTrip();
    void blockStation(const ProtectionMonitor::Protection &protection);
    void tickRestart();
    // Waits the protection's restart delay, then starts again by itself.
    void beginRestartWait(const ProtectionMonitor::Protection &protection);
    void cancelRestart(int reason);
    void endRestartWait();
    // The output frequency against the motor's rated one.
    float speedRatio() const;
    void setFloat(quint16 id, float value);
    int state() const;
    // Starting or running: the motor turns under the drive.
    bool motorRuns() const;
    // The station state and, with it, the condition the panel shows.
    void setState(State state);
    void setCondition(int condition);

    ParameterTable m_parameters;
    ConfigurationStore m_configurations { m_parameters };
    ModeSequencer m_modes { m_parameters };
    ProtectionMonitor m_protections { m_parameters };
    DownholeSensors m_sensors { m_parameters };
    DriveService m_drive { m_parameters };
    StationOutputs m_outputs { m_parameters };
    BypassSync m_bypass { m_parameters };
    StationCounters m_counters { m_parameters };
    EventMemory m_events;
    LogArchive m_archive;
    SoftwareMemory m_software;
    UsbDrive m_usb;
    QTimer m_tickTimer;
    QElapsedTimer m_tickElapsed;
    // Difference between the station clock and the machine's local time,
    // set when somebody writes the clock.
    qint64 m_clockOffset = 0;
    float m_frequency = 0.0f;
    // Since the last start (the run time counts) or stop (the stop time counts).
    QElapsedTimer m_runStopTime;
    bool m_runTimeCounts = false;
    // The trip the station acts on once the motor has stopped.
    const ProtectionMonitor::Protection *m_tripAfterStop = nullptr;
    ProtectionMonitor::Outcome m_tripOutcome = ProtectionMonitor::Outcome::StayStopped;
    bool m_tripDelayShown = false;
    // The protection whose automatic restart the station waits for, if any;
    // the wait's length and the seconds left, counted from its start.
    const ProtectionMonitor::Protection *m_restartFor = nullptr;
    int m_restartDelay = 0;
    int m_restartCountdown = 0;
    QElapsedTimer m_restartWait;
    quint8 m_lastPending = 0;
    quint64 m_writesApplied = 0;
    // The payload of the last WriteParams frame refused, until one is taken.
    QByteArray m_lastRefusedWrite;
    // Parameters whose writes are refused whatever their value.
    QSet<quint16> m_refusedIds;
    QList<QByteArray> m_scadaBlocks;
    AppliedWrite m_lastWrite;
};
