#pragma once

#include <QByteArray>
#include <QVector>

// The controller's event log: 5 sectors of 4096 bytes, each holding 195
// records of 21 bytes. Records are numbered from 1 on; record n lives in slot
// n mod 975, so the oldest record is overwritten once the memory is full.
// The panel addresses a record by its place in memory (sector × 4096 +
// slot in sector × 21); announcements of new records carry those addresses.
class EventMemory
{
public:
    static constexpr int sectorCount = 5;
    static constexpr int slotsPerSector = 195;
    static constexpr int slotCount = sectorCount * slotsPerSector;
    static constexpr int sectorSize = 4096;
    static constexpr int recordSize = 21;

    struct Event
    {
        quint8 eventClass = 0;
        quint16 id = 0;
        quint32 value1 = 0;
        quint32 value2 = 0;
    };

    EventMemory();

    // Stores a record stamped with `time` and announces it; returns its number.
    quint32 record(const Event &event, quint32 time);
    // The 21 bytes at a record address. An address that holds no record
    // gives an empty record (class 0) carrying the requested value as its
    // number.
    QByteArray read(quint32 address) const;
    // Every record held, oldest first, 21 bytes each.
    QByteArray records() const;
    // Erases every record; numbering goes on.
    void clear();

    bool hasNew() const { return !m_new.isEmpty(); }
    // Addresses of the oldest `count` records not yet announced.
    QVector<quint32> takeNew(int count);

    static quint32 addressOfSlot(int slot);
    // -1 for an address that is not the start of a record.
    static int slotOfAddress(quint32 address);

private:
    QByteArray m_memory;
    QVector<quint32> m_new;
    quint32 m_lastNumber = 0;
};
