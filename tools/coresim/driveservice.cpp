/*
 * Carries out the drive's service commands written into the parameter table. actOn starts the
 * software update, clears the link counters or restores set-points, and finishLater sets the
 * command back to 0 a second later. The update runs on m_updateTimer, whose ticks in stepUpdate
 * raise the progress until the image is sent. The drive link works on the same table and is polled
 * through tick.
 */
#include "driveservice.h"

#include "parametertable.h"

#include <algorithm>

namespace {

// The drive's own set-points, which a restore puts back to their factory
// values.
constexpr quint16 firstDriveParameter = 10000;
constexpr quint16 lastDriveParameter = 10559;
constexpr quint16 updateProgress = 724;
constexpr quint16 updateSize = 725;

// Sets bit n for each value n; valueBits({ 0, 2 }) gives 0b101 = 5, the mask that ResetProxy
// carries.
constexpr quint32 valueBits(std::initializer_list<int> values)
{
    quint32 bits = 0;
    for (int value : values)
        bits |= 1u << value;
    return bits;
}

const struct
{
    quint16 id;
    quint32 values;
} commands[] = {
    // 0 also from the panel, when it has seen the update finish.
    { DriveService::UpdateSoftware, valueBits({ 0, DriveService::updateRunning }) },
    { DriveService::ApplyPortSettings, valueBits({ 0, 1 }) },
    { DriveService::ResetLinkCounters, valueBits({ 0, 1 }) },
    { DriveService::RestoreFactory, valueBits({ 0, 1 }) },
    { DriveService::ResetProxy, valueBits({ 0, DriveService::proxyReset }) },
};

// The motor's nameplate: kept in the drive's block, but the motor's data,
// not the drive's settings.
const quint16 motorNameplate[] = { 10015, 10016, 10017, 10018, 10019, 10020, 10024, 10283 };

// A parameter is restored only when all of these hold: its id lies in 10000-10559, it is not part
// of the motor's nameplate, its operation is 2 or 3, its mask is non-empty and its physic is not
// 1.
bool isDriveSetPoint(const ParameterTable::Parameter &parameter)
{
    return parameter.id >= firstDriveParameter && parameter.id <= lastDriveParameter
        && std::find(std::begin(motorNameplate), std::end(motorNameplate), parameter.id)
        == std::end(motorNameplate)
        && (parameter.operation == 2 || parameter.operation == 3) && !parameter.mask.isEmpty()
        && parameter.physic != 1;
}

} // namespace

DriveService::DriveService(ParameterTable &parameters, QObject *parent)
    : QObject(parent)
    , m_parameters(parameters)
    , m_link(parameters)
{
    m_updateTimer.setInterval(updateStepMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &DriveService::stepUpdate);
}

bool DriveService::isCommand(quint16 id)
{
    return acceptedValues(id) != 0;
}

quint32 DriveService::acceptedValues(quint16 id)
{
    const auto *command = std::find_if(std::begin(commands), std::end(commands),
                                       [id](const auto &entry) { return entry.id == id; });
    // An id missing from the table gives 0, which isCommand reads as no command.
    return command != std::end(commands) ? command->values : 0;
}

void DriveService::actOn(quint16 id, qint64 value)
{
    // Writing 0 never starts anything; it only stops an update still in progress, leaving the
    // progress and the size where they stand.
    if (value == 0) {
        if (id == UpdateSoftware && m_updateTimer.isActive()) {
            qInfo("Drive software update cancelled");
            m_updateTimer.stop();
        }
        return;
    }
    switch (id) {
    case UpdateSoftware:
        startUpdate();
        break;
    case ApplyPortSettings:
        qInfo("Drive port settings applied");
        finishLater(id);
        break;
    case ResetLinkCounters:
        m_link.clearCounters();
        finishLater(id);
        break;
    case RestoreFactory:
        restoreFactory();
        finishLater(id);
        break;
    case ResetProxy:
        qInfo("Drive proxy reset");
        finishLater(id);
        break;
    default:
        break;
    }
}

void DriveService::startUpdate()
{
    qInfo("Drive software update started: %d kB", updateKilobytes);
    m_parameters.setValue(updateSize, 0.0f);
    // stepUpdate adds to the stored progress, so zeroing it here makes a restarted update count
    // from 0 again.
    m_parameters.setValue(updateProgress, 0.0f);
    m_updateTimer.start();
}

// The image's size comes with the first block, once the panel follows the
// update it saw start.
void DriveService::stepUpdate()
{
    m_parameters.setValue(updateSize, float(updateKilobytes));
    const float sent
        = qMin(m_parameters.value(updateProgress) + float(updateStepKilobytes), float(updateKilobytes));
    m_parameters.setValue(updateProgress, sent);
    if (sent < float(updateKilobytes))
        return;
    m_updateTimer.stop();
    qInfo("Drive software update finished");
    m_parameters.setValue(UpdateSoftware, float(updateFinished));
    // The panel answers the end with 0; without a panel the controller
    // clears it itself.
    finishLater(UpdateSoftware);
}

void DriveService::restoreFactory()
{
    int restored = 0;
    for (quint16 id : m_parameters.ids()) {
        const ParameterTable::Parameter *parameter = m_parameters.find(id);
        // Only values that differ from the factory word are written and counted, so a second
        // restore in a row reports 0 changed.
        if (isDriveSetPoint(*parameter) && parameter->word != parameter->factory) {
            m_parameters.setWord(id, parameter->factory);
            ++restored;
        }
    }
    qInfo("Drive set-points restored to their factory values: %d changed", restored);
}

void DriveService::finishLater(quint16 id)
{
    // The word seen now is kept so that a later write, such as the panel's 0 or a new command, is
    // not undone when the timer fires.
    const quint32 whileBusy = m_parameters.word(id);
    QTimer::singleShot(commandMs, this, [this, id, whileBusy] {
        if (m_parameters.word(id) == whileBusy)
            m_parameters.setValue(id, 0.0f);
    });
}
