#pragma once

#include "eventreadqueue.h"
#include "logthrottle.h"
#include "parameters.h"
#include "spiframe.h"
#include "spiport.h"

#include <memory>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QVector>

class QTimer;
class SpiThread;

// The controller link: the panel is the SPI master of a point-to-point link
// to the controller core. Each exchange is one stuffed, CRC-checked request
// frame and one reply frame collected from 100-byte polls. Requests from the
// rest of the system arrive as queued slot calls, wait in queues and are
// sent by numbered tasks chosen in rotation; the data of accepted replies
// goes out again as signals. Everything but isScadaSoftwareQueueEmpty() runs
// in the link thread.
class SpiDriver : public QObject
{
    Q_OBJECT
public:
    enum Command : quint8
    {
        CmdStatus = 1,
        CmdReadParams = 2,
        CmdWriteParams = 3,
        CmdUpdateParams = 4,
        CmdNewEvents = 5,
        CmdReadEvents = 6,
        CmdReadMin = 7,
        CmdReadMax = 8,
        CmdReadSoftware = 9,
        CmdReadLog = 11,
        CmdReadLogCompress = 12,
        CmdWriteScadaSw = 13,
        CmdReadLogCompressRN = 14,
        CmdReadPhysic = 15,
    };

    enum Task : quint8
    {
        TaskWriteParams = 1,
        TaskReadEvents = 2,
        TaskReadParams = 3,
        TaskReadMin = 4,
        TaskReadMax = 5,
        TaskNewEvents = 6,
        TaskUpdateParams = 7,
        TaskReadSoftware = 8,
        TaskWriteScadaSw = 10,
        TaskReadLog = 11,
        TaskStatus = 12,
        TaskReadLogCompress = 13,
        TaskReadLogCompressRN = 14,
        TaskReadPhysic = 15,
        TaskCount = 16,
    };

    struct Statistics
    {
        quint64 total = 0;
        quint64 success = 0;
        quint64 lost = 0;
        quint64 errCrc = 0;
        quint64 errCrcSlave = 0;
        quint64 errSlave = 0;
        // Writes the controller still refused alone after every retry.
        quint64 droppedWrites = 0;
        float quality = 0.0f;
    };

    static constexpr int replyTimeoutMs = 500;
    static constexpr int pollLength = 100;
    static constexpr quint32 requestSpeedHz = 500000;
    static constexpr quint32 pollSpeedHz = 5000000;
    static constexpr int maxParamsPerFrame = 35;
    static constexpr int maxEventsPerFrame = 10;
    static constexpr int logDescriptorSize = 15;
    static constexpr int eventRecordSize = 21;
    // Sends of one request the controller may refuse before the driver gives
    // it up. A controller refuses while it is busy (saving a profile, erasing
    // a log sector) for a few tens of milliseconds; three sends 100 ms apart
    // see it through that, and a request it refuses on its merits costs the
    // link no more than a fifth of a second.
    static constexpr int refusalAttempts = 3;

    // The port is the one the platform configuration names unless given.
    SpiDriver(SpiThread *thread, bool debug, std::unique_ptr<SpiPort> port = {});
    ~SpiDriver() override;

    // Joins the driver to the parameter store: the store's read requests
    // come in queued and its write queue is the one the driver sends from;
    // the values of each reply go to the store in one blocking queued call,
    // so they are stored before the next reply is reported; the driver's
    // start begins the store's full synchronisation.
    void connectParameters(Parameters *parameters);
    // The writes to send; without one the driver sends none. Set before the
    // thread starts; the queue must outlive the driver.
    void setWriteQueue(ParamWriteQueue *queue) { m_writes = queue; }
    // The event numbers to read; safe from any thread.
    EventReadQueue &eventReads() { return m_eventReads; }

    bool checkDriver();
    void preparePackage(unsigned char *frame, unsigned int length);
    bool sendPackage(int timeoutMs);
    bool receivePackage();
    void spiDebug(const QString &text, QtMsgType type) const;
    void resetConnectCounters();
    void setTask(unsigned char task, bool on);

    // Safe from any thread: the SCADA engine waits for its blocks to go out.
    bool isScadaSoftwareQueueEmpty() const;

    const Statistics &statistics() const { return m_stats; }
    quint8 currentTask() const { return m_currentTask; }
    quint8 taskCounter(unsigned char task) const { return m_tasks[task]; }
    // Whether the rotation would give the task a frame: the write task while
    // writes are queued, every other task while its counter is not 0.
    bool isTaskPending(quint8 task) const;
    int failureCount() const { return m_failureCount; }

public slots:
    void process();
    void loop();
    void slotConnectQuality();

    void slotEventRead(quint32 number);
    void slotParamRead(quint16 id);
    void slotMinRead(quint16 id);
    void slotMaxRead(quint16 id);
    void slotPhysicRead(quint16 id);
    void slotSoftwareRead(quint32 addr, quint16 size);
    void slotScadaSoftwareWrite(const QByteArray &data);
    void slotLogRead(QByteArray descriptor);
    void slotSpiRequestLogCompress(QByteArray descriptor);
    void slotSpiRequestLogCompressRN(QByteArray descriptor);

signals:
    void signalStart();
    void signalParamUpdated(quint16 id, quint32 value, quint8 cmd);
    // All values of one ReadParams, ReadMin, ReadMax or ReadPhysic reply.
    void signalParamsUpdated(const ParamReports &reports, quint8 cmd);
    void signalNewEvent(QByteArray event);
    void signalSoftwareRead(quint32 addr, quint16 size, quint8 *buf);
    void signalLogRead(QByteArray headerPkt, QByteArray log);
    void signalSpiResiveLogCompress(QByteArray headerPkt, QByteArray log);
    void signalSpiResiveLogCompressRN(QByteArray headerPkt, QByteArray log);
    void signalConnectCore(bool isConnect);
    // The controller refused to report these parameters' values (cmd 2),
    // minimums (7), maximums (8) or physical quantities (15).
    void signalParamsRefused(const QVector<quint16> &ids, quint8 cmd);

private:
    // Where the frame in flight came from.
    enum class FrameOrigin
    {
        Rotation,
        Stops,
        Held,
    };

    // A request the controller refused, kept for its retries: the frame as
    // built and, for WriteParams, its writes, which are sent one a frame
    // once the whole frame is given up.
    struct HeldFrame
    {
        bool active = false;
        bool split = false;
        int refusals = 0;
        int next = 0;
        quint8 command = 0;
        quint32 length = 0;
        quint8 request[SpiFrame::requestMax] = {};
        int writeCount = 0;
        ParamWrite writes[maxParamsPerFrame];
    };

    void buildNextFrame();
    void runStopsTask();
    void buildWriteFrame(const ParamWrite *writes, int count);
    void restoreHeld(HeldFrame &held);
    HeldFrame &holdFrame(HeldFrame &held);
    void frameAccepted();
    void frameRefused();
    void giveUp(HeldFrame &held);
    static void advanceHeld(HeldFrame &held);
    void dropRefusedWrite(const ParamWrite &write);
    void reportRefusedRequest(const HeldFrame &held);

    quint8 chooseTask() const;
    void runTask(quint8 task);
    void runWriteParamsTask();
    void runReadEventsTask();
    void runReadParamsTask();
    void runReadMinTask();
    void runReadMaxTask();
    void runNewEventsTask();
    void runUpdateParamsTask();
    void runReadSoftwareTask();
    void runWriteScadaSwTask();
    void runReadLogTask();
    void runStatusTask();
    void runReadLogCompressTask();
    void runReadLogCompressRNTask();
    void runReadPhysicTask();
    void buildParamNumbersFrame(Command command, QVector<quint16> &queue, quint8 task);
    void buildLogFrame(Command command, quint8 task);
    void startFrame(Command command, unsigned payloadLength);

    bool failsExchange(const char *message);
    bool isWellFormed(const quint8 *data, unsigned length) const;
    void dispatchReply();
    void dispatchParamValues(const quint8 *data, unsigned length);
    void dispatchUpdateParams(const quint8 *data, unsigned length);
    void dispatchNewEvents(const quint8 *data, unsigned length);
    void dispatchEvents(const quint8 *data, unsigned length);
    void dispatchSoftware(const quint8 *data);
    void dispatchLog(const quint8 *data);
    void queueUnique(QVector<quint16> &queue, quint16 id, quint8 task);
    void finishExchange(bool answered);
    void warnThrottled(const QString &text);

    SpiThread *m_thread;
    bool m_debug;
    std::unique_ptr<SpiPort> m_port;
    bool m_deviceWarned = false;

    quint8 m_request[SpiFrame::requestMax] = {};
    quint8 m_transmit[SpiFrame::transmitBufferSize] = {};
    unsigned m_transmitLength = 0;
    quint8 m_receive[SpiFrame::receiveBufferSize] = {};
    quint8 m_reply[SpiFrame::replyMax] = {};
    unsigned m_replyLength = 0;
    quint8 m_softwareBlock[SpiFrame::softwareBlockSize] = {};
    SpiReplyScanner m_scanner { m_reply, SpiFrame::replyMax };

    Statistics m_stats;
    int m_failureCount = 0;

    quint8 m_tasks[TaskCount] = {};
    quint8 m_currentTask = 0;
    quint8 m_command = 0;
    quint32 m_frameLength = 0;
    ParamWrite m_frameWrites[maxParamsPerFrame];
    int m_frameWriteCount = 0;
    FrameOrigin m_origin = FrameOrigin::Rotation;
    HeldFrame *m_originHeld = nullptr;
    HeldFrame m_heldStops;
    HeldFrame m_heldFrame;
    bool m_replyRefused = false;
    bool m_backOff = false;
    LogThrottle m_refusalLog;

    QVector<quint16> m_readQueue;
    QVector<quint16> m_minQueue;
    QVector<quint16> m_maxQueue;
    QVector<quint16> m_physicQueue;
    ParamWriteQueue *m_writes = nullptr;
    ParamReports m_reports;
    EventReadQueue m_eventReads;
    QQueue<QByteArray> m_scadaSoftwareQueue;
    mutable QMutex m_scadaSoftwareMutex;
    quint32 m_softwareAddress = 0;
    quint16 m_softwareSize = 0;
    QByteArray m_logDescriptor;

    QTimer *m_loopTimer = nullptr;
    QElapsedTimer m_exchangeEnd;
    QTimer *m_qualityTimer = nullptr;
};

Q_DECLARE_METATYPE(quint8 *)
