#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class Parameters;

// One record of the controller's event log: 21 bytes, little-endian.
struct EventRecord
{
    static constexpr int size = 21;

    quint32 number = 0;
    quint32 time = 0;
    quint8 code = 0;
    quint8 aux1 = 0;
    quint16 id = 0;
    quint32 value1 = 0;
    quint32 value2 = 0;
    quint8 aux2 = 0;

    // False when the bytes are too few to hold a record.
    static bool parse(const QByteArray &bytes, EventRecord &record);
    // Event classes 1..110 are events; anything else is an empty slot.
    bool isEvent() const { return code >= 1 && code <= 110; }
};

// The newest records of the controller's event log, and their texts.
class LogEvent : public QObject
{
    Q_OBJECT
public:
    static constexpr int cacheSize = 512;
    static constexpr int sectorCount = 5;
    static constexpr int sectorSize = 4096;
    static constexpr int recordsPerSector = 195;

    explicit LogEvent(const Parameters *parameters, QObject *parent = nullptr);

    // Oldest to newest by record number; a cheap shared copy.
    QMap<quint32, QByteArray> events() const { return m_events; }

    // The record's identifier, with its message and date-time; 0 (strings
    // untouched) for a slot that holds no event.
    quint16 getTextEvent(const QByteArray *record, QString &message, QString &dateTime) const;
    // The name of the protection an event identifier belongs to.
    static QString getTextEvent(unsigned short id);
    // The parameter whose unit and format show the values of a trip.
    static quint16 getIdParamWithUnit(unsigned short id);
    QString getTextChangeSetpoint(unsigned short id, float oldValue, float newValue) const;
    QString getTextValueProtection(const QString &format, const QString &title, unsigned short paramId,
                                   float first, float second) const;
    QString getTextRegimeRunFail(const QString &format, const QString &title, float first,
                                 float second) const;
    // The log's own names of parameters and settings; the number itself for
    // an identifier without a name.
    static QString getTextFromId(int id);
    // The name of a changed set-point: the log's own, else the one the
    // screens show it by.
    static QString changedParamName(unsigned short id);

public slots:
    void slotNewEvent(QByteArray record);
    void syncAllEvent();

signals:
    void signalEventRead(quint32 address);
    void signalNewEvent(QByteArray record);

private:
    QString messageById(const EventRecord &record, float value1, float value2) const;
    QString analogAndServiceMessage(const EventRecord &record, float value1, float value2) const;
    QString messageByClass(const EventRecord &record, float value1, float value2) const;
    QString setpointChangeMessage(unsigned short id, float value1, float value2) const;
    QString packedSuffix(const EventRecord &record) const;
    // Fixed texts of single service events and sensor failures; null when
    // the identifier has none.
    static const char *serviceText(unsigned short id);
    static const char *sensorFailureText(unsigned short id);
    static const char *sensorTag(unsigned short id);
    QString formattedValue(quint16 paramId, float ownValue) const;
    QString unitText(quint16 paramId) const;

    const Parameters *m_params;
    QMap<quint32, QByteArray> m_events;
};
