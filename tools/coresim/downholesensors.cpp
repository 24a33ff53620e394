#include "downholesensors.h"

#include "noise.h"
#include "parameterdef.h"
#include "parametertable.h"
#include "usbdrive.h"

const QString DownholeSensors::surfaceUnitFile = QStringLiteral("dhs_tmsn.cfg");
const QString DownholeSensors::downholeUnitFile = QStringLiteral("dhs_tmsp.cfg");

namespace {

// The link counters 901-907. A link over the power cable loses an exchange
// now and then: the shares of requests that time out, that come back with
// a bad CRC and that the sensor answers with an exception.
constexpr quint16 firstLinkCounter = 901;
constexpr LinkCounters::Shares powerCableLink { 0.02, 0.01, 0.005 };

// What the sensors measure, in the parameters' own units: MPa, °C, g,
// m/s, m3/day and ohm.
struct Readings
{
    float insulation;
    float surfaceInsulation;
    float intakePressure;
    float intakeTemperature;
    float motorTemperature;
    float oilTemperature;
    float dischargePressure;
    float dischargeTemperature;
    float dischargeFlow;
    float vibrationX;
    float vibrationY;
    float vibrationZ;
    float vibrationSpeed;
};

// The well at rest: the fluid column above the pump and the formation's
// temperature; a pump at its rated speed draws the intake down by 4 MPa and
// lifts 80 m3 a day against 11 MPa of head.
constexpr float reservoirPressure = 9.0f;
constexpr float ratedDrawdown = 4.0f;
constexpr float wellTemperature = 85.0f;
constexpr float ratedFlow = 80.0f;
constexpr float ratedHead = 11.0f;

Readings readingsFor(const DownholeSensors::Motor &motor)
{
    const float speed = qMax(0.0f, motor.speedRatio);
    const float load = qMax(0.0f, motor.load) / 100.0f;
    Readings readings;
    readings.insulation = 2.0e7f;
    readings.surfaceInsulation = 1.5e7f;
    readings.intakePressure = reservoirPressure - ratedDrawdown * speed;
    readings.intakeTemperature = wellTemperature + 2.0f * speed;
    // The windings run hotter than the oil, both with the load.
    readings.motorTemperature = readings.intakeTemperature + 5.0f + 30.0f * load;
    readings.oilTemperature = readings.intakeTemperature + 3.0f + 25.0f * load;
    // A pump's head grows with the square of its speed; at rest the check
    // valve holds a little more than the intake.
    readings.dischargePressure = readings.intakePressure + 1.0f + ratedHead * speed * speed;
    readings.dischargeTemperature = readings.intakeTemperature + 3.0f * speed;
    readings.dischargeFlow = ratedFlow * speed;
    readings.vibrationX = 0.05f + 0.25f * speed;
    readings.vibrationY = 0.05f + 0.2f * speed;
    readings.vibrationZ = 0.03f + 0.15f * speed;
    readings.vibrationSpeed = 0.0005f + 0.003f * speed;
    return readings;
}

// clang-format off
const struct
{
    quint16 id;
    float Readings::*reading;
} channelReadings[] = {
    { 15001, &Readings::insulation },
    { 15002, &Readings::intakePressure },
    { 15003, &Readings::motorTemperature },
    { 15004, &Readings::intakeTemperature },
    { 15007, &Readings::vibrationX },
    { 15008, &Readings::vibrationY },
    { 15009, &Readings::vibrationZ },
    { 15010, &Readings::dischargeFlow },
    { 15011, &Readings::dischargePressure },
    { 15048, &Readings::oilTemperature },
    { 15051, &Readings::dischargeTemperature },
    { 15059, &Readings::vibrationSpeed },
    { 15092, &Readings::surfaceInsulation },
};

// What every sensor system reports: downhole insulation, intake pressure
// and temperature, motor temperature and the vibration across the motor.
const QVector<quint16> basicChannels = { 15001, 15002, 15003, 15004, 15007, 15008 };

// What some makes report besides.
const struct
{
    QVector<qint64> types;
    QVector<quint16> channels;
} extraChannels[] = {
    // Velmora and both Zididu protocols: the discharge side, the second
    // motor temperature and the flow.
    { { 1, 6, 20 }, { 15010, 15011, 15048, 15051 } },
    // PICv2 and PICv3: the second motor temperature and the surface unit's
    // own insulation measurement.
    { { 9, 25 }, { 15048, 15092 } },
    // Zenith: the discharge pressure and the surface unit's insulation.
    { { 13, 23 }, { 15011, 15092 } },
    // Baker Hughes, SPY PRO 11, GRS, Oxford: the full discharge side, the
    // third vibration axis and the vibration speed.
    { { 18, 19, 21, 22 }, { 15009, 15010, 15011, 15051, 15059, 15092 } },
};
// clang-format on

// The channels whose sensor may be missing or failed, and the parameter
// that says so: 0 measured, 1 no sensor.
const struct
{
    quint16 channel;
    quint16 status;
} sensorStatuses[] = { { 15002, 1039 }, { 15003, 1041 }, { 15048, 1042 } };
constexpr float statusMeasured = 0.0f;
constexpr float statusNoSensor = 1.0f;

// The channels that sensor type `type` reports; none for type 0.
QVector<quint16> channelsOf(qint64 type)
{
    if (type == 0)
        return {};
    QVector<quint16> channels = basicChannels;
    for (const auto &extra : extraChannels) {
        if (extra.types.contains(type))
            channels += extra.channels;
    }
    return channels;
}

} // namespace

DownholeSensors::DownholeSensors(ParameterTable &parameters)
    : m_parameters(parameters)
    , m_link(parameters, firstLinkCounter, powerCableLink)
{ }

int DownholeSensors::findConfigurationFiles(const UsbDrive &usb)
{
    const bool surface = usb.hasFile(surfaceUnitFile);
    const bool downhole = usb.hasFile(downholeUnitFile);
    if (surface && downhole)
        return 2;
    if (surface)
        return 3;
    return downhole ? 4 : 5;
}

void DownholeSensors::tick(const Motor &motor)
{
    const qint64 type = unTypeData::fromWord(m_parameters.word(typeParameter)).toInteger();
    if (type != m_type) {
        m_type = type;
        followType(motor);
    }
    if (m_type == 0 || m_sinceExchange.elapsed() < exchangePeriodMs)
        return;
    m_sinceExchange.start();
    exchange(motor);
}

void DownholeSensors::followType(const Motor &motor)
{
    m_channels = channelsOf(m_type);
    qInfo("Downhole sensor type %lld: %d channels", m_type, int(m_channels.size()));
    for (const auto &channel : channelReadings) {
        if (!m_channels.contains(channel.id))
            m_parameters.setWord(channel.id, unTypeData::noValue);
    }
    for (const auto &sensor : sensorStatuses)
        m_parameters.setValue(sensor.status,
                              m_channels.contains(sensor.channel) ? statusMeasured : statusNoSensor);
    // The new sensors answer from the first exchange, which comes at once.
    refreshChannels(motor);
    m_sinceExchange.start();
}

void DownholeSensors::exchange(const Motor &motor)
{
    if (m_link.exchange())
        refreshChannels(motor);
}

void DownholeSensors::refreshChannels(const Motor &motor)
{
    const Readings readings = readingsFor(motor);
    for (const auto &channel : channelReadings) {
        if (m_channels.contains(channel.id))
            m_parameters.setValue(channel.id, noisy(readings.*channel.reading));
    }
}

void DownholeSensors::clearLinkCounters()
{
    qInfo("Downhole sensor link counters cleared");
    m_link.clear();
}
