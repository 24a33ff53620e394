/*
 * Frames the controller link: stuff() wraps a frame between markers with escapes, appendCrc() and
 * hasValidCrc() write and check its high-byte-first CRC-16, and SpiReplyScanner undoes the
 * stuffing of one reply across successive polls into a buffer that its caller owns and sizes.
 */
#include "spiframe.h"

#include "common.h"

namespace SpiFrame {

unsigned stuff(const quint8 *frame, unsigned length, quint8 *out)
{
    unsigned size = 0;
    out[size++] = marker;
    for (unsigned i = 0; i < length; ++i) {
        const quint8 byte = frame[i];
        // Example: {0x01, 0x7E} stuffs to 7E 01 7D 5E 7E, five bytes.
        if (byte == marker || byte == escape) {
            out[size++] = escape;
            out[size++] = byte ^ escapeBit;
        } else {
            out[size++] = byte;
        }
    }
    out[size++] = marker;
    return size;
}

quint16 crc(const quint8 *data, unsigned length)
{
    return Common::crc16(data, length, 0xFFFF);
}

void appendCrc(quint8 *frame, unsigned length)
{
    const quint16 value = crc(frame, length);
    frame[length] = static_cast<quint8>(value >> 8);
    frame[length + 1] = static_cast<quint8>(value);
}

bool hasValidCrc(const quint8 *frame, unsigned length)
{
    // Under two bytes there is no CRC, and length - 2 would wrap.
    if (length < 2)
        return false;
    const quint16 stored = static_cast<quint16>(frame[length - 2] << 8 | frame[length - 1]);
    return stored == crc(frame, length - 2);
}

} // namespace SpiFrame

SpiReplyScanner::SpiReplyScanner(quint8 *buffer, unsigned capacity)
    : m_buffer(buffer)
    , m_capacity(capacity)
{ }

void SpiReplyScanner::reset()
{
    m_length = 0;
    m_state = State::WaitingForStart;
    m_escapePending = false;
}

bool SpiReplyScanner::feed(const quint8 *bytes, unsigned count)
{
    for (unsigned i = 0; i < count && m_state != State::Complete; ++i) {
        const quint8 byte = bytes[i];
        if (byte == SpiFrame::marker) {
            // A marker opens the frame while waiting and closes it otherwise; the loop then stops,
            // so the rest of the poll is dropped.
            m_state = m_state == State::WaitingForStart ? State::InsideFrame : State::Complete;
        } else if (m_state == State::WaitingForStart) {
            continue;
        } else if (byte == SpiFrame::escape) {
            m_escapePending = true;
        } else {
            if (isFull())
                return false;
            // OR puts back the bit that stuff() cleared with XOR, turning 0x5E into 0x7E.
            m_buffer[m_length++] = m_escapePending ? (byte | SpiFrame::escapeBit) : byte;
            m_escapePending = false;
        }
    }
    return m_state == State::Complete || !isFull();
}
