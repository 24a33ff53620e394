#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The region of the controller's memory the panel reads with ReadSoftware to
// update itself: the selector at 0x800000 (its third byte non-zero puts the
// image header at 0xD00000, zero at 0x800100), the 26-byte image header and
// the image right behind it. Memory nobody wrote reads as erased flash (0xFF).
class SoftwareMemory
{
public:
    static constexpr quint32 selectorAddress = 0x800000;
    static constexpr quint32 lowHeaderAddress = 0x800100;
    static constexpr quint32 highHeaderAddress = 0xD00000;
    static constexpr int headerSize = 26;
    // The panel reads an image in blocks of this size and cannot take a
    // shorter one.
    static constexpr int blockSize = 4096;

    // Places `image` with its header at the high or the low address and
    // points the selector at it; false (with the reason) when it is too short.
    bool loadImage(const QByteArray &image, bool high, QString *error);
    QByteArray read(quint32 address, int count) const;

    static QByteArray header(const QByteArray &image);

private:
    // Regions by start address; they never overlap.
    QMap<quint32, QByteArray> m_regions;
};
