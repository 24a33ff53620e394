#include "coresimulator.h"

#include "analoginputs.h"
#include "correctionmodel.h"
#include "noise.h"
#include "parameterdef.h"
#include "transformermodel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <QDateTime>
#include <QTemporaryFile>
#include <QtEndian>
#include <QtMath>

namespace {

// Parameters of the station used here.
enum : quint16
{
    MotorSpeed = 1,
    CurrentA = 2,
    CurrentB = 3,
    CurrentC = 4,
    CurrentUnbalance = 5,
    MotorCurrent = 6,
    MotorLoad = 7,
    CurrentAverage = 8,
    PowerFactor = 9,
    SupplyFrequency = 12,
    StationState = 13,
    SupplyCurrentUnbalance = 17,
    OilField = 515,
    WellPad = 516,
    Well = 517,
    RestartCount = 523,
    RunTime = 528,
    StopTime = 529,
    TimeToStart = 531,
    LastStartTime = 532,
    LastStartReason = 533,
    LastStopTime = 534,
    LastStopReason = 535,
    LastStopCurrent = 536,
    LastStopFrequency = 537,
    Clock = 562,
    Month = 564,
    Day = 565,
    StopCommand = 592,
    StartCommand = 593,
    LogCopy = 594,
    LogClear = 595,
    ServiceLogClear = 596,
    ConditionFlag = 633,
    Condition = 666,
    PowerOff = 694,
    UpdateSoft = 757,
    RebootSoft = 758,
    SupplyPhaseVoltageA = 706,
    SupplyLineVoltageAB = 709,
    MotorVoltageAB = 716,
    MotorVoltageBC = 717,
    MotorVoltageCA = 718,
    MotorVoltageUnbalance = 719,
    Reboot = 759,
    Resynchronise = 760,
    SoftwareUpdate = 763,
    BlockReset = 774,
    SupplyCurrentA = 857,
    ProtectionsReset = 1031,
    ProfileSave = 1075,
    ProfileLoad = 1076,
    ActiveConfiguration = 1077,
    FactoryReset = 1078,
    ProfileMask = 1079,
    UsbSave = 1080,
    UsbLoad = 1081,
    MotorActivePower = 1159,
    MotorApparentPower = 1160,
    MotorReactivePower = 1161,
    MotorVoltageAverage = 1162,
    MotorLoadCalculated = 1171,
    SensorLinkCountersReset = 912,
    SensorConfigurationSearch = 1311,
    SensorStaticRead = 15046,
    SensorReset = 15096,
    CompressCommand = 1181,
    CompressState = 1182,
    CompressSize = 1183,
    AlarmLogRecord = 2166,
    OutputFrequency = 10001,
    FrequencySetPoint = 10002,
    OutputVoltage = 10004,
    DriveCurrentU = 10008,
    DriveCurrentV = 10009,
    DriveCurrentW = 10010,
    DriveCurrent = 10011,
    ActivePower = 10013,
    ApparentPower = 10014,
    RatedVoltage = 10016,
    RatedCurrent = 10017,
    RatedSpeed = 10018,
    RatedFrequency = 10019,
    RatedPowerFactor = 10020,
    SupplyActivePower = 20034,
    SupplyApparentPower = 20036,
    // The energy meter type chosen, and whether the meter answers: the
    // simulated meter answers whenever one is chosen.
    MeterType = 705,
    MeterLink = 704,
};

// Parameters that are commands: the station acts on them and resets them
// itself, so a write to them is no set-point change.
// clang-format off
const quint16 commandParameters[] = {
    StopCommand, StartCommand, LogCopy, LogClear, ServiceLogClear, PowerOff, Reboot, Resynchronise,
    UpdateSoft, RebootSoft,
    SoftwareUpdate, BlockReset, CompressCommand, AlarmLogRecord, ProtectionsReset,
    ProfileSave, ProfileLoad, FactoryReset, UsbSave, UsbLoad,
    SensorLinkCountersReset, SensorConfigurationSearch, SensorStaticRead, SensorReset,
    BypassSync::paramDirectSync, BypassSync::paramTransition,
};
// clang-format on

// A set of small values, value n as bit n.
constexpr quint32 valueSet(std::initializer_list<int> values)
{
    quint32 set = 0;
    for (int value : values)
        set |= 1u << value;
    return set;
}

// The values of the commands that tell them apart: those the station acts
// on and those it reads back itself (0 at rest, and the state it reports),
// so that the panel's answer to a state it saw is taken. The profile commands
// take a profile's number. The others take any value: they act on any but 0,
// or, as the other configuration commands, on 1 and read 0 again at once
// after any other.
const struct
{
    quint16 id;
    quint32 values;
} commandValues[] = {
    // 1 from SCADA, 2 from the operator's keys.
    { StopCommand, valueSet({ 0, 1, 2 }) },
    { StartCommand, valueSet({ 0, 1, 2 }) },
    // Started with 1; 2 says the copy is done.
    { LogCopy, valueSet({ 0, 1, 2 }) },
    { LogClear, valueSet({ 0, 1 }) },
    { ServiceLogClear, valueSet({ 0, 1 }) },
    // Raised by the station, answered with 0.
    { PowerOff, valueSet({ 0, 1 }) },
    { Reboot, valueSet({ 0, 1 }) },
    // The panel asks for an update with 1 and answers its end (2) with 0;
    // it asks for its own restart with 1.
    { UpdateSoft, valueSet({ 0, 1 }) },
    { RebootSoft, valueSet({ 0, 1 }) },
    // Raised by the station with a new image; the panel ends the update
    // with 0 or fails it with 2.
    { SoftwareUpdate, valueSet({ 0, 1, 2 }) },
    // 1 and 3 prepare the compressed log, 0 forgets it.
    { CompressCommand, valueSet({ 0, 1, 3 }) },
    { SensorLinkCountersReset, valueSet({ 0, 1 }) },
    { SensorStaticRead, valueSet({ 0, 1 }) },
    { SensorReset, valueSet({ 0, 1 }) },
    // Started with 1; the station answers 2 to 5, the panel 0.
    { SensorConfigurationSearch, valueSet({ 0, 1 }) },
};

// What falls to zero when the motor stops (the supply has its own idle values).
// clang-format off
const quint16 motorMeasurements[] = {
    MotorSpeed, MotorLoad, MotorLoadCalculated, PowerFactor,
    CurrentA, CurrentB, CurrentC, CurrentUnbalance, MotorCurrent, CurrentAverage,
    MotorVoltageAB, MotorVoltageBC, MotorVoltageCA, MotorVoltageUnbalance, MotorVoltageAverage,
    MotorActivePower, MotorApparentPower, MotorReactivePower,
    OutputFrequency, OutputVoltage, DriveCurrentU, DriveCurrentV, DriveCurrentW, DriveCurrent,
    ActivePower, ApparentPower,
};
// clang-format on

// Event classes and identifiers the station records.
constexpr quint8 classStart = 1;
constexpr quint8 classStop = 2;
constexpr quint8 classSetPointChange = 13;
constexpr quint8 classService = 50;
constexpr quint16 eventPowerOn = 25002;
constexpr quint16 eventLogCopy = 25072;
constexpr quint16 eventLogClear = 25073;
constexpr quint16 eventServiceLogClear = 25074;
constexpr quint16 eventSoftwareImage = 25005;
constexpr quint16 eventAlarmLogRecord = 25354;
// The journal's "external medium disconnected": a log copy found no drive.
constexpr quint16 eventUsbDriveMissing = 25194;
// The set-points saved to and loaded from the USB drive, reset to the
// factory values, saved to and loaded from a profile (its number in the
// second value).
constexpr quint16 eventUsbSave = 25195;
constexpr quint16 eventUsbLoad = 25196;
constexpr quint16 eventFactoryReset = 25197;
constexpr quint16 eventProfileSave = 25198;
constexpr quint16 eventProfileLoad = 25199;
// The set-points' file on the USB drive.
const QString configurationFile = QStringLiteral("config.txt");
constexpr quint8 classProtection = 3;

// Write type of the clock set by network time: no set-point change.
constexpr quint8 eventTypeTimeSync = 2;

// The condition the panel shows (parameter 666) by station state.
constexpr int conditionStopped = 0;
constexpr int conditionBraking = 1;
constexpr int conditionStarting = 2;
constexpr int conditionRunning = 3;
constexpr int conditionTripDelay = 4;
constexpr int conditionRestartWait = 5;
constexpr int conditionBlocked = 6;
// The condition flag (parameter 633): a trip delay runs, an automatic
// restart is waited for (the panel's restart screen), the station is
// blocked (the panel's block screen).
constexpr float flagTripDelay = 1.0f;
constexpr float flagRestartWait = 2.0f;
constexpr float flagBlocked = 3.0f;

constexpr int logDescriptorSize = 15;
constexpr float sqrt3 = 1.7320508f;
// Low-voltage side of the drive, before the step-up transformer.
constexpr float driveVoltage = 380.0f;
// The supply at rest.
constexpr float phaseVoltage = 220.0f;
constexpr float lineVoltage = 380.0f;
constexpr float supplyFrequency = 50.0f;
// Losses on the way from the supply to the motor: the transformer and the
// cable, then the drive, whose rectifier draws at a power factor near one.
constexpr float lineEfficiency = 0.97f;
constexpr float driveEfficiency = 0.96f;
constexpr float supplyPowerFactor = 0.95f;
// Share of the rated current the motor draws at no load.
constexpr float noLoadCurrent = 0.3f;

// The value of a command word. The panel writes floats; a small integer
// word (a denormal as a float) is taken as the integer itself.
qint64 commandValue(quint32 word)
{
    if (word < 0x00800000u)
        return word;
    return unTypeData::fromWord(word).toInteger();
}

bool isCommand(quint16 id)
{
    return std::find(std::begin(commandParameters), std::end(commandParameters), id)
        != std::end(commandParameters)
        || ProtectionFactory::findByReset(id) || DriveService::isCommand(id)
        || StationCounters::isCommand(id);
}

// Why the station refuses a command's value; empty when it takes it.
QString commandRefusal(quint16 id, qint64 value)
{
    if (id == ProfileSave || id == ProfileLoad) {
        const bool profile = value >= 1 && value <= ConfigurationStore::profileCount;
        return profile ? QString() : QStringLiteral("no profile %1").arg(value);
    }
    if (const quint32 values = DriveService::acceptedValues(id) | StationCounters::acceptedValues(id)) {
        const bool known = value >= 0 && value < 32 && (values >> value & 1u) != 0;
        return known ? QString() : QStringLiteral("the command takes no %1").arg(value);
    }
    for (const auto &command : commandValues) {
        const bool known = value >= 0 && value < 32 && (command.values >> value & 1u) != 0;
        if (command.id == id && !known)
            return QStringLiteral("the command takes no %1").arg(value);
    }
    return QString();
}

// Held to the limits as the panel holds the operator's entry to them: half a
// step of the parameter's resolution either side, so that nothing the panel
// took is refused for the rounding of a unit conversion. A word that is no
// number, the no-value mark among them, lies outside.
bool withinLimits(float value, const ParameterTable::Parameter &parameter)
{
    const double step = parameter.discret;
    return step * value >= step * parameter.min - 0.5 && step * value <= step * parameter.max + 0.5;
}

// One quantity measured on the three phases, each phase with its own noise.
struct ThreePhases
{
    float values[3];

    // Volts are shown whole, so their readings are rounded.
    static ThreePhases measure(float value, bool whole)
    {
        ThreePhases phases;
        for (float &phase : phases.values)
            phase = whole ? std::round(noisy(value)) : noisy(value);
        return phases;
    }
    static ThreePhases steady(float value) { return { { value, value, value } }; }
    float average() const { return (values[0] + values[1] + values[2]) / 3.0f; }
    // The spread of the phases in percent of their average.
    float unbalance() const
    {
        const auto [lowest, highest] = std::minmax_element(std::begin(values), std::end(values));
        return average() > 0.0f ? (*highest - *lowest) / average() * 100.0f : 0.0f;
    }
};

void appendBigEndian16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    appendBigEndian16(bytes, quint16(value >> 16));
    appendBigEndian16(bytes, quint16(value & 0xFFFF));
}

const uchar *bytesOf(const QByteArray &bytes, int offset = 0)
{
    return reinterpret_cast<const uchar *>(bytes.constData()) + offset;
}

} // namespace

CoreSimulator::CoreSimulator(QObject *parent)
    : QObject(parent)
{
    // One timer drives the station; the clock follows the machine's clock
    // and changes (and is reported) once a second.
    m_tickTimer.setInterval(measurementPeriodMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickClock);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickStation);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickSensors);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickProtections);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickRunStopTime);
    connect(&m_tickTimer, &QTimer::timeout, this, &CoreSimulator::tickRestart);
    connect(&m_tickTimer, &QTimer::timeout, &m_drive, &DriveService::tick);
    connect(&m_tickTimer, &QTimer::timeout, this, [this] {
        m_outputs.tick(measurementPeriodMs / 1000.0f);
        m_bypass.tick(measurementPeriodMs / 1000.0f);
        m_counters.tick(measurementPeriodMs / 1000.0f, motorRuns());
    });
}

bool CoreSimulator::loadDatabase(const QString &resource, QString *error)
{
    // SQLite needs a real file; the copy lives as long as the reading.
    std::unique_ptr<QTemporaryFile> copy(QTemporaryFile::createNativeFile(resource));
    if (!copy) {
        *error = QStringLiteral("cannot copy %1 to a temporary file").arg(resource);
        return false;
    }
    if (!m_parameters.load(copy->fileName(), localNow(), QDateTime::currentDateTime().offsetFromUtc(), error))
        return false;
    m_configurations.collectSettable();
    for (int input = 0; input < AnalogInputs::count; ++input)
        followAnalogQuantity(input);
    TransformerModel::follow(m_parameters);
    m_outputs.followAnalogSources();
    tickSensors();
    return true;
}

void CoreSimulator::start()
{
    recordEvent({ classService, eventPowerOn, 0, 0 });
    // Powered on with the motor at rest: the stop time counts.
    restartRunStopTime(false);
    m_tickElapsed.start();
    m_tickTimer.start();
}

quint32 CoreSimulator::localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<quint32>(now.toSecsSinceEpoch() + now.offsetFromUtc());
}

CoreSimulator::Reply CoreSimulator::execute(quint8 code, const QByteArray &payload)
{
    const int size = payload.size();
    bool valid = true;
    switch (code) {
    case Status:
    case UpdateParams:
    case NewEvents:
        valid = size == 0;
        break;
    case ReadParams:
    case ReadMin:
    case ReadMax:
    case ReadPhysic:
        valid = size % 2 == 0 && size <= 35 * 2;
        break;
    case WriteParams:
        valid = size % 7 == 0 && size <= 35 * 7;
        break;
    case ReadEvents:
        valid = size % 4 == 0 && size <= 10 * 4;
        break;
    case ReadSoftware:
        valid = size == 6 && qFromBigEndian<quint16>(bytesOf(payload, 4)) <= maxSoftwareRead;
        break;
    case ReadLog:
    case ReadLogCompress:
    case ReadLogCompressRN:
        valid = size == logDescriptorSize;
        break;
    case WriteScadaSw:
        break;
    default:
        valid = false;
    }
    if (!valid)
        return { refused, QByteArray() };

    Reply reply;
    switch (code) {
    case ReadParams:
    case ReadMin:
    case ReadMax:
    case ReadPhysic:
        reply.data = readValues(code, payload);
        break;
    case WriteParams:
        if (!writeParams(payload))
            reply.status = refused;
        break;
    case UpdateParams:
        reply.data = takeChanges();
        break;
    case NewEvents:
        reply.data = takeNewEvents();
        break;
    case ReadEvents:
        reply.data = readEvents(payload);
        break;
    case ReadSoftware:
        reply.data = readSoftware(payload);
        break;
    case ReadLog:
    case ReadLogCompress:
    case ReadLogCompressRN:
        reply.data = readLog(code, payload);
        break;
    case WriteScadaSw:
        m_scadaBlocks.append(payload);
        break;
    default:
        break;
    }
    return reply;
}

quint8 CoreSimulator::pendingCode()
{
    const bool parameters = m_parameters.hasChanges();
    const bool events = m_events.hasNew();
    if (parameters && events)
        m_lastPending = m_lastPending == pendingParameters ? pendingEvents : pendingParameters;
    else if (parameters)
        m_lastPending = pendingParameters;
    else if (events)
        m_lastPending = pendingEvents;
    else
        return 0;
    return m_lastPending;
}

QByteArray CoreSimulator::readValues(quint8 code, const QByteArray &payload) const
{
    QByteArray data;
    data.reserve(payload.size() * 3);
    for (int offset = 0; offset + 2 <= payload.size(); offset += 2) {
        const quint16 id = qFromBigEndian<quint16>(bytesOf(payload, offset));
        quint32 word = unTypeData::noValue;
        if (const ParameterTable::Parameter *parameter = m_parameters.find(id)) {
            switch (code) {
            case ReadMin:
                word = unTypeData::fromFloat(parameter->min).word;
                break;
            case ReadMax:
                word = unTypeData::fromFloat(parameter->max).word;
                break;
            case ReadPhysic:
                word = unTypeData::fromFloat(parameter->physic).word;
                break;
            default:
                word = parameter->word;
            }
        }
        appendBigEndian16(data, id);
        appendBigEndian32(data, word);
    }
    return data;
}

bool CoreSimulator::writeParams(const QByteArray &payload)
{
    // The panel sends a refused frame again, then its writes one a frame, so
    // either all of a frame's writes are applied or none.
    for (int offset = 0; offset + 7 <= payload.size(); offset += 7) {
        const quint16 id = qFromBigEndian<quint16>(bytesOf(payload, offset));
        const QString reason = refusal(id, qFromBigEndian<quint32>(bytesOf(payload, offset + 2)));
        if (!reason.isEmpty()) {
            // Logged once, not at each of the panel's retries.
            if (payload != m_lastRefusedWrite)
                qInfo("Write of parameter %u refused: %s", id, qUtf8Printable(reason));
            m_lastRefusedWrite = payload;
            return false;
        }
    }
    m_lastRefusedWrite.clear();
    for (int offset = 0; offset + 7 <= payload.size(); offset += 7) {
        const quint16 id = qFromBigEndian<quint16>(bytesOf(payload, offset));
        const quint32 word = qFromBigEndian<quint32>(bytesOf(payload, offset + 2));
        const quint8 eventType = quint8(payload.at(offset + 6));
        if (m_parameters.contains(id))
            applyWrite(id, word, eventType);
    }
    return true;
}

QString CoreSimulator::refusal(quint16 id, quint32 word) const
{
    // A number the station does not have is passed over, not refused.
    const ParameterTable::Parameter *parameter = m_parameters.find(id);
    if (!parameter)
        return QString();
    if (m_refusedIds.contains(id))
        return QStringLiteral("by the control line \"refuse %1\"").arg(id);
    if (isCommand(id))
        return commandRefusal(id, commandValue(word));
    const float value = unTypeData::fromWord(word).toFloat();
    if (parameter->limited && !withinLimits(value, *parameter)) {
        return QStringLiteral("%1 lies outside %2..%3")
            .arg(double(value))
            .arg(double(parameter->min))
            .arg(double(parameter->max));
    }
    return QString();
}

void CoreSimulator::refuseWrites(quint16 id, bool refuse)
{
    if (refuse)
        m_refusedIds.insert(id);
    else
        m_refusedIds.remove(id);
}

void CoreSimulator::applyWrite(quint16 id, quint32 word, quint8 eventType)
{
    const ParameterTable::Parameter *parameter = m_parameters.find(id);
    const quint32 previous = parameter->word;
    const bool setting = parameter->operation == 2 || parameter->operation == 3;
    setWord(id, word);
    ++m_writesApplied;
    m_lastWrite = { id, word, eventType };
    if (isCommand(id)) {
        actOnCommand(id, previous, word);
        return;
    }
    if (setting && previous != word && eventType != eventTypeTimeSync)
        recordEvent({ classSetPointChange, id, previous, word });
}

void CoreSimulator::actOnCommand(quint16 id, quint32 previous, quint32 word)
{
    const qint64 value = commandValue(word);
    if (const ProtectionFactory::Protection *protection = ProtectionFactory::findByReset(id)) {
        if (value != 0)
            restoreProtection(*protection);
        setFloat(id, 0.0f);
        return;
    }
    if (DriveService::isCommand(id)) {
        m_drive.actOn(id, value);
        return;
    }
    if (StationCounters::isCommand(id)) {
        m_counters.actOn(id, value);
        return;
    }
    switch (id) {
    case StartCommand:
        if (value != 0)
            startStation(value == 1 ? ReasonRemoteStart : ReasonOperator);
        setFloat(id, 0.0f);
        break;
    case StopCommand:
        if (value != 0)
            stopStation(value == 1 ? ReasonRemoteStop : ReasonOperator);
        setFloat(id, 0.0f);
        break;
    case BlockReset:
        if (value != 0 && state() == Blocked) {
            qInfo("Block reset: the station is stopped and may be started again");
            setState(Stopped);
            setFloat(ConditionFlag, 0.0f);
            m_protections.clearRestartCounts();
        }
        setFloat(id, 0.0f);
        break;
    case Resynchronise:
        if (value != 0)
            qInfo("Re-synchronisation requested");
        setFloat(id, 0.0f);
        break;
    case AlarmLogRecord:
        if (value != 0) {
            qInfo("Alarm log recorded");
            recordEvent({ classService, eventAlarmLogRecord, 0, 0 });
        }
        setFloat(id, 0.0f);
        break;
    case LogCopy:
        if (value == 1) {
            qInfo("Log copy started");
            finishLater(LogCopy, word, [this] { copyLogsToUsb(); });
        }
        break;
    case LogClear:
    case ServiceLogClear:
        if (value == 1) {
            qInfo("%s deletion started", id == LogClear ? "Event log" : "Service log");
            finishLater(id, word, [this, id] {
                if (id == LogClear)
                    m_events.clear();
                setFloat(id, 0.0f);
                recordEvent({ classService, id == LogClear ? eventLogClear : eventServiceLogClear, 0, 0 });
                qInfo("%s deleted", id == LogClear ? "Event log" : "Service log");
            });
        }
        break;
    case CompressCommand:
        if (value == 1 || value == 3) {
            qInfo("Compressed log being prepared");
            setFloat(CompressState, 1.0f);
            setFloat(CompressSize, 0.0f);
            finishLater(CompressState, m_parameters.word(CompressState), [this] {
                setFloat(CompressState, 2.0f);
                setFloat(CompressSize, float(m_archive.compressed().size()));
                setFloat(CompressCommand, 0.0f);
                qInfo("Compressed log ready: %d bytes", int(m_archive.compressed().size()));
            });
        } else if (value == 0) {
            setFloat(CompressState, 0.0f);
        }
        break;
    case ProfileSave:
    case ProfileLoad:
    case FactoryReset:
    case UsbSave:
    case UsbLoad:
        actOnConfigurationCommand(id, value);
        break;
    case ProtectionsReset:
        // Busy for a while, so that the panel's wait dialog has something
        // to wait for.
        if (value != 0) {
            qInfo("Restoring the factory settings of all protections");
            finishLater(id, word, [this] {
                for (const ProtectionFactory::Protection &protection : ProtectionFactory::protections())
                    restoreProtection(protection);
                setFloat(ProtectionsReset, 0.0f);
            });
        }
        break;
    case PowerOff:
    case Reboot:
        // Two phases: the station raises the request, the panel answers 0
        // and then acts itself.
        if (value == 0 && commandValue(previous) != 0)
            qInfo("The panel acknowledged the %s request and acts on it",
                  id == PowerOff ? "power-off" : "reboot");
        break;
    case SoftwareUpdate:
        qInfo("Software update state %lld reported by the panel", value);
        break;
    case UpdateSoft:
        // Updating (3) for a while, then done (2): the panel shows its
        // progress meanwhile and answers the end with 0.
        if (value == 1) {
            qInfo("Software update requested");
            finishLater(id, word, [this] {
                setFloat(UpdateSoft, 3.0f);
                finishLater(UpdateSoft, m_parameters.word(UpdateSoft), [this] {
                    qInfo("Software update finished");
                    setFloat(UpdateSoft, 2.0f);
                });
            });
        }
        break;
    case RebootSoft:
        // The panel restarts through the two-phase reboot request.
        if (value == 1) {
            qInfo("Software restart requested: the panel is asked to reboot");
            setFloat(RebootSoft, 0.0f);
            setFloat(Reboot, 1.0f);
        }
        break;
    case SensorLinkCountersReset:
    case SensorConfigurationSearch:
    case SensorStaticRead:
    case SensorReset:
        actOnSensorCommand(id, value, word);
        break;
    default:
        break;
    }
}

void CoreSimulator::actOnConfigurationCommand(quint16 id, qint64 value)
{
    // The profile commands carry the profile's number; the others act on 1.
    if (value != 1 && id != ProfileSave && id != ProfileLoad) {
        setFloat(id, 0.0f);
        return;
    }
    // A load under a running motor is taken and ignored rather than refused:
    // a refusal would cost the panel its retries and a dropped-write warning
    // for what is only the wrong moment.
    if ((id == ProfileLoad || id == UsbLoad) && motorRuns()) {
        qWarning("Set-points not loaded: the motor runs");
        setFloat(id, 0.0f);
        return;
    }
    switch (id) {
    case ProfileSave:
        m_configurations.saveProfile(int(value));
        // Bits set from outside (a script's "set 1079") stay as they are.
        setFloat(ProfileMask,
                 float(quint32(commandValue(m_parameters.word(ProfileMask))) | 1u << (value - 1)));
        setFloat(ActiveConfiguration, float(value));
        recordEvent({ classService, eventProfileSave, 0, unTypeData::fromFloat(float(value)).word });
        qInfo("Set-points saved to profile %lld", value);
        break;
    case ProfileLoad:
        if (!m_configurations.loadProfile(int(value))) {
            qWarning("Profile %lld holds no set-points: nothing loaded", value);
            break;
        }
        setFloat(ActiveConfiguration, float(value));
        recordEvent({ classService, eventProfileLoad, 0, unTypeData::fromFloat(float(value)).word });
        qInfo("Set-points loaded from profile %lld", value);
        break;
    case FactoryReset:
        m_configurations.restoreFactory();
        setFloat(ActiveConfiguration, 0.0f);
        recordEvent({ classService, eventFactoryReset, 0, 0 });
        qInfo("Every set-point reset to its factory value");
        break;
    case UsbSave:
        saveConfigurationToUsb();
        break;
    case UsbLoad:
        loadConfigurationFromUsb();
        break;
    default:
        break;
    }
    finishConfigurationCommand(id);
}

void CoreSimulator::saveConfigurationToUsb()
{
    QString error;
    if (!m_usb.save({ { configurationFile, m_configurations.text() } }, &error)) {
        qWarning("Set-points not saved: %s", qUtf8Printable(error));
        recordEvent({ classService, eventUsbDriveMissing, 0, 0 });
        return;
    }
    recordEvent({ classService, eventUsbSave, 0, 0 });
    qInfo("Set-points saved to %s in %s", qUtf8Printable(configurationFile), qUtf8Printable(m_usb.folder()));
}

void CoreSimulator::loadConfigurationFromUsb()
{
    QByteArray text;
    QString error;
    if (!m_usb.load(configurationFile, &text, &error)) {
        qWarning("Set-points not loaded: %s", qUtf8Printable(error));
        recordEvent({ classService, eventUsbDriveMissing, 0, 0 });
        return;
    }
    if (!m_configurations.loadText(text, &error)) {
        qWarning("Set-points not loaded from %s: %s", qUtf8Printable(configurationFile),
                 qUtf8Printable(error));
        return;
    }
    // The working set now matches no profile of this station.
    setFloat(ActiveConfiguration, 0.0f);
    recordEvent({ classService, eventUsbLoad, 0, 0 });
    qInfo("Set-points loaded from %s in %s", qUtf8Printable(configurationFile),
          qUtf8Printable(m_usb.folder()));
}

void CoreSimulator::finishConfigurationCommand(quint16 id)
{
    finishLater(
        id, m_parameters.word(id), [this, id] { setFloat(id, 0.0f); }, configurationActionMs);
}

void CoreSimulator::actOnSensorCommand(quint16 id, qint64 value, quint32 word)
{
    switch (id) {
    case SensorLinkCountersReset:
        if (value != 0)
            m_sensors.clearLinkCounters();
        setFloat(id, 0.0f);
        break;
    case SensorConfigurationSearch:
        if (value == 1) {
            qInfo("Searching the USB drive for the downhole sensor configuration files");
            finishLater(id, word, [this] {
                QString error;
                if (!m_usb.isPlugged(&error)) {
                    qWarning("Configuration search: %s", qUtf8Printable(error));
                    recordEvent({ classService, eventUsbDriveMissing, 0, 0 });
                }
                const int result = DownholeSensors::findConfigurationFiles(m_usb);
                qInfo("Configuration search result %d", result);
                setFloat(SensorConfigurationSearch, float(result));
            });
        }
        break;
    default:
        // The sensor's reset and the reading of its static parameters take
        // a moment on the slow link.
        if (value != 0) {
            qInfo("Downhole sensor %s", id == SensorReset ? "reset" : "static parameters read");
            finishLater(id, word, [this, id] { setFloat(id, 0.0f); });
        }
        break;
    }
}

void CoreSimulator::restoreProtection(const ProtectionFactory::Protection &protection)
{
    // Only the values that really change go to the panel.
    qInfo("Factory settings of the %s protection restored", protection.name);
    for (const ProtectionFactory::Setting &setting : protection.settings)
        setFloat(setting.id, setting.value);
}

void CoreSimulator::finishLater(quint16 id, quint32 whileBusy, const std::function<void()> &action,
                                int delayMs)
{
    // Whoever changes the parameter meanwhile cancels the action.
    QTimer::singleShot(delayMs, this, [this, id, whileBusy, action] {
        if (m_parameters.word(id) == whileBusy)
            action();
    });
}

void CoreSimulator::copyLogsToUsb()
{
    const QString stem = archiveFileStem();
    QString error;
    if (!m_usb.save({ { stem + QStringLiteral("_log.csv"), m_archive.plain() },
                      { stem + QStringLiteral("_log.qz"), m_archive.compressed() },
                      { stem + QStringLiteral("_events.bin"), m_events.records() } },
                    &error)) {
        // Back to 0 rather than 2: the panel closes its progress without
        // telling the operator that the copy is done.
        qWarning("Log copy failed: %s", qUtf8Printable(error));
        setFloat(LogCopy, 0.0f);
        recordEvent({ classService, eventUsbDriveMissing, 0, 0 });
        return;
    }
    qInfo("Log copy finished: %s_* in %s", qUtf8Printable(stem), qUtf8Printable(m_usb.folder()));
    // The panel answers the 2 with a 0 and tells the operator.
    setFloat(LogCopy, 2.0f);
    recordEvent({ classService, eventLogCopy, 0, 0 });
}

QString CoreSimulator::archiveFileStem() const
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(m_parameters.word(Clock), Qt::UTC);
    return QStringLiteral("%1-%2-%3_%4")
        .arg(qint64(m_parameters.value(OilField)))
        .arg(qint64(m_parameters.value(WellPad)))
        .arg(qint64(m_parameters.value(Well)))
        .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

void CoreSimulator::setUsbFolder(const QString &folder)
{
    m_usb.setFolder(folder);
    qInfo("USB drive folder: %s", qUtf8Printable(folder));
}

QByteArray CoreSimulator::takeChanges()
{
    QByteArray data;
    for (const ParameterTable::Change &change : m_parameters.takeChanges(maxChangesPerReply)) {
        data.append(char(change.kind));
        appendBigEndian16(data, change.id);
    }
    return data;
}

QByteArray CoreSimulator::takeNewEvents()
{
    QByteArray data;
    for (quint32 address : m_events.takeNew(maxEventsPerReply))
        appendBigEndian32(data, address);
    return data;
}

QByteArray CoreSimulator::readEvents(const QByteArray &payload) const
{
    QByteArray data;
    for (int offset = 0; offset + 4 <= payload.size(); offset += 4)
        data.append(m_events.read(qFromBigEndian<quint32>(bytesOf(payload, offset))));
    return data;
}

QByteArray CoreSimulator::readSoftware(const QByteArray &payload) const
{
    const quint32 address = qFromBigEndian<quint32>(bytesOf(payload));
    const quint16 count = qFromBigEndian<quint16>(bytesOf(payload, 4));
    return payload + m_software.read(address, count);
}

QByteArray CoreSimulator::readLog(quint8 code, const QByteArray &descriptor) const
{
    const quint32 offset = qFromLittleEndian<quint32>(bytesOf(descriptor, 3));
    const quint32 count = qFromLittleEndian<quint32>(bytesOf(descriptor, 7));
    const QByteArray &archive = code == ReadLog ? m_archive.plain() : m_archive.compressed();
    const QByteArray log = LogArchive::slice(archive, offset, count, maxLogReplyData - logDescriptorSize);
    QByteArray data = descriptor;
    qToLittleEndian<quint32>(static_cast<quint32>(log.size()), reinterpret_cast<uchar *>(data.data()) + 11);
    return data + log;
}

bool CoreSimulator::setWord(quint16 id, quint32 word)
{
    if (!m_parameters.setWord(id, word))
        return false;
    m_parameters.markChanged(id, ParameterTable::Value);
    if (id == Clock)
        m_clockOffset = qint64(word) - qint64(localNow());
    if (id == DownholeSensors::typeParameter)
        tickSensors();
    const int input = AnalogInputs::inputOfQuantity(id);
    if (input >= 0)
        followAnalogQuantity(input);
    if (TransformerModel::isInput(id))
        TransformerModel::follow(m_parameters);
    if (id == MeterType)
        setFloat(MeterLink, commandValue(word) != 0 ? 1.0f : 0.0f);
    if (StationOutputs::isAnalogSource(id))
        m_outputs.followAnalogSources();
    if (BypassSync::isCommand(id))
        m_bypass.command(id);
    return true;
}

void CoreSimulator::followAnalogQuantity(int input)
{
    const quint8 physic
        = AnalogInputs::physicOf(commandValue(m_parameters.word(AnalogInputs::quantityParam(input))));
    for (const quint16 id : AnalogInputs::scaledParams(input))
        m_parameters.setPhysic(id, physic);
}

quint32 CoreSimulator::recordEvent(const EventMemory::Event &event)
{
    return m_events.record(event, m_parameters.word(Clock));
}

bool CoreSimulator::loadImage(const QByteArray &image, bool high, QString *error)
{
    if (!m_software.loadImage(image, high, error))
        return false;
    qInfo("Software image of %d bytes loaded at 0x%X; update flag raised", int(image.size()),
          high ? SoftwareMemory::highHeaderAddress : SoftwareMemory::lowHeaderAddress);
    recordEvent({ classService, eventSoftwareImage, 0, 0 });
    setFloat(SoftwareUpdate, 1.0f);
    return true;
}

void CoreSimulator::startStation(int reason)
{
    if (state() != Stopped) {
        qInfo("Start ignored: station state %d", state());
        return;
    }
    qInfo("Start (reason %d): ramping to %.2f Hz", reason, double(m_parameters.value(FrequencySetPoint)));
    endRestartWait();
    setState(Starting);
    m_protections.motorStarted();
    m_counters.started();
    restartRunStopTime(true);
    m_parameters.setWord(LastStartTime, m_parameters.word(Clock));
    setFloat(LastStartReason, reason);
    recordEvent({ classStart, quint16(reason), 0, 0 });
}

bool CoreSimulator::tripMotorOverload()
{
    const ProtectionMonitor::Protection &overload = ProtectionMonitor::motorOverload();
    if (state() != Running || !m_protections.isOn(overload))
        return false;
    tripProtection(overload);
    return true;
}

void CoreSimulator::tripProtection(const ProtectionMonitor::Protection &protection)
{
    const float measured = m_protections.measurement(protection);
    const quint32 setPoint = m_parameters.word(protection.setPoint);
    qInfo("Protection trip, %s: %.2f against the set-point %.2f", protection.name, double(measured),
          double(unTypeData::fromWord(setPoint).toFloat()));
    recordEvent({ classProtection, protection.tripEvent, unTypeData::fromFloat(measured).word, setPoint });
    m_counters.tripped();
    stopStation(protection.stopReason);
    m_tripAfterStop = &protection;
    m_tripOutcome = m_protections.outcomeOfTrip(protection);
}

void CoreSimulator::stopStation(int reason)
{
    if (m_restartFor) {
        cancelRestart(reason);
        return;
    }
    if (state() != Starting && state() != Running) {
        qInfo("Stop ignored: station state %d", state());
        return;
    }
    qInfo("Stop (reason %d): braking from %.2f Hz", reason, double(m_frequency));
    setState(Braking);
    m_counters.stopped();
    restartRunStopTime(false);
    m_tripAfterStop = nullptr;
    m_parameters.setWord(LastStopTime, m_parameters.word(Clock));
    setFloat(LastStopReason, reason);
    setFloat(LastStopCurrent, m_parameters.value(CurrentAverage));
    setFloat(LastStopFrequency, m_frequency);
    recordEvent({ classStop, quint16(reason), 0, 0 });
}

void CoreSimulator::tickClock()
{
    const quint32 now = static_cast<quint32>(qint64(localNow()) + m_clockOffset);
    m_parameters.setWord(Clock, now);
    const QDate date = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date();
    setFloat(Month, date.month());
    setFloat(Day, date.day());
}

void CoreSimulator::tickStation()
{
    const float seconds = m_tickElapsed.restart() / 1000.0f;
    m_modes.tick(motorRuns());
    const float step = m_modes.rampRate(rampRate) * seconds;
    const float setPoint = qMax(0.0f, m_modes.targetFrequency(m_parameters.value(FrequencySetPoint)));
    switch (state()) {
    case Starting:
    case Running:
        if (m_frequency < setPoint)
            m_frequency = qMin(setPoint, m_frequency + step);
        else
            m_frequency = qMax(setPoint, m_frequency - step);
        if (state() == Starting && m_frequency == setPoint) {
            qInfo("Running at %.2f Hz", double(m_frequency));
            setState(Running);
        }
        updateMeasurements();
        break;
    case Braking:
        m_frequency = qMax(0.0f, m_frequency - step);
        if (m_frequency > 0.0f) {
            updateMeasurements();
        } else {
            qInfo("Stopped");
            setState(Stopped);
            clearMeasurements();
            finishTrip();
        }
        break;
    default:
        if (m_frequency > 0.0f) {
            // Stopped by other means than a stop command (blocked, or the
            // state written from outside): the motor is off at once.
            m_frequency = 0.0f;
            clearMeasurements();
        }
    }
}

void CoreSimulator::tickRunStopTime()
{
    const quint16 id = m_runTimeCounts ? RunTime : StopTime;
    const float seconds = float(m_runStopTime.elapsed() / 1000);
    // Shown as hh:mm:ss, so the count stops at the largest time that fits.
    if (const ParameterTable::Parameter *parameter = m_parameters.find(id))
        setFloat(id, qMin(seconds, parameter->max));
}

void CoreSimulator::restartRunStopTime(bool running)
{
    m_runTimeCounts = running;
    m_runStopTime.start();
    setFloat(running ? RunTime : StopTime, 0.0f);
}

float CoreSimulator::speedRatio() const
{
    const float ratedFrequency
        = m_parameters.value(RatedFrequency) > 0 ? m_parameters.value(RatedFrequency) : 50.0f;
    return m_frequency / ratedFrequency;
}

void CoreSimulator::updateMeasurements()
{
    const float ratio = speedRatio();
    // A centrifugal pump: torque, and so load, grows with the square of speed.
    const float load = 70.0f * ratio * ratio;
    const float powerFactor = m_parameters.value(RatedPowerFactor) * (0.6f + 0.4f * qMin(ratio, 1.0f));

    setFloat(OutputFrequency, m_frequency);
    setFloat(MotorSpeed, std::round(m_parameters.value(RatedSpeed) * ratio));
    setFloat(MotorLoad, std::round(noisy(load)));
    setFloat(MotorLoadCalculated, std::round(noisy(load)));
    setFloat(PowerFactor, powerFactor);
    const float current = updateMotorCurrents(load);
    const float voltage = updateMotorVoltages(ratio);
    updateDriveOutput(ratio, current);
    // The running motor makes the supply wobble a little.
    updateSupply(updatePowers(voltage, current, powerFactor));
    CorrectionModel::followOutputs(m_parameters);
}

float CoreSimulator::updateMotorCurrents(float load)
{
    const float current
        = m_parameters.value(RatedCurrent) * (noLoadCurrent + (1.0f - noLoadCurrent) * load / 100.0f);
    const ThreePhases phases = ThreePhases::measure(current, false);
    ThreePhases measured = phases;
    for (int phase = 0; phase < 3; ++phase)
        measured.values[phase] *= CorrectionModel::currentGain(m_parameters, phase);
    for (int phase = 0; phase < 3; ++phase)
        setFloat(quint16(CurrentA + phase), measured.values[phase]);
    setFloat(CurrentUnbalance, measured.unbalance());
    setFloat(MotorCurrent, measured.average());
    setFloat(CurrentAverage, measured.average());
    // The drive's side follows what flows, not what the sensors make of it.
    return phases.average();
}

float CoreSimulator::updateMotorVoltages(float ratio)
{
    const float optimised = 1.0f - m_modes.voltageReduction() / 100.0f;
    const float voltage
        = m_parameters.value(RatedVoltage) * ratio * optimised * CorrectionModel::voltageGain(m_parameters);
    const ThreePhases phases = ThreePhases::measure(voltage, true);
    for (int phase = 0; phase < 3; ++phase)
        setFloat(quint16(MotorVoltageAB + phase), phases.values[phase]);
    setFloat(MotorVoltageUnbalance, phases.unbalance());
    setFloat(MotorVoltageAverage, std::round(phases.average()));
    return phases.average();
}

void CoreSimulator::updateDriveOutput(float ratio, float motorCurrent)
{
    // The step-up transformer turns the motor current into a larger one on
    // the drive's side.
    const float driveCurrent = motorCurrent * m_parameters.value(RatedVoltage) / driveVoltage;
    setFloat(OutputVoltage,
             std::round(driveVoltage * qMin(ratio, 1.0f) * CorrectionModel::voltageGain(m_parameters)));
    for (int phase = 0; phase < 3; ++phase)
        setFloat(quint16(DriveCurrentU + phase),
                 noisy(driveCurrent) * CorrectionModel::currentGain(m_parameters, phase));
    setFloat(DriveCurrent, driveCurrent);
}

float CoreSimulator::updatePowers(float motorVoltage, float motorCurrent, float powerFactor)
{
    const float apparent = sqrt3 * motorVoltage * motorCurrent;
    const float active = apparent * powerFactor;
    setFloat(MotorApparentPower, apparent);
    setFloat(MotorActivePower, active);
    setFloat(MotorReactivePower, std::sqrt(qMax(0.0f, apparent * apparent - active * active)));
    setFloat(ApparentPower, apparent / lineEfficiency);
    setFloat(ActivePower, active / lineEfficiency);
    return active / lineEfficiency / driveEfficiency;
}

void CoreSimulator::updateSupply(float activePower)
{
    const bool loaded = activePower > 0.0f;
    const auto voltages = [loaded](float nominal) {
        return loaded ? ThreePhases::measure(nominal, true) : ThreePhases::steady(nominal);
    };
    const ThreePhases phaseVoltages = voltages(phaseVoltage);
    const ThreePhases lineVoltages = voltages(lineVoltage);
    const float apparentPower = activePower / supplyPowerFactor;
    const ThreePhases currents = ThreePhases::measure(apparentPower / (sqrt3 * lineVoltage), false);
    for (int phase = 0; phase < 3; ++phase) {
        setFloat(quint16(SupplyPhaseVoltageA + phase), phaseVoltages.values[phase]);
        setFloat(quint16(SupplyLineVoltageAB + phase), lineVoltages.values[phase]);
        setFloat(quint16(SupplyCurrentA + phase), currents.values[phase]);
    }
    setFloat(SupplyCurrentUnbalance, currents.unbalance());
    setFloat(SupplyActivePower, activePower);
    setFloat(SupplyApparentPower, apparentPower);
    setFloat(SupplyFrequency,
             loaded ? std::round(noisy(supplyFrequency) * 100.0f) / 100.0f : supplyFrequency);
}

void CoreSimulator::clearMeasurements()
{
    for (quint16 id : motorMeasurements)
        setFloat(id, 0.0f);
    updateSupply(0.0f);
    CorrectionModel::followOutputs(m_parameters);
}

void CoreSimulator::setFloat(quint16 id, float value)
{
    m_parameters.setValue(id, value);
}

void CoreSimulator::tickSensors()
{
    m_sensors.tick({ speedRatio(), m_parameters.value(MotorLoad) });
}

void CoreSimulator::tickProtections()
{
    if (const ProtectionMonitor::Protection *tripped = m_protections.watch(motorRuns()))
        tripProtection(*tripped);
    showTripDelay(motorRuns() && m_protections.isDelaying());
}

void CoreSimulator::showTripDelay(bool delaying)
{
    if (delaying) {
        setCondition(conditionTripDelay);
        setFloat(ConditionFlag, flagTripDelay);
    } else if (m_tripDelayShown) {
        setFloat(ConditionFlag, 0.0f);
        if (motorRuns())
            setState(State(state()));
    }
    m_tripDelayShown = delaying;
}

void CoreSimulator::finishTrip()
{
    const ProtectionMonitor::Protection *protection = m_tripAfterStop;
    m_tripAfterStop = nullptr;
    if (!protection)
        return;
    switch (m_tripOutcome) {
    case ProtectionMonitor::Outcome::Restart:
        beginRestartWait(*protection);
        break;
    case ProtectionMonitor::Outcome::Block:
        blockStation(*protection);
        break;
    case ProtectionMonitor::Outcome::StayStopped:
        qInfo("No automatic restart after the %s trip", protection->name);
        break;
    }
}

void CoreSimulator::blockStation(const ProtectionMonitor::Protection &protection)
{
    // Until the operator lifts the block (parameter 774).
    qInfo("Blocked by the %s protection", protection.name);
    setState(Blocked);
    setFloat(ConditionFlag, flagBlocked);
    recordEvent(
        { classProtection, quint16(protection.tripEvent + ProtectionMonitor::blockEventOffset), 0, 0 });
}

void CoreSimulator::beginRestartWait(const ProtectionMonitor::Protection &protection)
{
    m_restartFor = &protection;
    m_restartDelay = qMax(0, qRound(m_parameters.value(protection.restartDelay)));
    m_restartCountdown = m_restartDelay;
    m_restartWait.start();
    qInfo("Waiting %d s for automatic restart %d after the %s trip", m_restartDelay,
          m_protections.restartCount(protection), protection.name);
    // The restart screen shows which restart of the series the station
    // waits for.
    setFloat(RestartCount, float(m_protections.restartCount(protection)));
    setFloat(TimeToStart, float(m_restartCountdown));
    setFloat(ConditionFlag, flagRestartWait);
    setCondition(conditionRestartWait);
}

void CoreSimulator::cancelRestart(int reason)
{
    // The station stays stopped, now by whoever cancelled, and the journal
    // says so as it does for any stop.
    qInfo("Automatic restart cancelled (reason %d)", reason);
    endRestartWait();
    setCondition(conditionStopped);
    setFloat(LastStopReason, reason);
    recordEvent({ classStop, quint16(reason), 0, 0 });
}

void CoreSimulator::tickRestart()
{
    if (!m_restartFor)
        return;
    const int left = qMax(0, m_restartDelay - int(m_restartWait.elapsed() / 1000));
    if (left == 0) {
        qInfo("Automatic restart after the %s trip", m_restartFor->name);
        startStation(m_restartFor->restartReason);
        return;
    }
    if (left == m_restartCountdown)
        return;
    m_restartCountdown = left;
    setFloat(TimeToStart, float(left));
}

void CoreSimulator::endRestartWait()
{
    if (!m_restartFor)
        return;
    m_restartFor = nullptr;
    m_restartCountdown = 0;
    setFloat(TimeToStart, 0.0f);
    setFloat(ConditionFlag, 0.0f);
}

void CoreSimulator::setState(State state)
{
    setFloat(StationState, float(state));
    switch (state) {
    case Stopped:
        setCondition(conditionStopped);
        break;
    case Braking:
        setCondition(conditionBraking);
        break;
    case Starting:
        setCondition(conditionStarting);
        break;
    case Running:
        setCondition(conditionRunning);
        break;
    case Blocked:
        setCondition(conditionBlocked);
        break;
    }
}

void CoreSimulator::setCondition(int condition)
{
    setFloat(Condition, float(condition));
}

bool CoreSimulator::motorRuns() const
{
    return state() == Starting || state() == Running;
}

int CoreSimulator::state() const
{
    return static_cast<int>(unTypeData::fromWord(m_parameters.word(StationState)).toInteger());
}
