/*
 * Runs the SPI exchange with the controller. Each loop builds one request frame, sends it, polls
 * for the framed reply, checks it and hands its contents on through signals. process starts a
 * single-shot loop timer and finishExchange restarts it after every exchange, so exchanges never
 * overlap. The next frame is chosen from per-task counters and queues in rotation, with stops and
 * held refused frames ahead of the rotation. Refused frames are retried, split or given up. A long
 * run of unanswered exchanges reports the link as lost.
 */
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

// The pauses are in milliseconds: 15 between exchanges, 100 after repeated failures or a refusal,
// and 150 before the first exchange. More than 20 unanswered exchanges in a row count as a lost
// link.
constexpr int nextExchangeMs = 15;
constexpr int retryExchangeMs = 100;
constexpr int firstExchangeMs = 150;
constexpr int failuresBeforeLoss = 20;
// A SCADA block must fit requestMax less the 4 bytes that startFrame adds to every payload.
constexpr int maxScadaBlock = SpiFrame::requestMax - 4;

quint16 readBigEndian16(const quint8 *p)
{
    return static_cast<quint16>(p[0] << 8 | p[1]);
}

quint32 readBigEndian32(const quint8 *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Used only for the data length inside a log descriptor, which is the one little-endian field read
// here.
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

// When no port is passed, one is created from the platform configuration. With a thread, process
// runs when the thread starts and the driver deletes itself when the thread finishes.
SpiDriver::SpiDriver(SpiThread *thread, bool debug, std::unique_ptr<SpiPort> port)
    : m_thread(thread)
    , m_debug(debug)
    , m_port(port ? std::move(port) : SpiPort::create(PlatformConfig::instance()))
    , m_logDescriptor(logDescriptorSize, '\0')
{
    // These registrations let quint8* and QVector<quint16> travel through queued connections, as
    // signalSoftwareRead and signalParamsRefused need.
    qRegisterMetaType<quint8 *>("quint8*");
    qRegisterMetaType<QVector<quint16>>();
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
    // The driver thread waits until the store has taken the reply's values, so m_reports is not
    // refilled while the store still reads it. This needs the store to live on another thread.
    connect(this, &SpiDriver::signalParamsUpdated, parameters, &Parameters::slotParamsUpdated,
            Qt::BlockingQueuedConnection);
    connect(this, &SpiDriver::signalStart, parameters, &Parameters::syncAllParams);
    connect(this, &SpiDriver::signalParamsRefused, parameters, &Parameters::slotParamsRefused);
    connect(this, &SpiDriver::signalConnectCore, parameters, &Parameters::slotConnectCore);
}

// Debug messages appear only when debug is on. Warnings always appear, each stamped with the local
// time to the millisecond.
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

// Opens the port on first use or after it has closed. The "not ready" warning is printed only the
// first time the open fails.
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
    // Apart from writes and event reads, which are pending through their queues, only the status
    // task is pending at the start.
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
    // Connected to the store's syncAllParams, so the store asks for its whole image once the loop
    // is running.
    emit signalStart();
}

void SpiDriver::slotConnectQuality()
{
    // The percentage of sent frames that got a complete reply, over counts that only process
    // resets. For example, 180 of 200 gives 90.
    m_stats.quality = float(m_stats.success) * 100.0f / float(m_stats.total);
    if (!m_debug)
        return;
    spiDebug(QStringLiteral("[I] SPIDrive: Quality %1%, Task %2, Total %3, Success %4, Lost %5, ErrCrc %6, "
                            "ErrCrcSlave %7, ErrSlave %8, Dropped %9")
                 .arg(double(m_stats.quality), 0, 'g', 6)
                 .arg(m_currentTask)
                 .arg(m_stats.total)
                 .arg(m_stats.success)
                 .arg(m_stats.lost)
                 .arg(m_stats.errCrc)
                 .arg(m_stats.errCrcSlave)
                 .arg(m_stats.errSlave)
                 .arg(m_stats.droppedWrites),
             QtDebugMsg);
}

// ---------------------------------------------------------------------------
// One exchange

void SpiDriver::preparePackage(unsigned char *frame, unsigned int length)
{
    // Byte 0 holds the command and byte 1 the frame length, and the CRC fills the last two bytes.
    // The frame then goes through SpiFrame::stuff into the cleared m_transmit, and the returned
    // length is what gets sent.
    frame[0] = m_command;
    frame[1] = static_cast<quint8>(m_frameLength);
    SpiFrame::appendCrc(frame, length - 2);
    std::memset(m_transmit, 0, sizeof m_transmit);
    m_transmitLength = SpiFrame::stuff(frame, length, m_transmit);
}

// Returns false so callers can return its result directly.
bool SpiDriver::failsExchange(const char *message)
{
    spiDebug(QLatin1String(message), QtWarningMsg);
    ++m_stats.lost;
    return false;
}

bool SpiDriver::sendPackage(int timeoutMs)
{
    // m_replyLength stays 0 unless a complete reply arrives.
    m_replyLength = 0;
    if (!checkDriver())
        return false;

    const int sent = m_port->transfer(m_transmit, m_receive, m_transmitLength, requestSpeedHz);
    ++m_stats.total;
    if (sent < 1)
        return failsExchange("[E] SPIDrive: sendPackage - SPI_NoAnswerReceived");

    // Zero bytes are clocked out in pollLength chunks until the scanner holds a whole reply, can
    // take no more, or timeoutMs passes.
    std::memset(m_transmit, 0, pollLength);
    m_scanner.reset();
    bool overflow = false;
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(timeoutMs)) {
        if (m_port->transfer(m_transmit, m_receive, pollLength, pollSpeedHz) < 1)
            return failsExchange("[E] SPIDrive: sendPackage - SPI_NoAnswerReceived");
        // Overflow means the scanner rejected the bytes, or it is full without having seen the
        // frame's end.
        overflow = !m_scanner.feed(m_receive, pollLength) || (!m_scanner.isComplete() && m_scanner.isFull());
        if (m_scanner.isComplete() || overflow)
            break;
    }
    if (overflow)
        spiDebug(QStringLiteral("[E] SPIDrive: sendPackage - Overflow while wait packet end"), QtWarningMsg);

    m_port->transfer(m_transmit, m_receive, 1, pollSpeedHz);

    // Only a complete reply counts as success. A missing start or end marker returns false without
    // counting as lost, and finishExchange still counts it as a failure.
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
    // The checks run in order: length, CRC, echoed command, refusal flag and data length. Each
    // rejection raises its own counter.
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
    // A reply for another command is counted with the CRC errors.
    if (m_reply[0] != m_command) {
        spiDebug(
            QStringLiteral("[E] SPIDrive: receivePackage - Error Master and Slave CMD are not identical"),
            QtWarningMsg);
        ++m_stats.errCrc;
        return false;
    }
    // A refusal is the controller's answer to this request, not a fault of
    // the link: the caller retries or gives up the request, and the link
    // stays connected.
    if (m_reply[2] == 1) {
        spiDebug(QStringLiteral("[E] SPIDrive: receivePackage - Error on Slave side"), QtDebugMsg);
        ++m_stats.errCrcSlave;
        m_replyRefused = true;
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
    // A software reply has a 4-byte address, a 2-byte count and then the data. With 70 data bytes,
    // a count of 64 passes and 65 fails.
    case CmdReadSoftware: {
        if (length < 6)
            return false;
        const unsigned count = readBigEndian16(data + 4);
        return count <= length - 6 && count <= SpiFrame::softwareBlockSize;
    }
    case CmdReadLog:
    case CmdReadLogCompress:
    case CmdReadLogCompressRN:
        // A log reply carries a descriptor whose little-endian length at byte 11 must fit in the
        // bytes that follow it.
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
    // Each counter stays between 0 and 255, and unknown tasks are ignored. Three requests followed
    // by one accepted frame leave the counter at 2.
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
    // Writes and event reads are not counted per request: a counter would
    // cap and run down while requests still wait, stranding them until the
    // next request. The queues are filled from other threads too.
    if (task == TaskWriteParams)
        return m_writes && !m_writes->isEmpty();
    if (task == TaskReadEvents)
        return m_tasks[task] != 0 || !m_eventReads.isEmpty();
    return task < TaskCount && m_tasks[task] != 0;
}

quint8 SpiDriver::chooseTask() const
{
    // The search starts after the current task and then wraps to 0. With tasks 1 and 5 pending and
    // the current task 3, it picks 5 and next time 1. Status is sent when nothing is pending.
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
    // After a failed exchange the same frame goes again unchanged.
    if (m_failureCount == 0)
        buildNextFrame();
    // This runs on retries too, so the CRC and stuffing are rebuilt from m_request every time.
    preparePackage(m_request, m_frameLength);
    const bool sent = sendPackage(replyTimeoutMs);
    // The pause is timed from here, before the reply is checked and its values are handed over.
    m_exchangeEnd.start();
    // Cleared before receivePackage, which is the only place that sets it.
    m_replyRefused = false;
    const bool accepted = sent && receivePackage();
    if (accepted)
        frameAccepted();
    else if (m_replyRefused)
        frameRefused();
    // A refusal counts as an answer, so the link stays up.
    finishExchange(accepted || m_replyRefused);
}

// Stops go ahead of every other request, a refused stop ahead of new ones;
// a refused request is sent again before the rotation goes on, so writes
// keep their order.
void SpiDriver::buildNextFrame()
{
    if (m_heldStops.active)
        restoreHeld(m_heldStops);
    else if (m_writes && m_writes->hasStops())
        runStopsTask();
    else if (m_heldFrame.active)
        restoreHeld(m_heldFrame);
    else {
        // Only rotation frames change m_currentTask, so stops and held frames do not move the
        // rotation on.
        m_origin = FrameOrigin::Rotation;
        m_currentTask = chooseTask();
        runTask(m_currentTask);
    }
}

void SpiDriver::frameAccepted()
{
    // A rotation frame lowers its task's counter. A stops frame needs nothing more, because
    // takeStops already removed its writes. A held frame moves on.
    switch (m_origin) {
    case FrameOrigin::Rotation:
        setTask(m_currentTask, false);
        break;
    case FrameOrigin::Stops:
        break;
    case FrameOrigin::Held:
        advanceHeld(*m_originHeld);
        break;
    }
}

void SpiDriver::frameRefused()
{
    // A rotation or stops frame refused for the first time is copied into its held slot. A held
    // frame is already in one. The rotation counter is lowered because the held copy now carries
    // the request.
    HeldFrame *held = m_originHeld;
    if (m_origin == FrameOrigin::Rotation) {
        setTask(m_currentTask, false);
        held = &holdFrame(m_heldFrame);
    } else if (m_origin == FrameOrigin::Stops) {
        held = &holdFrame(m_heldStops);
    }
    // While attempts remain, m_backOff asks finishExchange for the longer pause. The refusal that
    // brings the count to refusalAttempts gives the frame up.
    m_backOff = ++held->refusals < refusalAttempts;
    if (!m_backOff)
        giveUp(*held);
}

SpiDriver::HeldFrame &SpiDriver::holdFrame(HeldFrame &held)
{
    // The bytes and writes are copied so the frame can be rebuilt unchanged later, even after the
    // queues have moved on. Its counts start again from zero.
    held.active = true;
    held.split = false;
    held.refusals = 0;
    held.next = 0;
    held.command = m_command;
    held.length = m_frameLength;
    std::memcpy(held.request, m_request, m_frameLength);
    held.writeCount = m_frameWriteCount;
    std::copy(m_frameWrites, m_frameWrites + m_frameWriteCount, held.writes);
    return held;
}

void SpiDriver::restoreHeld(HeldFrame &held)
{
    m_origin = FrameOrigin::Held;
    m_originHeld = &held;
    // A split frame is rebuilt with only the write at next. Any other frame gets its bytes copied
    // back as they were.
    if (held.split) {
        buildWriteFrame(&held.writes[held.next], 1);
        return;
    }
    m_command = held.command;
    m_frameLength = held.length;
    std::memcpy(m_request, held.request, held.length);
    m_frameWriteCount = held.writeCount;
    std::copy(held.writes, held.writes + held.writeCount, m_frameWrites);
}

// A whole frame is done when accepted; a split one when its last write is.
void SpiDriver::advanceHeld(HeldFrame &held)
{
    // An accepted write resets the refusals, so the next write of a split frame gets its full
    // attempts.
    held.refusals = 0;
    if (!held.split || ++held.next >= held.writeCount)
        held.active = false;
}

// A frame of several writes still refused is sent a write at a time, so the
// controller takes every write it accepts; a write refused on its own is
// dropped. Any other request is given up and the rotation goes on.
void SpiDriver::giveUp(HeldFrame &held)
{
    // Non-write requests are reported and released. A single write, or the current write of a
    // split frame, is dropped and the frame moves on. An empty write frame is simply released.
    // Five writes still refused become five one-write frames, each with its own attempts.
    if (held.command != CmdWriteParams) {
        reportRefusedRequest(held);
        held.active = false;
    } else if (held.split || held.writeCount == 1) {
        dropRefusedWrite(held.writes[held.split ? held.next : 0]);
        advanceHeld(held);
    } else if (held.writeCount == 0) {
        held.active = false;
    } else {
        spiDebug(QStringLiteral("[E] SPIDrive: the controller refused a frame of %1 writes; sending "
                                "them one a frame")
                     .arg(held.writeCount),
                 QtDebugMsg);
        held.split = true;
        held.refusals = 0;
        held.next = 0;
    }
}

void SpiDriver::dropRefusedWrite(const ParamWrite &write)
{
    ++m_stats.droppedWrites;
    // The value is logged both as a float and as its raw word in eight hex digits.
    warnThrottled(QStringLiteral("[E] SPIDrive: the controller refused the write of parameter %1 = %2 "
                                 "(word 0x%3) from the %4 %5 times; the write is dropped")
                      .arg(write.id)
                      .arg(double(unTypeData::fromWord(write.value).toFloat()))
                      .arg(write.value, 8, 16, QLatin1Char('0'))
                      .arg(writeSourceName(write.source))
                      .arg(refusalAttempts));
}

void SpiDriver::reportRefusedRequest(const HeldFrame &held)
{
    warnThrottled(QStringLiteral("[E] SPIDrive: the controller refused command %1 (%2 bytes) %3 times; "
                                 "moving on")
                      .arg(held.command)
                      .arg(held.length)
                      .arg(refusalAttempts));
    switch (held.command) {
    case CmdReadParams:
    case CmdReadMin:
    case CmdReadMax:
    case CmdReadPhysic: {
        QVector<quint16> ids;
        // The ids lie between the 2-byte header and the 2-byte CRC. A 10-byte frame gives offsets
        // 2, 4 and 6, so it yields three ids.
        for (quint32 offset = 2; offset + 2 + 2 <= held.length; offset += 2)
            ids.append(readBigEndian16(held.request + offset));
        emit signalParamsRefused(ids, held.command);
        break;
    }
    default:
        break;
    }
}

void SpiDriver::warnThrottled(const QString &text)
{
    // m_refusalLog decides whether this line is printed. A printed line also says how many lines
    // were held back before it.
    if (!m_refusalLog.allow())
        return;
    const quint64 heldBack = m_refusalLog.heldBack();
    spiDebug(heldBack == 0 ? text : QStringLiteral("%1 (%2 more held back)").arg(text).arg(heldBack),
             QtWarningMsg);
}

void SpiDriver::finishExchange(bool answered)
{
    if (answered) {
        // The first answer after failures reports the link as connected again.
        if (m_failureCount != 0)
            emit signalConnectCore(true);
        m_failureCount = 0;
    } else {
        ++m_failureCount;
        // At the 21st failure in a row the link is reported lost and the count is set back to 1.
        // The next report then comes 20 failures later, and the same frame keeps being resent
        // meanwhile.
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
    const bool backOff = m_backOff && !(m_writes && m_writes->hasStops());
    m_backOff = false;
    // From the second failure on, or after a refusal, the pause is 100 ms. If the hand-over took 4
    // ms, a 15 ms pause fires after 11 ms, and after 20 ms it fires at once.
    const qint64 pause = m_failureCount > 1 || backOff ? retryExchangeMs : nextExchangeMs;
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
        // Any task without its own builder sends a status request.
        runStatusTask();
        break;
    }
}

void SpiDriver::startFrame(Command command, unsigned payloadLength)
{
    m_command = command;
    // A frame is the 2-byte header, the payload and the 2-byte CRC, so three writes take 21 + 4 =
    // 25 bytes. Writes are cleared so that only write frames carry them.
    m_frameLength = payloadLength + 4;
    m_frameWriteCount = 0;
}

void SpiDriver::buildWriteFrame(const ParamWrite *writes, int count)
{
    // Each write takes 7 bytes: a 2-byte id, a 4-byte value (both big-endian) and an event-type
    // byte. The writes are kept so a refused frame can be held and split.
    startFrame(CmdWriteParams, unsigned(count) * 7);
    quint8 *record = m_request + 2;
    for (int i = 0; i < count; ++i, record += 7) {
        writeBigEndian16(record, writes[i].id);
        writeBigEndian32(record + 2, writes[i].value);
        record[6] = static_cast<quint8>(writes[i].eventType);
    }
    std::copy(writes, writes + count, m_frameWrites);
    m_frameWriteCount = count;
}

void SpiDriver::runWriteParamsTask()
{
    ParamWrite writes[maxParamsPerFrame];
    // An empty or missing queue builds a write frame with no records.
    const int count = m_writes ? m_writes->take(writes, maxParamsPerFrame) : 0;
    buildWriteFrame(writes, count);
}

// Stops leave the rotation where it is.
void SpiDriver::runStopsTask()
{
    m_origin = FrameOrigin::Stops;
    ParamWrite stops[maxParamsPerFrame];
    // Stops are taken from the write queue's own stop list, ahead of the ordinary writes.
    buildWriteFrame(stops, m_writes->takeStops(stops, maxParamsPerFrame));
}

void SpiDriver::runReadEventsTask()
{
    quint32 numbers[maxEventsPerFrame];
    const int count = m_eventReads.take(numbers, maxEventsPerFrame);
    // Only the numbers taken here are sent. The queue may be refilled from other threads
    // meanwhile.
    startFrame(CmdReadEvents, unsigned(count) * 4);
    for (int i = 0; i < count; ++i)
        writeBigEndian32(m_request + 2 + 4 * i, numbers[i]);
    // Numbers still waiting keep the task pending through the queue itself.
    m_tasks[TaskReadEvents] = 0;
}

void SpiDriver::buildParamNumbersFrame(Command command, QVector<quint16> &queue, quint8 task)
{
    // Up to maxParamsPerFrame ids are taken from the front. The counter is cleared only when the
    // queue empties, so a long queue stays pending across rotations.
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
    // The counter is cleared as the frame is built, so several requests made before it merge into
    // one frame.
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
    // The address and size come from slotSoftwareRead, or from the last software reply, which
    // dispatchSoftware stores.
    startFrame(CmdReadSoftware, 6);
    writeBigEndian32(m_request + 2, m_softwareAddress);
    writeBigEndian16(m_request + 6, m_softwareSize);
    m_tasks[TaskReadSoftware] = 0;
}

void SpiDriver::runWriteScadaSwTask()
{
    // Held while the queue is read, because slotScadaSoftwareWrite and isScadaSoftwareQueueEmpty
    // take the same lock. An empty queue gives a frame with no payload.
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
    // Sends the stored descriptor: the one set by the last log slot, or the one taken from the
    // last log reply.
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
    // Reply byte 3 announces waiting work on the controller: 4 asks for the list of updated
    // parameters and 5 for new event numbers.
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
    // The records are 6 bytes each: an id and then a value. With 20 bytes, three records are read
    // and 2 bytes are ignored.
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
    // The counter is raised only for an id not yet queued.
    if (queue.contains(id))
        return;
    queue.append(id);
    setTask(task, true);
}

void SpiDriver::dispatchUpdateParams(const quint8 *data, unsigned length)
{
    // The records are 3 bytes each: a command byte naming which value changed, then the id. A byte
    // that names no read of min, max or physic queues an ordinary read.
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
        // An event number already queued counts as success, so only a full queue warns. The task
        // is raised once per reply.
        if (!m_eventReads.pushUnique(number))
            warnThrottled(QStringLiteral("[E] SPIDrive: the event read queue is full; event %1 is not read")
                              .arg(number));
    }
    setTask(TaskReadEvents, true);
}

void SpiDriver::dispatchEvents(const quint8 *data, unsigned length)
{
    // Each event leaves as one fixed-size record, and a partial trailing record is ignored.
    for (unsigned offset = 0; offset + eventRecordSize <= length; offset += eventRecordSize)
        emit signalNewEvent(QByteArray(reinterpret_cast<const char *>(data + offset), eventRecordSize));
}

void SpiDriver::dispatchSoftware(const quint8 *data)
{
    // isWellFormed has already bounded this size by the reply and the block buffer. The stored
    // address and size are also what the next software read sends.
    m_softwareAddress = readBigEndian32(data);
    m_softwareSize = readBigEndian16(data + 4);
    std::memcpy(m_softwareBlock, data + 6, m_softwareSize);
    emit signalSoftwareRead(m_softwareAddress, m_softwareSize, m_softwareBlock);
}

void SpiDriver::dispatchLog(const quint8 *data)
{
    // The reply's descriptor replaces the stored one and is sent by later log frames unless a slot
    // sets another.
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
    // Uses the full capacity and does not check for duplicates. No counter is raised, because a
    // non-empty queue keeps the task pending.
    if (!m_eventReads.push(number))
        warnThrottled(
            QStringLiteral("[E] SPIDrive: the event read queue is full; event %1 is not read").arg(number));
}

// A number already waiting is read once: its answer reaches every reader,
// and the queues stay bounded by the parameters there are, however often a
// link that comes and goes makes the store read its whole image again.
void SpiDriver::slotParamRead(quint16 id)
{
    queueUnique(m_readQueue, id, TaskReadParams);
}

void SpiDriver::slotMinRead(quint16 id)
{
    queueUnique(m_minQueue, id, TaskReadMin);
}

void SpiDriver::slotMaxRead(quint16 id)
{
    queueUnique(m_maxQueue, id, TaskReadMax);
}

void SpiDriver::slotPhysicRead(quint16 id)
{
    queueUnique(m_physicQueue, id, TaskReadPhysic);
}

void SpiDriver::slotSoftwareRead(quint32 addr, quint16 size)
{
    // Only the latest address and size are kept, so several calls before the frame is built give
    // one read of the last request.
    m_softwareAddress = addr;
    m_softwareSize = size;
    setTask(TaskReadSoftware, true);
}

void SpiDriver::slotScadaSoftwareWrite(const QByteArray &data)
{
    // Refused here because a larger block would not fit in one frame.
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

// buildLogFrame copies exactly logDescriptorSize bytes, so any other size is refused.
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
    // All three log kinds share m_logDescriptor, so a later request overwrites an earlier one that
    // has not been sent yet.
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
