#pragma once

#include <initializer_list>
#include <QDate>
#include <QHash>

class ParameterTable;

// The station's counters and statistics as the controller keeps them: run
// and stop times in all and since the last reset, the counts of starts,
// stops and protection trips, the starts of the day, how long the last run
// and the last stop lasted; the active energy drawn from the supply while
// the motor runs, by day, by month, in all and since the last reset, with
// the day's and the month's passed on at midnight; and the commands that
// clear them, each reading back 0 once done.
class StationCounters
{
public:
    enum Command : quint16
    {
        // 1 clears the counts since the last reset, 3 every counter.
        ResetCounters = 631,
        // 1 clears the energy since the last reset, 3 every energy count.
        ResetEnergy = 852,
        // 1 clears the SCADA link's quality counters.
        ResetScadaCounters = 1656,
    };
    static constexpr int resetSinceReset = 1;
    static constexpr int resetAll = 3;

    explicit StationCounters(ParameterTable &parameters);

    static bool isCommand(quint16 id);
    // The values of command id that the controller takes (value n as bit
    // n), or 0 for no command of the counters'.
    static quint32 acceptedValues(quint16 id);

    // Acts on a command just written with value.
    void actOn(quint16 id, qint64 value);
    // The station has started the motor; the stop that ended lasted as
    // long as the stop time shows.
    void started();
    // The station has begun to stop the motor; the run that ended lasted
    // as long as the run time shows.
    void stopped();
    void tripped();
    // seconds have passed, the motor running or not; the energy follows
    // the supply's active power.
    void tick(float seconds, bool motorRuns);

private:
    // Adds amount to id, counted in double precision: whole hours of run
    // time would swallow a tick in a float. A value set from outside
    // meanwhile is counted on from.
    void add(quint16 id, double amount);
    void clear(std::initializer_list<quint16> ids);
    // Passes the day's and the month's energy on when the station's date
    // changes.
    void followDate();

    ParameterTable &m_parameters;
    QHash<quint16, double> m_counts;
    QDate m_date;
};
