#include "protectionmonitor.h"

#include "parameterdef.h"
#include "parametertable.h"

#include <cmath>

namespace {

enum : quint16
{
    MotorCurrentUnbalance = 5,
    MotorCurrent = 6,
    MotorLoad = 7,
    SupplyCurrentUnbalance = 17,
    MotorTemperatureSensor = 1215,
    IntakePressure = 15002,
    MotorTemperature = 15003,
    IntakeTemperature = 15004,
    VibrationX = 15007,
    VibrationY = 15008,
    MotorOilTemperature = 15048,
    MotorRatedCurrent = 10017,
};

// The value of a measured parameter; false when it reports none.
bool measured(const ParameterTable &parameters, quint16 id, float *value)
{
    const quint32 word = parameters.word(id);
    if (word == unTypeData::noValue)
        return false;
    *value = unTypeData::fromWord(word).toFloat();
    return true;
}

template<quint16 id> bool valueOf(const ParameterTable &parameters, float *value)
{
    return measured(parameters, id, value);
}

// The overload protection watches the motor current in percent of the
// rated current.
bool motorCurrentPercent(const ParameterTable &parameters, float *value)
{
    const float rated = parameters.value(MotorRatedCurrent);
    if (!(rated > 0.0f))
        return false;
    *value = parameters.value(MotorCurrent) / rated * 100.0f;
    return true;
}

// The temperature protection watches the winding sensor or, when chosen,
// the oil sensor.
bool motorTemperature(const ParameterTable &parameters, float *value)
{
    const bool oil = unTypeData::fromWord(parameters.word(MotorTemperatureSensor)).toInteger() == 1;
    return measured(parameters, oil ? MotorOilTemperature : MotorTemperature, value);
}

// The larger of the two vibration axes across the motor.
bool motorVibration(const ParameterTable &parameters, float *value)
{
    float x = 0.0f;
    float y = 0.0f;
    const bool hasX = measured(parameters, VibrationX, &x);
    const bool hasY = measured(parameters, VibrationY, &y);
    *value = qMax(hasX ? x : 0.0f, hasY ? y : 0.0f);
    return hasX || hasY;
}

// Per protection: its name; its mode, restart permission, set-point,
// activation delay, trip delay, restart delay, restart count limit and the
// reset period of that count; its delay counter; whether it trips below the
// set-point; what it measures; the reasons of its stop and its restart; its
// trip event.
// clang-format off
const QVector<ProtectionMonitor::Protection> monitoredProtections = {
    { "motor overload", 118, 1488, 125, 120, 121, 122, 123, 124, 735,
      false, motorCurrentPercent, 4, 6, 25018 },
    { "motor underload", 133, 1489, 140, 135, 136, 137, 138, 139, 736,
      true, valueOf<MotorLoad>, 3, 5, 25022 },
    { "motor current unbalance", 163, 1490, 170, 165, 166, 167, 168, 169, 738,
      false, valueOf<MotorCurrentUnbalance>, 20, 7, 25030 },
    { "supply current unbalance", 88, 1487, 95, 90, 91, 92, 93, 94, 733,
      false, valueOf<SupplyCurrentUnbalance>, 112, 116, 25112 },
    // The downhole sensors' protections act while their sensor reports.
    { "pump intake pressure", 208, 1493, 215, 210, 211, 212, 213, 214, 741,
      true, valueOf<IntakePressure>, 13, 14, 25044 },
    { "motor temperature", 223, 1492, 230, 225, 226, 227, 228, 229, 742,
      false, motorTemperature, 14, 15, 25040 },
    { "motor vibration", 253, 1496, 260, 255, 256, 257, 258, 259, 744,
      false, motorVibration, 16, 16, 25124 },
    { "intake temperature", 2056, 2075, 2063, 2058, 2059, 2060, 2061, 2062, 2072,
      false, valueOf<IntakeTemperature>, 154, 155, 25338 },
};
// clang-format on

} // namespace

ProtectionMonitor::ProtectionMonitor(ParameterTable &parameters)
    : m_parameters(parameters)
    , m_watches(monitoredProtections.size())
{
    m_clock.start();
}

const QVector<ProtectionMonitor::Protection> &ProtectionMonitor::protections()
{
    return monitoredProtections;
}

const ProtectionMonitor::Protection &ProtectionMonitor::motorOverload()
{
    return monitoredProtections.first();
}

void ProtectionMonitor::motorStarted()
{
    m_startedMs = m_clock.elapsed();
}

const ProtectionMonitor::Protection *ProtectionMonitor::watch(bool motorRuns)
{
    const qint64 now = m_clock.elapsed();
    for (int index = 0; index < monitoredProtections.size(); ++index) {
        const Protection &protection = monitoredProtections.at(index);
        Watch &watch = m_watches[index];
        const bool active
            = motorRuns && isOn(protection) && now - m_startedMs >= milliseconds(protection.activationDelay);
        if (!active || !isBeyond(protection)) {
            watch.beyondSinceMs = -1;
            showDelay(protection, 0);
            continue;
        }
        if (watch.beyondSinceMs < 0)
            watch.beyondSinceMs = now;
        const qint64 left = milliseconds(protection.tripDelay) - (now - watch.beyondSinceMs);
        if (left <= 0) {
            watch.beyondSinceMs = -1;
            showDelay(protection, 0);
            return &protection;
        }
        showDelay(protection, left);
    }
    return nullptr;
}

bool ProtectionMonitor::isDelaying() const
{
    for (const Watch &watch : m_watches) {
        if (watch.beyondSinceMs >= 0)
            return true;
    }
    return false;
}

bool ProtectionMonitor::isOn(const Protection &protection) const
{
    return integer(protection.mode) != Off;
}

float ProtectionMonitor::measurement(const Protection &protection) const
{
    float value = 0.0f;
    return protection.measure(m_parameters, &value) ? value : 0.0f;
}

ProtectionMonitor::Outcome ProtectionMonitor::outcomeOfTrip(const Protection &protection)
{
    Watch &watch = m_watches[indexOf(protection)];
    const qint64 now = m_clock.elapsed();
    // A protection that has not tripped for its reset period may restart
    // as often as a new one.
    if (watch.lastTripMs >= 0 && now - watch.lastTripMs >= milliseconds(protection.restartCountResetPeriod))
        watch.restarts = 0;
    watch.lastTripMs = now;

    switch (integer(protection.mode)) {
    case Block:
        return Outcome::Block;
    case Restart:
        if (integer(protection.restartPermission) == 0)
            return Outcome::StayStopped;
        if (watch.restarts >= integer(protection.restartCountLimit))
            return Outcome::Block;
        ++watch.restarts;
        return Outcome::Restart;
    default:
        return Outcome::StayStopped;
    }
}

int ProtectionMonitor::restartCount(const Protection &protection) const
{
    return m_watches.at(indexOf(protection)).restarts;
}

void ProtectionMonitor::clearRestartCounts()
{
    for (Watch &watch : m_watches)
        watch.restarts = 0;
}

int ProtectionMonitor::indexOf(const Protection &protection) const
{
    return int(&protection - monitoredProtections.constData());
}

bool ProtectionMonitor::isBeyond(const Protection &protection) const
{
    float value = 0.0f;
    if (!protection.measure(m_parameters, &value))
        return false;
    const float setPoint = m_parameters.value(protection.setPoint);
    return protection.tripsBelow ? value < setPoint : value > setPoint;
}

qint64 ProtectionMonitor::milliseconds(quint16 setting) const
{
    // The station keeps its times in seconds.
    return qRound64(double(m_parameters.value(setting)) * 1000.0);
}

qint64 ProtectionMonitor::integer(quint16 setting) const
{
    return unTypeData::fromWord(m_parameters.word(setting)).toInteger();
}

void ProtectionMonitor::showDelay(const Protection &protection, qint64 leftMs)
{
    m_parameters.setValue(protection.delayCounter, float(std::ceil(double(leftMs) / 1000.0)));
}
