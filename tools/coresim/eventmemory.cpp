/*
 * Keeps the event log as one flat byte array of 975 records of 21 bytes, placed by record number
 * modulo 975. record writes a record and queues its address for takeNew, while read and records
 * serve the panel. addressOfSlot and slotOfAddress convert between the array's layout and the
 * panel's sector addressing.
 */
#include "eventmemory.h"

#include <QtEndian>

namespace {
constexpr int classOffset = 8;
}

EventMemory::EventMemory()
    : m_memory(slotCount * recordSize, '\0')
{ }

quint32 EventMemory::record(const Event &event, quint32 time)
{
    const quint32 number = ++m_lastNumber;
    const int slot = static_cast<int>(number % slotCount);
    // Record layout, little-endian: number at 0, time at 4, class at 8, id at 10, value1 at 12,
    // value2 at 16; bytes 9 and 20 stay 0.
    uchar *record = reinterpret_cast<uchar *>(m_memory.data()) + slot * recordSize;
    qToLittleEndian<quint32>(number, record);
    qToLittleEndian<quint32>(time, record + 4);
    record[classOffset] = event.eventClass;
    record[9] = 0;
    qToLittleEndian<quint16>(event.id, record + 10);
    qToLittleEndian<quint32>(event.value1, record + 12);
    qToLittleEndian<quint32>(event.value2, record + 16);
    record[20] = 0;

    const quint32 address = addressOfSlot(slot);
    // A slot overwritten before the panel fetched it is announced once.
    if (!m_new.contains(address))
        m_new.append(address);
    return number;
}

QByteArray EventMemory::read(quint32 address) const
{
    const int slot = slotOfAddress(address);
    // A class byte of 0 marks a slot never written or erased by clear.
    if (slot >= 0 && m_memory.at(slot * recordSize + classOffset) != 0)
        return m_memory.mid(slot * recordSize, recordSize);
    QByteArray empty(recordSize, '\0');
    qToLittleEndian<quint32>(address, empty.data());
    return empty;
}

QByteArray EventMemory::records() const
{
    // Record n lives in slot n mod slotCount, so the slots after the newest
    // record's hold the oldest ones once the memory has wrapped around.
    QByteArray data;
    const int newest = static_cast<int>(m_lastNumber % slotCount);
    for (int step = 1; step <= slotCount; ++step) {
        const int slot = (newest + step) % slotCount;
        if (m_memory.at(slot * recordSize + classOffset) != 0)
            data += m_memory.mid(slot * recordSize, recordSize);
    }
    return data;
}

void EventMemory::clear()
{
    m_memory.fill('\0');
    m_new.clear();
}

QVector<quint32> EventMemory::takeNew(int count)
{
    const int taken = qMin(count, m_new.size());
    QVector<quint32> addresses = m_new.mid(0, taken);
    m_new.remove(0, taken);
    return addresses;
}

quint32 EventMemory::addressOfSlot(int slot)
{
    // Slot 197 is slot 2 of sector 1, giving 1 × 4096 + 2 × 21 = 4138.
    return static_cast<quint32>((slot / slotsPerSector) * sectorSize + (slot % slotsPerSector) * recordSize);
}

int EventMemory::slotOfAddress(quint32 address)
{
    const quint32 sector = address / sectorSize;
    const quint32 offset = address % sectorSize;
    // Each sector uses 195 × 21 = 4095 bytes, so offset 4095 and any offset that is not a multiple
    // of 21 give -1.
    if (sector >= sectorCount || offset % recordSize != 0 || offset / recordSize >= slotsPerSector)
        return -1;
    return static_cast<int>(sector * slotsPerSector + offset / recordSize);
}
