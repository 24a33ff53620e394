#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <QVector>

class ParameterTable;

// The controller's protections that watch a quantity the simulator
// measures, acting on their settings: once the activation delay after a
// start has passed, a protection trips when its measurement stays beyond
// its set-point for the trip delay. What follows the trip (an automatic
// restart after the restart delay, a stop, a block) depends on its mode,
// its restart permission and how many restarts it has had since the reset
// period of that count began.
class ProtectionMonitor
{
public:
    // Modes, as the panel names them.
    enum Mode
    {
        Off = 0,
        Block = 1,
        Restart = 2,
        On = 3
    };
    enum class Outcome
    {
        Restart,
        StayStopped,
        Block
    };

    struct Protection
    {
        const char *name;
        // The settings, by their role.
        quint16 mode;
        quint16 restartPermission;
        quint16 setPoint;
        quint16 activationDelay;
        quint16 tripDelay;
        quint16 restartDelay;
        quint16 restartCountLimit;
        quint16 restartCountResetPeriod;
        // Seconds left to the trip while the trip delay runs, 0 otherwise:
        // the panel names the protection whose delay runs by it.
        quint16 delayCounter;
        // Trips below the set-point rather than above it.
        bool tripsBelow;
        // The measurement in the set-point's unit; false while nothing is
        // measured (no sensor of that kind).
        bool (*measure)(const ParameterTable &parameters, float *value);
        // The reasons of the stop and of the automatic restart, as the
        // panel's texts number them.
        int stopReason;
        int restartReason;
        // The trip event; the journal's restart, start-prevented and block
        // events of the protection follow it. The restart itself is the
        // start with the restart reason.
        quint16 tripEvent;
    };
    static constexpr quint16 blockEventOffset = 3;

    explicit ProtectionMonitor(ParameterTable &parameters);

    static const QVector<Protection> &protections();
    static const Protection &motorOverload();

    // The activation delays count from now.
    void motorStarted();
    // Watches the measurements while the motor runs and sets the delay
    // counters; the protection whose trip delay has run out, if any. While
    // the motor does not run, no delay runs.
    const Protection *watch(bool motorRuns);
    // A trip delay runs.
    bool isDelaying() const;
    bool isOn(const Protection &protection) const;
    // The measurement for the journal; 0 when nothing is measured.
    float measurement(const Protection &protection) const;
    // What the trip of `protection` leads to; a restart it allows is
    // counted.
    Outcome outcomeOfTrip(const Protection &protection);
    // The restarts counted since the protection's reset period began.
    int restartCount(const Protection &protection) const;
    // After a block is lifted every protection may restart again.
    void clearRestartCounts();

private:
    struct Watch
    {
        // When the measurement went beyond the set-point; -1 while it is not.
        qint64 beyondSinceMs = -1;
        // When the protection last tripped; -1 before its first trip.
        qint64 lastTripMs = -1;
        int restarts = 0;
    };

    int indexOf(const Protection &protection) const;
    bool isBeyond(const Protection &protection) const;
    qint64 milliseconds(quint16 setting) const;
    qint64 integer(quint16 setting) const;
    void showDelay(const Protection &protection, qint64 leftMs);

    ParameterTable &m_parameters;
    QElapsedTimer m_clock;
    qint64 m_startedMs = 0;
    QVector<Watch> m_watches;
};
