/*
 * Keeps the station's counters in the parameter table. started, stopped and tripped bump counts on
 * events; tick adds run or stop time and energy and rolls the day and month over; actOn clears
 * groups when a reset command is written. The table holds floats, so running totals are shadowed
 * in m_counts in double precision, and a value changed in the table meanwhile takes over. The date
 * comes from the table's Clock parameter, so rollover follows that clock and not the host's.
 */
#include "stationcounters.h"

#include "parametertable.h"

#include <QDateTime>

namespace {

enum : quint16
{
    TotalRunTime = 518,
    TotalStopTime = 519,
    Starts = 520,
    Stops = 521,
    Trips = 522,
    AutomaticRestarts = 523,
    RunTimeSinceReset = 524,
    StartsSinceReset = 525,
    LastRunDuration = 526,
    LastStopDuration = 527,
    RunTime = 528,
    StopTime = 529,
    StartsToday = 530,
    Clock = 562,
    EnergySinceReset = 851,
    ScadaRequests = 1654,
    ScadaErrors = 1655,
    EnergyToday = 20028,
    EnergyThisMonth = 20030,
    EnergyTotal = 20032,
    SupplyActivePower = 20034,
    EnergyPreviousMonth = 20051,
    EnergyPreviousDay = 20052,
};

// W × s / 3.6e6 gives kWh: 7500 W for 2 s adds about 0.00417 kWh.
constexpr double wattSecondsPerKilowattHour = 3.6e6;

} // namespace

StationCounters::StationCounters(ParameterTable &parameters)
    : m_parameters(parameters)
{ }

bool StationCounters::isCommand(quint16 id)
{
    return acceptedValues(id) != 0;
}

quint32 StationCounters::acceptedValues(quint16 id)
{
    switch (id) {
    case ResetCounters:
    case ResetEnergy:
        // Bits 0, 1 and 3, a mask of 11: 0 does nothing, 1 resets since the last reset, 3 resets
        // all.
        return 1u << 0 | 1u << resetSinceReset | 1u << resetAll;
    case ResetScadaCounters:
        return 1u << 0 | 1u << 1;
    default:
        return 0;
    }
}

void StationCounters::actOn(quint16 id, qint64 value)
{
    // Value 3 clears the totals as well as the since-reset counts; value 1 clears only the latter.
    const bool all = value == resetAll;
    if (id == ResetCounters && value != 0) {
        qInfo("Counters reset (%s)", all ? "all" : "since the last reset");
        if (all)
            clear({ TotalRunTime, TotalStopTime, Starts, Stops, Trips, AutomaticRestarts });
        clear({ RunTimeSinceReset, StartsSinceReset });
    } else if (id == ResetEnergy && value != 0) {
        qInfo("Energy counters reset (%s)", all ? "all" : "since the last reset");
        if (all)
            clear({ EnergyToday, EnergyThisMonth, EnergyTotal, EnergyPreviousMonth, EnergyPreviousDay });
        clear({ EnergySinceReset });
    } else if (id == ResetScadaCounters && value != 0) {
        qInfo("SCADA link counters reset");
        clear({ ScadaRequests, ScadaErrors });
    }
    // The command parameter returns to 0 whatever was written, 0 included.
    m_parameters.setValue(id, 0.0f);
}

void StationCounters::started()
{
    add(Starts, 1);
    add(StartsSinceReset, 1);
    add(StartsToday, 1);
    // Copied from StopTime, which this class reads but never updates.
    m_parameters.setValue(LastStopDuration, m_parameters.value(StopTime));
}

void StationCounters::stopped()
{
    add(Stops, 1);
    m_parameters.setValue(LastRunDuration, m_parameters.value(RunTime));
}

void StationCounters::tripped()
{
    add(Trips, 1);
}

void StationCounters::tick(float seconds, bool motorRuns)
{
    followDate();
    // A stopped motor only adds total stop time; no energy is counted.
    if (!motorRuns) {
        add(TotalStopTime, seconds);
        return;
    }
    add(TotalRunTime, seconds);
    add(RunTimeSinceReset, seconds);
    const double energy
        = double(m_parameters.value(SupplyActivePower)) * seconds / wattSecondsPerKilowattHour;
    // Energy counters never go down, whatever the power reads.
    if (energy <= 0.0)
        return;
    for (const quint16 id : { EnergyToday, EnergyThisMonth, EnergyTotal, EnergySinceReset })
        add(id, energy);
}

void StationCounters::add(quint16 id, double amount)
{
    double &count = m_counts[id];
    // A table value that differs from the shadow was set from outside, so counting continues from
    // it; on the first add of an id the shadow is 0.0, so a non-zero table value is taken up too.
    if (float(count) != m_parameters.value(id))
        count = double(m_parameters.value(id));
    count += amount;
    m_parameters.setValue(id, float(count));
}

void StationCounters::clear(std::initializer_list<quint16> ids)
{
    for (const quint16 id : ids) {
        // Shadow and table are zeroed together so the comparison in add stays in step.
        m_counts[id] = 0.0;
        m_parameters.setValue(id, 0.0f);
    }
}

void StationCounters::followDate()
{
    // The Clock word is taken as seconds since the epoch, in UTC.
    const QDate date = QDateTime::fromSecsSinceEpoch(m_parameters.word(Clock), Qt::UTC).date();
    // The first call only records the date, so starting up never counts as a day change.
    if (!m_date.isValid() || date == m_date) {
        m_date = date;
        return;
    }
    // The day's energy is copied before it is cleared.
    m_parameters.setValue(EnergyPreviousDay, m_parameters.value(EnergyToday));
    clear({ EnergyToday, StartsToday });
    // The year is compared too, so the same month a year on still rolls over.
    if (date.month() != m_date.month() || date.year() != m_date.year()) {
        m_parameters.setValue(EnergyPreviousMonth, m_parameters.value(EnergyThisMonth));
        clear({ EnergyThisMonth });
    }
    m_date = date;
}
