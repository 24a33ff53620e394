#pragma once

#include "parameterdef.h"
#include "paramwritequeue.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVector>

class ParametersHandler;

// Which value of a parameter a report from the controller carries; equal to
// the link command that fetched it.
namespace ParamCmd {
enum : quint8
{
    Value = 2,
    Min = 7,
    Max = 8,
    Physic = 15,
};
}

// One value of a controller reply: the parameter and its word.
struct ParamReport
{
    quint16 id;
    quint32 value;
};
using ParamReports = QVector<ParamReport>;

// The local image of every controller parameter.
//
// The store never changes a value by itself: writes are requests to the
// controller, queued for the link in writeQueue() and announced by
// signalParamWrite, and the image changes only when the controller reports
// a value (slotParamUpdated). set() may be called from any thread: it only
// queues. Only the GUI thread changes the store; the hash is built once in
// init() and never modified afterwards, and the changing fields are single
// atomic words, so other threads may read values through get(), getU32(),
// getMin(), getMax() and getPhysic().
class Parameters : public QObject
{
    Q_OBJECT
public:
    explicit Parameters(QObject *parent = nullptr);
    ~Parameters() override;

    // Loads every definition from the default database connection.
    void init();

    ParameterDef *getParameter(quint16 id) const;
    QList<quint16> ids() const { return m_params.keys(); }
    int count() const { return m_params.size(); }
    bool isSynchronising() const { return m_synchronising; }
    ParametersHandler *handler() const { return m_handler; }
    // The writes waiting for the controller link, which takes them out.
    ParamWriteQueue &writeQueue() { return m_writeQueue; }

    // The value read as a float; 0.0 for an unknown number.
    float get(quint16 id) const;
    // The value word unchanged (date-times, bit fields, packed texts); 0 for
    // an unknown number.
    quint32 getU32(quint16 id) const;
    // The float value as an integer, truncated (see unTypeData::toInteger);
    // 0 for an unknown number.
    qint64 getInteger(quint16 id) const;

    quint32 getData(quint16 id) const;
    quint8 getAccess(quint16 id) const;
    quint8 getPhysic(quint16 id) const;
    bool getValidity(quint16 id) const;
    float getMin(quint16 id) const;
    float getMax(quint16 id) const;

    QString getTextUnit(const ParameterDef *def) const;
    float convertFrom(float value, const ParameterDef *def, bool timeUnits, bool userUnits) const;
    float convertTo(float value, const ParameterDef *def, bool timeUnits) const;

    // The event type of the clock set by network time.
    static constexpr int eventTypeTimeSync = 2;
    // What set() answers when the link's write queue is full and the write
    // will not be made.
    static constexpr int writeRefused = 1;
    // Queues all of writes, or none when they do not fit: the words of one
    // request (a SCADA request, an edit of several parameters) go out
    // together or not at all.
    bool setAll(const QVector<ParamWrite> &writes);
    // Queues one write that names its writer; 0 when queued, writeRefused
    // when not.
    int set(const ParamWrite &write);

public slots:
    // Queue a write of the float's bits, of the integer as a float, or of the
    // word unchanged; 0 when queued, writeRefused when not.
    int set(quint16 id, float value, int eventType = 1);
    int set(quint16 id, int value, int eventType = 1);
    int set(quint16 id, quint32 value, int eventType = 1);
    void slotParamUpdated(quint16 id, quint32 value, quint8 cmd);
    // The values of one controller reply, in order.
    void slotParamsUpdated(const ParamReports &reports, quint8 cmd);
    void syncAllParams();
    // The controller refused to report these values (cmd as for a report);
    // a synchronisation carries on without them.
    void slotParamsRefused(const QVector<quint16> &ids, quint8 cmd);
    // The link's state. When the link returns after it was declared lost
    // the controller may have been reset: every value, limit and physical
    // quantity is read again before the image counts as current.
    void slotConnectCore(bool connected);

signals:
    void signalSyncBegin(int count);
    void signalSyncCount(int remaining);
    void signalSyncEnd();
    // Whether the image reflects a connected controller: false when the
    // link is declared lost, true again when it is back and, after a loss,
    // once every value has been read again.
    void signalCoreConnected(bool connected);
    void signalParamUpdated(quint16 id, quint8 cmd = 0);
    void signalParamRead(quint16 id);
    void signalParamWrite(quint16 id, quint32 value, int eventType);
    void signalMinRead(quint16 id);
    void signalMaxRead(quint16 id);
    void signalPhysicRead(quint16 id);

private:
    static void storeReport(ParameterDef *def, quint32 value, quint8 cmd);
    void countSyncReport(quint16 id, quint8 cmd);
    void endSyncIfDone();
    qint64 userUnitChoice(int choiceParameter) const;
    // The unit a value is shown in: the operator's choice for pressures,
    // temperatures, accelerations, flows and motor powers, else unitOut.
    quint8 displayUnitIndex(const ParameterDef *def) const;

    QHash<quint16, ParameterDef *> m_params;
    bool m_synchronising = false;
    bool m_linkLost = false;
    bool m_resyncAfterLoss = false;
    QSet<quint16> m_pendingValues;
    QSet<quint16> m_pendingMins;
    QSet<quint16> m_pendingMaxs;
    QSet<quint16> m_pendingPhysics;
    ParametersHandler *m_handler = nullptr;
    ParamWriteQueue m_writeQueue;
};

Q_DECLARE_METATYPE(ParamReports)
