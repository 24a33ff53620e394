#include "spidriver.h"

#include "parameters.h"
#include "platformconfig.h"
#include "spiport.h"
#include "spithread.h"

#include <cstring>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTimer>

namespace {

constexpr int nextExchangeMs = 15;
constexpr int retryExchangeMs = 100;
constexpr int firstExchangeMs = 150;
constexpr int failuresBeforeLoss = 20;
constexpr int maxScadaBlock = SpiFrame::requestMax - 4;

quint16 readBigEndian16(const quint8 *p)
{
    return static_cast<quint16>(p[0] << 8 | p[1]);
}

quint32 readBigEndian32(const quint8 *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

quint32 readLittleEndian32(const quint8 *p)
{
    return quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | quint32(p[0]);
}

void writeBigEndian16(quint8 *p, quint16 value)
{
    p[0] = static_cast<quint8>(value >> 8);
    p[1] = static_cast<quint8>(value);
}

void writeBigEndian32(quint8 *p, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<quint8>(value >> (24 - 8 * i));
}

} // namespace

SpiDriver::SpiDriver(SpiThread *thread, bool debug, std::unique_ptr<SpiPort> port)
    : m_thread(thread)
    , m_debug(debug)
    , m_port(port ? std::move(port) : SpiPort::create(PlatformConfig::instance()))
    , m_logDescriptor(logDescriptorSize, '\0')
{
    qRegisterMetaType<quint8 *>("quint8*");
    if (m_thread) {
        connect(m_thread, &QThread::started, this, &SpiDriver::process);
        connect(m_thread, &QThread::finished, this, &QObject::deleteLater);
    }
}

SpiDriver::~SpiDriver()
{
    spiDebug(QStringLiteral("~SpiDriver"), QtWarningMsg);
}

void SpiDriver::connectParameters(Parameters *parameters)
{
    setWriteQueue(&parameters->writeQueue());
    connect(parameters, &Parameters::signalParamRead, this, &SpiDriver::slotParamRead);
    connect(parameters, &Parameters::signalMinRead, this, &SpiDriver::slotMinRead);
    connect(parameters, &Parameters::signalMaxRead, this, &SpiDriver::slotMaxRead);
    connect(parameters, &Parameters::signalPhysicRead, this, &SpiDriver::slotPhysicRead);
    connect(this, &SpiDriver::signalParamsUpdated, parameters, &Parameters::slotParamsUpdated,
            Qt::BlockingQueuedConnection);
    connect(this, &SpiDriver::signalStart, parameters, &Parameters::syncAllParams);
}

void SpiDriver::spiDebug(const QString &text, QtMsgType type) const
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    if (type == QtDebugMsg) {
        if (m_debug)
            qDebug().noquote() << now << text;
    } else {
        qWarning().noquote() << now << text;
    }
}

bool SpiDriver::checkDriver()
{
    if (m_port->isOpen())
        return true;
    if (m_port->open())
        return true;
    if (!m_deviceWarned) {
        spiDebug(QStringLiteral("[E] SPIDrive: SPIDriverCheck - SPI device not ready"), QtWarningMsg);
        m_deviceWarned = true;
    }
    return false;
}

void SpiDriver::resetConnectCounters()
{
    m_stats = Statistics();
}

void SpiDriver::process()
{
    spiDebug(QStringLiteral("SPIDrive: Process thread is started"), QtWarningMsg);
    resetConnectCounters();
    std::fill(std::begin(m_tasks), std::end(m_tasks), 0);
    m_tasks[TaskStatus] = 1;

    m_loopTimer = new QTimer(this);
    m_loopTimer->setSingleShot(true);
    // The cadence is what paces the link: a coarse timer would add up to a
    // millisecond to every frame.
    m_loopTimer->setTimerType(Qt::PreciseTimer);
    connect(m_loopTimer, &QTimer::timeout, this, &SpiDriver::loop);
    m_qualityTimer = new QTimer(this);
    m_qualityTimer->setInterval(1000);
    connect(m_qualityTimer, &QTimer::timeout, this, &SpiDriver::slotConnectQuality);

    m_loopTimer->start(firstExchangeMs);
    m_qualityTimer->start();
    emit signalStart();
}

void SpiDriver::slotConnectQuality()
{
    m_stats.quality = float(m_stats.success) * 100.0f / float(m_stats.total);
    if (!m_debug)
        return;
    spiDebug(QStringLiteral("[I] SPIDrive: Quality %1%, Task %2, Total %3, Success %4, Lost %5, ErrCrc %6, "
                            "ErrCrcSlave %7, ErrSlave %8")
                 .arg(double(m_stats.quality), 0, 'g', 6)
                 .arg(m_currentTask)
                 .arg(m_stats.total)
                 .arg(m_stats.success)
                 .arg(m_stats.lost)
                 .arg(m_stats.errCrc)
                 .arg(m_stats.errCrcSlave)
                 .arg(m_stats.errSlave),
             QtDebugMsg);
}

// ---------------------------------------------------------------------------
// One exchange

void SpiDriver::preparePackage(unsigned char *frame, unsigned int length)
{
    frame[0] = m_command;
    frame[1] = static_cast<quint8>(m_frameLength);
    SpiFrame::appendCrc(frame, length - 2);
    std::memset(m_transmit, 0, sizeof m_transmit);
    m_transmitLength = SpiFrame::stuff(frame, length, m_transmit);
}

bool SpiDriver::failsExchange(const char *message)
{
    spiDebug(QLatin1String(message), QtWarningMsg);
    ++m_stats.lost;
    return false;
}

bool SpiDriver::sendPackage(int timeoutMs)
{
    m_replyLength = 0;
    if (!checkDriver())
        return false;

    const int sent = m_port->transfer(m_transmit, m_receive, m_transmitLength, requestSpeedHz);
    ++m_stats.total;
    if (sent < 1)
        return failsExchange("[E] SPIDrive: sendPackage - SPI_NoAnswerReceived");

    std::memset(m_transmit, 0, pollLength);
    m_scanner.reset();
    bool overflow = false;
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(timeoutMs)) {
        if (m_port->transfer(m_transmit, m_receive, pollLength, pollSpeedHz) < 1)
            return failsExchange("[E] SPIDrive: sendPackage - SPI_NoAnswerReceived");
        overflow = !m_scanner.feed(m_receive, pollLength) || (!m_scanner.isComplete() && m_scanner.isFull());
        if (m_scanner.isComplete() || overflow)
            break;
    }
    if (overflow)
        spiDebug(QStringLiteral("[E] SPIDrive: sendPackage - Overflow while wait packet end"), QtWarningMsg);

    m_port->transfer(m_transmit, m_receive, 1, pollSpeedHz);

    switch (m_scanner.state()) {
    case SpiReplyScanner::State::Complete:
        ++m_stats.success;
        m_replyLength = m_scanner.length();
        return true;
    case SpiReplyScanner::State::WaitingForStart:
        spiDebug(QStringLiteral("[E] SPIDrive: sendPackage - No begin SPI_MARKER was founded"), QtDebugMsg);
        return false;
    case SpiReplyScanner::State::InsideFrame:
        spiDebug(QStringLiteral("[E] SPIDrive: sendPackage - No end SPI_MARKER was founded"), QtDebugMsg);
        return false;
    }
    return false;
}

bool SpiDriver::receivePackage()
{
    if (m_replyLength < SpiFrame::replyMin) {
        spiDebug(QStringLiteral("[E] SPIDrive: receivePackage - Recieved message is very short"),
                 QtWarningMsg);
        ++m_stats.errSlave;
        return false;
    }
    if (!SpiFrame::hasValidCrc(m_reply, m_replyLength)) {
        spiDebug(QStringLiteral("[E] SPIDrive: receivePackage - CRC Error"), QtDebugMsg);
        ++m_stats.errCrc;
        return false;
    }
    if (m_reply[2] == 1) {
        spiDebug(QStringLiteral("[E] SPIDrive: receivePackage - Error on Slave side"), QtDebugMsg);
        ++m_stats.errCrcSlave;
        return false;
    }
    if (m_reply[0] != m_command) {
        spiDebug(
            QStringLiteral("[E] SPIDrive: receivePackage - Error Master and Slave CMD are not identical"),
            QtWarningMsg);
        ++m_stats.errCrc;
        return false;
    }
    if (!isWellFormed(m_reply + SpiFrame::replyHeaderSize, m_replyLength - SpiFrame::replyMin)) {
        spiDebug(QStringLiteral("[E] SPIDrive: receivePackage - Data length does not match the reply"),
                 QtWarningMsg);
        ++m_stats.errSlave;
        return false;
    }
    dispatchReply();
    return true;
}

// A software block or a log reply names the length of the data it carries;
// one that claims more than it holds (or more than the software block
// buffer takes) is refused whole rather than read beyond its end.
bool SpiDriver::isWellFormed(const quint8 *data, unsigned length) const
{
    switch (m_command) {
    case CmdReadSoftware: {
        if (length < 6)
            return false;
        const unsigned count = readBigEndian16(data + 4);
        return count <= length - 6 && count <= SpiFrame::softwareBlockSize;
    }
    case CmdReadLog:
    case CmdReadLogCompress:
    case CmdReadLogCompressRN:
        return length >= unsigned(logDescriptorSize)
            && readLittleEndian32(data + 11) <= length - logDescriptorSize;
    default:
        return true;
    }
}

// ---------------------------------------------------------------------------
// Task rotation

void SpiDriver::setTask(unsigned char task, bool on)
{
    if (task >= TaskCount)
        return;
    quint8 &counter = m_tasks[task];
    if (on && counter < 255)
        ++counter;
    else if (!on && counter > 0)
        --counter;
}

bool SpiDriver::isTaskPending(quint8 task) const
{
    // Writes are not counted per request: a counter would cap and run down
    // while writes still wait, stranding them until the next write.
    if (task == TaskWriteParams)
        return m_writes && !m_writes->isEmpty();
    return task < TaskCount && m_tasks[task] != 0;
}

quint8 SpiDriver::chooseTask() const
{
    for (int task = m_currentTask + 1; task < TaskCount; ++task) {
        if (isTaskPending(quint8(task)))
            return quint8(task);
    }
    for (int task = 0; task < TaskCount; ++task) {
        if (isTaskPending(quint8(task)))
            return quint8(task);
    }
    return TaskStatus;
}

void SpiDriver::loop()
{
    if (m_failureCount == 0) {
        m_currentTask = chooseTask();
        runTask(m_currentTask);
    }
    preparePackage(m_request, m_frameLength);
    const bool answered = sendPackage(replyTimeoutMs);
    m_exchangeEnd.start();
    const bool success = answered && receivePackage();
    if (success)
        setTask(m_currentTask, false);
    finishExchange(success);
}

void SpiDriver::finishExchange(bool success)
{
    if (success) {
        if (m_failureCount != 0)
            emit signalConnectCore(true);
        m_failureCount = 0;
    } else {
        ++m_failureCount;
        if (m_failureCount > failuresBeforeLoss) {
            emit signalConnectCore(false);
            m_failureCount = 1;
            spiDebug(QStringLiteral("[E] SPIDrive: loop ---------------------------------------"),
                     QtWarningMsg);
        } else if (m_failureCount == 2) {
            spiDebug(QStringLiteral("[E] SPIDrive: sendPackage - TimeOut"), QtWarningMsg);
        }
    }
    // The pause counts from the end of the exchange: the time the reply's
    // values took to reach the store is part of it, not added to it.
    const qint64 pause = m_failureCount > 1 ? retryExchangeMs : nextExchangeMs;
    if (m_loopTimer)
        m_loopTimer->start(int(qMax<qint64>(0, pause - m_exchangeEnd.elapsed())));
}

void SpiDriver::runTask(quint8 task)
{
    switch (task) {
    case TaskWriteParams:
        runWriteParamsTask();
        break;
    case TaskReadEvents:
        runReadEventsTask();
        break;
    case TaskReadParams:
        runReadParamsTask();
        break;
    case TaskReadMin:
        runReadMinTask();
        break;
    case TaskReadMax:
        runReadMaxTask();
        break;
    case TaskNewEvents:
        runNewEventsTask();
        break;
    case TaskUpdateParams:
        runUpdateParamsTask();
        break;
    case TaskReadSoftware:
        runReadSoftwareTask();
        break;
    case TaskWriteScadaSw:
        runWriteScadaSwTask();
        break;
    case TaskReadLog:
        runReadLogTask();
        break;
    case TaskReadLogCompress:
        runReadLogCompressTask();
        break;
    case TaskReadLogCompressRN:
        runReadLogCompressRNTask();
        break;
    case TaskReadPhysic:
        runReadPhysicTask();
        break;
    default:
        runStatusTask();
        break;
    }
}

void SpiDriver::startFrame(Command command, unsigned payloadLength)
{
    m_command = command;
    m_frameLength = payloadLength + 4;
}

void SpiDriver::runWriteParamsTask()
{
    ParamWrite writes[maxParamsPerFrame];
    const int count = m_writes ? m_writes->take(writes, maxParamsPerFrame) : 0;
    startFrame(CmdWriteParams, unsigned(count) * 7);
    quint8 *record = m_request + 2;
    for (int i = 0; i < count; ++i, record += 7) {
        writeBigEndian16(record, writes[i].id);
        writeBigEndian32(record + 2, writes[i].value);
        record[6] = static_cast<quint8>(writes[i].eventType);
    }
}

void SpiDriver::runReadEventsTask()
{
    const int count = qMin(m_eventQueue.size(), maxEventsPerFrame);
    startFrame(CmdReadEvents, unsigned(count) * 4);
    for (int i = 0; i < count; ++i)
        writeBigEndian32(m_request + 2 + 4 * i, m_eventQueue.at(i));
    m_eventQueue.remove(0, count);
    // A NewEvents reply raises this task once however many numbers it
    // brought; keep it pending while numbers remain, or they would wait for
    // the next new event.
    if (m_eventQueue.isEmpty())
        m_tasks[TaskReadEvents] = 0;
    else if (m_tasks[TaskReadEvents] == 1)
        m_tasks[TaskReadEvents] = 2;
}

void SpiDriver::buildParamNumbersFrame(Command command, QVector<quint16> &queue, quint8 task)
{
    const int count = qMin(queue.size(), maxParamsPerFrame);
    startFrame(command, unsigned(count) * 2);
    for (int i = 0; i < count; ++i)
        writeBigEndian16(m_request + 2 + 2 * i, queue.at(i));
    queue.remove(0, count);
    if (queue.isEmpty())
        m_tasks[task] = 0;
}

void SpiDriver::runReadParamsTask()
{
    buildParamNumbersFrame(CmdReadParams, m_readQueue, TaskReadParams);
}

void SpiDriver::runReadMinTask()
{
    buildParamNumbersFrame(CmdReadMin, m_minQueue, TaskReadMin);
}

void SpiDriver::runReadMaxTask()
{
    buildParamNumbersFrame(CmdReadMax, m_maxQueue, TaskReadMax);
}

void SpiDriver::runReadPhysicTask()
{
    buildParamNumbersFrame(CmdReadPhysic, m_physicQueue, TaskReadPhysic);
}

void SpiDriver::runNewEventsTask()
{
    startFrame(CmdNewEvents, 0);
    m_tasks[TaskNewEvents] = 0;
}

void SpiDriver::runUpdateParamsTask()
{
    startFrame(CmdUpdateParams, 0);
    m_tasks[TaskUpdateParams] = 0;
}

void SpiDriver::runStatusTask()
{
    startFrame(CmdStatus, 0);
    m_tasks[TaskStatus] = 0;
}

void SpiDriver::runReadSoftwareTask()
{
    startFrame(CmdReadSoftware, 6);
    writeBigEndian32(m_request + 2, m_softwareAddress);
    writeBigEndian16(m_request + 6, m_softwareSize);
    m_tasks[TaskReadSoftware] = 0;
}

void SpiDriver::runWriteScadaSwTask()
{
    QMutexLocker lock(&m_scadaSoftwareMutex);
    const QByteArray block = m_scadaSoftwareQueue.isEmpty() ? QByteArray() : m_scadaSoftwareQueue.dequeue();
    startFrame(CmdWriteScadaSw, unsigned(block.size()));
    std::memcpy(m_request + 2, block.constData(), size_t(block.size()));
    if (m_scadaSoftwareQueue.isEmpty())
        m_tasks[TaskWriteScadaSw] = 0;
    else if (m_tasks[TaskWriteScadaSw] == 1)
        m_tasks[TaskWriteScadaSw] = 2;
}

void SpiDriver::buildLogFrame(Command command, quint8 task)
{
    startFrame(command, logDescriptorSize);
    std::memcpy(m_request + 2, m_logDescriptor.constData(), logDescriptorSize);
    m_tasks[task] = 0;
}

void SpiDriver::runReadLogTask()
{
    buildLogFrame(CmdReadLog, TaskReadLog);
}

void SpiDriver::runReadLogCompressTask()
{
    buildLogFrame(CmdReadLogCompress, TaskReadLogCompress);
}

void SpiDriver::runReadLogCompressRNTask()
{
    buildLogFrame(CmdReadLogCompressRN, TaskReadLogCompressRN);
}

// ---------------------------------------------------------------------------
// Replies

void SpiDriver::dispatchReply()
{
    const quint8 pending = m_reply[3];
    if (pending == 4)
        setTask(TaskUpdateParams, true);
    else if (pending == 5)
        setTask(TaskNewEvents, true);

    const quint8 *data = m_reply + SpiFrame::replyHeaderSize;
    const unsigned length = m_replyLength - SpiFrame::replyMin;
    switch (m_command) {
    case CmdReadParams:
    case CmdReadMin:
    case CmdReadMax:
    case CmdReadPhysic:
        dispatchParamValues(data, length);
        break;
    case CmdUpdateParams:
        dispatchUpdateParams(data, length);
        break;
    case CmdNewEvents:
        dispatchNewEvents(data, length);
        break;
    case CmdReadEvents:
        dispatchEvents(data, length);
        break;
    case CmdReadSoftware:
        dispatchSoftware(data);
        break;
    case CmdReadLog:
    case CmdReadLogCompress:
    case CmdReadLogCompressRN:
        dispatchLog(data);
        break;
    default:
        break;
    }
}

void SpiDriver::dispatchParamValues(const quint8 *data, unsigned length)
{
    m_reports.clear();
    for (unsigned offset = 0; offset + 6 <= length; offset += 6) {
        const ParamReport report { readBigEndian16(data + offset), readBigEndian32(data + offset + 2) };
        m_reports.append(report);
        emit signalParamUpdated(report.id, report.value, m_command);
    }
    // One hand-over per reply: the store's thread is woken once, not once
    // per value.
    emit signalParamsUpdated(m_reports, m_command);
}

void SpiDriver::queueUnique(QVector<quint16> &queue, quint16 id, quint8 task)
{
    if (queue.contains(id))
        return;
    queue.append(id);
    setTask(task, true);
}

void SpiDriver::dispatchUpdateParams(const quint8 *data, unsigned length)
{
    for (unsigned offset = 0; offset + 3 <= length; offset += 3) {
        const quint16 id = readBigEndian16(data + offset + 1);
        switch (data[offset]) {
        case CmdReadMax:
            queueUnique(m_maxQueue, id, TaskReadMax);
            break;
        case CmdReadPhysic:
            queueUnique(m_physicQueue, id, TaskReadPhysic);
            break;
        case CmdReadMin:
            queueUnique(m_minQueue, id, TaskReadMin);
            break;
        default:
            queueUnique(m_readQueue, id, TaskReadParams);
            break;
        }
    }
}

void SpiDriver::dispatchNewEvents(const quint8 *data, unsigned length)
{
    for (unsigned offset = 0; offset + 4 <= length; offset += 4) {
        const quint32 number = readBigEndian32(data + offset);
        if (!m_eventQueue.contains(number))
            m_eventQueue.append(number);
    }
    setTask(TaskReadEvents, true);
}

void SpiDriver::dispatchEvents(const quint8 *data, unsigned length)
{
    for (unsigned offset = 0; offset + eventRecordSize <= length; offset += eventRecordSize)
        emit signalNewEvent(QByteArray(reinterpret_cast<const char *>(data + offset), eventRecordSize));
}

void SpiDriver::dispatchSoftware(const quint8 *data)
{
    m_softwareAddress = readBigEndian32(data);
    m_softwareSize = readBigEndian16(data + 4);
    std::memcpy(m_softwareBlock, data + 6, m_softwareSize);
    emit signalSoftwareRead(m_softwareAddress, m_softwareSize, m_softwareBlock);
}

void SpiDriver::dispatchLog(const quint8 *data)
{
    m_logDescriptor = QByteArray(reinterpret_cast<const char *>(data), logDescriptorSize);
    const quint32 length = readLittleEndian32(data + 11);
    const QByteArray log(reinterpret_cast<const char *>(data + logDescriptorSize), int(length));
    switch (m_command) {
    case CmdReadLog:
        emit signalLogRead(m_logDescriptor, log);
        break;
    case CmdReadLogCompress:
        emit signalSpiResiveLogCompress(m_logDescriptor, log);
        break;
    default:
        emit signalSpiResiveLogCompressRN(m_logDescriptor, log);
        break;
    }
}

// ---------------------------------------------------------------------------
// Requests from the rest of the system

void SpiDriver::slotEventRead(quint32 number)
{
    m_eventQueue.append(number);
    setTask(TaskReadEvents, true);
}

void SpiDriver::slotParamRead(quint16 id)
{
    m_readQueue.append(id);
    setTask(TaskReadParams, true);
}

void SpiDriver::slotMinRead(quint16 id)
{
    m_minQueue.append(id);
    setTask(TaskReadMin, true);
}

void SpiDriver::slotMaxRead(quint16 id)
{
    m_maxQueue.append(id);
    setTask(TaskReadMax, true);
}

void SpiDriver::slotPhysicRead(quint16 id)
{
    m_physicQueue.append(id);
    setTask(TaskReadPhysic, true);
}

void SpiDriver::slotSoftwareRead(quint32 addr, quint16 size)
{
    m_softwareAddress = addr;
    m_softwareSize = size;
    setTask(TaskReadSoftware, true);
}

void SpiDriver::slotScadaSoftwareWrite(const QByteArray &data)
{
    if (data.size() > maxScadaBlock) {
        spiDebug(
            QStringLiteral("[E] SPIDrive: slotScadaSoftwareWrite - block of %1 bytes exceeds %2, dropped")
                .arg(data.size())
                .arg(maxScadaBlock),
            QtWarningMsg);
        return;
    }
    {
        QMutexLocker lock(&m_scadaSoftwareMutex);
        m_scadaSoftwareQueue.enqueue(data);
    }
    setTask(TaskWriteScadaSw, true);
}

bool SpiDriver::isScadaSoftwareQueueEmpty() const
{
    QMutexLocker lock(&m_scadaSoftwareMutex);
    return m_scadaSoftwareQueue.isEmpty();
}

static bool isLogDescriptor(const QByteArray &descriptor, const char *slot)
{
    if (descriptor.size() == SpiDriver::logDescriptorSize)
        return true;
    qWarning().noquote() << QStringLiteral(
                                "[E] SPIDrive: %1 - log descriptor of %2 bytes, expected %3, dropped")
                                .arg(QLatin1String(slot))
                                .arg(descriptor.size())
                                .arg(SpiDriver::logDescriptorSize);
    return false;
}

void SpiDriver::slotLogRead(QByteArray descriptor)
{
    if (!isLogDescriptor(descriptor, "slotLogRead"))
        return;
    m_logDescriptor = descriptor;
    setTask(TaskReadLog, true);
}

void SpiDriver::slotSpiRequestLogCompress(QByteArray descriptor)
{
    if (!isLogDescriptor(descriptor, "slotSpiRequestLogCompress"))
        return;
    m_logDescriptor = descriptor;
    setTask(TaskReadLogCompress, true);
}

void SpiDriver::slotSpiRequestLogCompressRN(QByteArray descriptor)
{
    if (!isLogDescriptor(descriptor, "slotSpiRequestLogCompressRN"))
        return;
    m_logDescriptor = descriptor;
    setTask(TaskReadLogCompressRN, true);
}
