/*
 * Implements the test bank's calls. Each call first goes through enter, which writes it down and
 * may end it with the preset error. Only after that does the call serve data from the fixed
 * patterns or from the registers vector.
 */
#include "testregisterbank.h"

#include <cstring>

namespace {
// Lowercase hex of count bytes, the form written data takes in the recorded calls, for example
// "000a0102".
QString hex(const quint8 *bytes, int count)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), count).toHex());
}
} // namespace

// One register per 16-bit address, each starting as its own index, so register 17 reads 17.
TestRegisterBank::TestRegisterBank()
    : registers(65536)
{
    for (size_t i = 0; i < registers.size(); ++i)
        registers[i] = quint16(i);
}

eMBErrorCode TestRegisterBank::readReg(quint8 *buffer, quint16 address, quint16 count)
{
    // The description lambda runs only while record is on; a set error returns here, before the
    // buffer is touched.
    if (const eMBErrorCode status
        = enter([&] { return QStringLiteral("readReg(%1,%2)").arg(address).arg(count); }))
        return status;
    // Addresses wrap at 16 bits: address 65535 with count 2 reads registers 65535 and 0.
    for (quint16 i = 0; i < count; ++i)
        vMBPutU16(buffer + 2 * i, registers[quint16(address + i)]);
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::writeReg(quint8 *buffer, quint16 address, quint16 count)
{
    if (const eMBErrorCode status = enter([&] {
            return QStringLiteral("writeReg(%1,%2,%3)").arg(address).arg(count).arg(hex(buffer, 2 * count));
        }))
        return status;
    for (quint16 i = 0; i < count; ++i)
        registers[quint16(address + i)] = usMBGetU16(buffer + 2 * i);
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::writeCoils(quint8 *buffer, quint16 address, quint16 count)
{
    // Coils are only written down, not stored; the data shown is the usMBBitBytes(count) bytes
    // that hold count coils.
    return enter([&] {
        return QStringLiteral("writeCoils(%1,%2,%3)")
            .arg(address)
            .arg(count)
            .arg(hex(buffer, usMBBitBytes(count)));
    });
}

eMBErrorCode TestRegisterBank::readInfo(quint8 *buffer, quint16 objectCode, quint16 *length)
{
    if (const eMBErrorCode status
        = enter([&] { return QStringLiteral("readInfo(%1,%2)").arg(objectCode).arg(*length); }))
        return status;
    // *length is written down as it came in and then grows by the block's size: from 5 to 17 with
    // the default 12-byte infoBlock.
    std::memcpy(buffer, infoBlock.constData(), size_t(infoBlock.size()));
    *length = quint16(*length + infoBlock.size());
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::commandLog(quint8 *buffer, quint16 value, quint16 *length)
{
    if (const eMBErrorCode status
        = enter([&] { return QStringLiteral("commandLog(%1,%2)").arg(value).arg(*length); }))
        return status;
    std::memcpy(buffer, logReply.constData(), size_t(logReply.size()));
    *length = quint16(*length + logReply.size());
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::readLog(quint8 *buffer, quint32 address, quint16 count)
{
    if (const eMBErrorCode status
        = enter([&] { return QStringLiteral("readLog(%1,%2)").arg(address).arg(count); }))
        return status;
    // Each byte is the low byte of its address, so readLog(510,3) gives 0xFE, 0xFF and 0x00.
    for (quint16 i = 0; i < count; ++i)
        buffer[i] = quint8(address + i);
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::readFileRecord(quint8 *buffer, quint32 byteOffset, quint16 byteCount)
{
    if (const eMBErrorCode status
        = enter([&] { return QStringLiteral("readFileRecord(%1,%2)").arg(byteOffset).arg(byteCount); }))
        return status;
    for (quint16 i = 0; i < byteCount; ++i)
        buffer[i] = quint8(byteOffset + i);
    return MB_ENOERR;
}

eMBErrorCode TestRegisterBank::slotSoftwareWrite(quint16 file, quint16 record, quint16 words, quint8 *data)
{
    // Software writes are only written down, with their 2 × words data bytes; nothing is stored.
    return enter([&] {
        return QStringLiteral("softwareWrite(%1,%2,%3,%4)")
            .arg(file)
            .arg(record)
            .arg(words)
            .arg(hex(data, 2 * words));
    });
}
