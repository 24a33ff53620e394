/*
 * Keeps a sparse map of the controller's memory. loadImage replaces every region with a three-byte
 * selector and a block made of the header followed by the image. read builds any address range
 * from those regions. header builds the fixed little-endian header from the image's size and CRC.
 */
#include "softwarememory.h"

#include "frame.h"

#include <algorithm>
#include <QtEndian>

bool SoftwareMemory::loadImage(const QByteArray &image, bool high, QString *error)
{
    if (image.size() < blockSize) {
        *error = QStringLiteral("image shorter than %1 bytes").arg(blockSize);
        return false;
    }
    const quint32 headerAddress = high ? highHeaderAddress : lowHeaderAddress;
    QByteArray selector(3, '\0');
    selector[2] = char(high ? 1 : 0);
    // Clearing drops an image loaded earlier at the other header address, so only the one the
    // selector points at can be read.
    m_regions.clear();
    m_regions.insert(selectorAddress, selector);
    m_regions.insert(headerAddress, header(image) + image);
    return true;
}

QByteArray SoftwareMemory::read(quint32 address, int count) const
{
    // Bytes that no region covers keep this fill.
    QByteArray bytes(count, char(0xFF));
    // Kept in 64 bits so that address plus count cannot wrap, for example 0xFFFFFFFF plus 2.
    const quint64 end = quint64(address) + quint64(count);
    for (auto it = m_regions.constBegin(); it != m_regions.constEnd(); ++it) {
        const quint64 regionStart = it.key();
        const quint64 regionEnd = regionStart + quint64(it.value().size());
        // Clipping example: the selector region is 0x800000 to 0x800003, and a read of 4 bytes
        // starts at 0x7FFFFE. That gives from 0x800000 and to 0x800002, so 2 bytes are copied into
        // bytes[2] and bytes[3].
        const quint64 from = qMax<quint64>(regionStart, address);
        const quint64 to = qMin(regionEnd, end);
        if (from < to)
            std::copy_n(it.value().constData() + (from - regionStart), to - from,
                        bytes.data() + (from - address));
    }
    return bytes;
}

QByteArray SoftwareMemory::header(const QByteArray &image)
{
    // Progress base 0, format 1 (the two fields the panel only logs), the
    // image straight after the header (data offset 0), its size and CRC.
    uchar bytes[headerSize] = {};
    qToLittleEndian<quint16>(1, bytes + 4);
    bytes[6] = 1;
    qToLittleEndian<quint32>(0, bytes + 14);
    qToLittleEndian<quint32>(static_cast<quint32>(image.size()), bytes + 18);
    // The CRC covers the image only, not the header.
    qToLittleEndian<quint16>(Frame::crc(image), bytes + 24);
    return QByteArray(reinterpret_cast<const char *>(bytes), headerSize);
}
