/*
 * Reacts to value reports from the Parameters store. slotParamUpdated lets only value reports with
 * numeric values through, and actOn dispatches each one by parameter number. The handlers either
 * emit signals to the GUI, answer the controller through write(), or drive SystemCommand for the
 * address, gateway, clock, power-off and reboot. Fields holding each parameter's previous value
 * turn single reports into transitions. Two single-shot timers collect the octet reports of an
 * address or gateway before applying them, and m_clockSet limits the clock to being set once.
 */
#include "parametershandler.h"

#include "parameters.h"

#include <cmath>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {

// NaN fails every comparison, so it is never an octet; 12.5 and 256 are rejected too.
bool isOctet(float value)
{
    return value >= 0.0f && value <= 255.0f && value == std::floor(value);
}

} // namespace

ParametersHandler::ParametersHandler(Parameters *parameters, const SystemCommand &systemCommand)
    : QObject(parameters)
    , m_params(parameters)
    , m_systemCommand(systemCommand)
{
    // Each octet report restarts its timer, so the eight address and mask reports of one reply
    // lead to a single apply 500 ms after the last one.
    for (QTimer *timer : { &m_addressTimer, &m_gatewayTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(addressDelayMs);
    }
    connect(&m_addressTimer, &QTimer::timeout, this, &ParametersHandler::setIpAddress);
    connect(&m_gatewayTimer, &QTimer::timeout, this, &ParametersHandler::setGateway);
}

void ParametersHandler::slotParamUpdated(quint16 id, quint8 cmd)
{
    // cmd 0 is the signal's default and is skipped together with limit and physical-quantity
    // reports, so only reports tagged with a real value command act.
    if (cmd == 0 || cmd == ParamCmd::Min || cmd == ParamCmd::Max || cmd == ParamCmd::Physic)
        return;
    const float value = m_params->get(id);
    if (std::isnan(value))
        return;
    actOn(id, value);
}

void ParametersHandler::actOn(quint16 id, float value)
{
    switch (id) {
    case 13:
        changedCondition(int(unTypeData::fromFloat(value).toInteger()));
        break;
    case 562:
        // Only the first report of 562 sets the system clock; later reports are ignored while the
        // panel runs.
        if (!m_clockSet)
            setDateTime();
        break;
    case 570:
        onLanguage(value);
        break;
    case 578:
        onScadaProtocol(value);
        break;
    case 594:
        onLogCopy(value);
        break;
    case 595:
        onLogClear(value);
        break;
    case 633:
        changedConditionFlag(int(unTypeData::fromFloat(value).toInteger()));
        break;
    case 694:
        onPowerOffRequest(value);
        break;
    case 757:
        if (value == 1.0f || value == 3.0f)
            emit signalShowUpdateDialog();
        break;
    case 759:
        onRebootRequest(value);
        break;
    case 760:
        onResync(value);
        break;
    case 761:
    case 1031:
    case 1394:
    case 1729:
        // The wait dialog stays up while the value is non-zero and goes away on 0.
        emit signalShowWaitDialog(id, value != 0.0f);
        break;
    case 763:
        if (value == 1.0f)
            emit signalUpdateRequested();
        else if (value == 0.0f)
            emit signalUpdateEnded();
        break;
    case 765:
        if (value != 0.0f)
            emit signalShowErrorDialog(int(unTypeData::fromFloat(value).toInteger()));
        break;
    case 864:
    case 865:
    case 866:
    case 867:
    case 868:
    case 869:
    case 870:
    case 871:
        m_addressTimer.start();
        break;
    case 1209:
        emit signalSetBacklight(true);
        break;
    case 1326:
        if (value != 0.0f)
            emit signalRevozarDialog();
        break;
    case 1353:
    case 1354:
    case 1355:
    case 1356:
    case 1357:
    case 1358:
    case 1367:
        emit signalNtpSettingsChanged();
        break;
    case 1478:
        if (value == 1.0f)
            emit signalShowUsbConnectDialog();
        break;
    case 1513:
        if (value != 0.0f)
            emit signalIndicationDelay();
        break;
    case 2052:
    case 2053:
    case 2054:
    case 2055:
        m_gatewayTimer.start();
        break;
    case 2154:
        onDriveUpdate(value);
        break;
    default:
        break;
    }
}

void ParametersHandler::onLanguage(float value)
{
    // m_previousLanguage starts at -1, so the first report always announces a language change.
    if (value != m_previousLanguage)
        emit signalLanguageChanged();
    m_previousLanguage = value;
    emit signalSetBacklight(true);
}

void ParametersHandler::onScadaProtocol(float value)
{
    if (value != m_previousScadaProtocol)
        emit signalScadaProtocolChanged();
    m_previousScadaProtocol = value;
}

void ParametersHandler::onLogCopy(float value)
{
    if (value == 1.0f) {
        emit signalLogCopyStart();
    } else if (value == 2.0f) {
        // Writing 0 back acknowledges the finished copy and leaves 594 ready for the next request.
        write(594, 0);
        emit signalLogCopyFinish();
    }
}

void ParametersHandler::onLogClear(float value)
{
    // The finish is only announced on a 1 to 0 transition; a 0 after any other value, including
    // the initial -1, stays silent.
    if (value == 0.0f && m_previousLogClear == 1.0f)
        emit signalLogDelFinish();
    m_previousLogClear = value;
}

bool ParametersHandler::twoPhaseRequestDue(quint16 id, float value, float &previous)
{
    // For example, 0 then 1 writes the 0 answer without acting, and the following 0 with previous
    // at 1 makes the action due. A repeated 1 writes nothing.
    const bool due = value == 0.0f && previous == 1.0f;
    if (value == 1.0f && previous == 0.0f)
        write(id, 0);
    previous = value;
    return due;
}

void ParametersHandler::onPowerOffRequest(float value)
{
    if (twoPhaseRequestDue(694, value, m_previousPowerOff))
        cmdPowerOff();
}

void ParametersHandler::onRebootRequest(float value)
{
    if (twoPhaseRequestDue(759, value, m_previousReboot))
        cmdReboot();
}

void ParametersHandler::onResync(float value)
{
    if (value == 0.0f)
        return;
    // Clearing 760 first means a later non-zero report requests another full synchronisation.
    write(760, 0);
    emit signalSyncAllParams();
}

void ParametersHandler::onDriveUpdate(float value)
{
    if (value == 1.0f || value == 3.0f) {
        emit signalUpdateVsdStart();
    } else if (value == 2.0f) {
        write(2154, 0);
        emit signalUpdateVsdFinish();
    }
}

// The trip delay is shown unless the station's own drive reports no alarm;
// the restart countdown only while a restart is pending and the station
// stands still.
void ParametersHandler::changedConditionFlag(int flag)
{
    const bool ownDriveWithoutAlarm = m_params->getInteger(685) == 1 && m_params->get(843) == 0.0f;
    if (flag == 1 && !ownDriveWithoutAlarm)
        emit signalCcsDelay();
    emit signalCcsBlock(flag == 3);
    // Flag 2 only raises a pending restart while 13 reads 0; changedCondition covers the reverse
    // order, where state 0 arrives after the flag is already 2.
    if (flag == 2) {
        if (m_params->getInteger(13) == 0)
            emit signalCcsRestart(true);
    } else {
        emit signalCcsRestart(false);
    }
}

void ParametersHandler::changedCondition(int state)
{
    if (m_params->getInteger(633) == 2 && state == 0)
        emit signalCcsRestart(true);
}

QHostAddress ParametersHandler::addressFrom(quint16 firstId, const char *what) const
{
    quint32 address = 0;
    // The first parameter becomes the most significant byte: 192, 168, 1, 10 gives 0xC0A8010A.
    for (quint16 id = firstId; id < firstId + 4; ++id) {
        const float byte = m_params->get(id);
        if (!isOctet(byte)) {
            qWarning().noquote() << QStringLiteral(
                                        "%1: parameter %2 holds %3, not a byte 0..255; nothing set")
                                        .arg(QLatin1String(what))
                                        .arg(id)
                                        .arg(double(byte));
            // A null address tells the callers that nothing must be applied.
            return QHostAddress();
        }
        address = address << 8 | quint32(byte);
    }
    return QHostAddress(address);
}

void ParametersHandler::setIpAddress()
{
    const QHostAddress address = addressFrom(864, "Set Ip-address");
    const QHostAddress netmask = addressFrom(868, "Set Ip-address");
    // The address and the mask are applied together or not at all.
    if (address.isNull() || netmask.isNull())
        return;
    const bool started = m_systemCommand.setAddress(address, netmask);
    qDebug() << "Set Ip-address" << address.toString() << netmask.toString() << started;
}

void ParametersHandler::setGateway()
{
    // A gateway whose last octet is not yet a number is skipped quietly, before addressFrom could
    // warn about it.
    if (std::isnan(m_params->get(2055)))
        return;
    const QHostAddress gateway = addressFrom(2052, "Set Gateway");
    if (gateway.isNull())
        return;
    qDebug() << "Set Gateway" << gateway.toString();
    m_systemCommand.setDefaultGateway(gateway);
}

// The controller's clock is its wall-clock time counted as if it were UTC.
void ParametersHandler::setDateTime()
{
    // The flag is raised before the command, so a failed clock set is not retried.
    m_clockSet = true;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(m_params->getU32(562), Qt::OffsetFromUTC, 0);
    const QString text = time.toString(QStringLiteral("yyyy.MM.dd-hh:mm:ss"));
    qDebug() << "Set date time" << text;
    m_systemCommand.setDateTime(text);
}

void ParametersHandler::cmdPowerOff()
{
    qDebug() << "Power Off...";
    emit signalSetHlKeyboard(false);
    m_systemCommand.powerOff();
    // The application quits right after asking for power-off, whatever the command's outcome.
    QCoreApplication::quit();
}

void ParametersHandler::cmdReboot()
{
    qDebug() << "Reboot...";
    const bool started = m_systemCommand.reboot();
    qDebug() << "Reboot started:" << started;
    QCoreApplication::quit();
}

void ParametersHandler::write(quint16 id, int value)
{
    // This goes through the int overload, so the value is queued as a float; writeRefused is
    // ignored, and a refused acknowledgement is not retried.
    m_params->set(id, value);
}
