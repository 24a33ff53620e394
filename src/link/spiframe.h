#pragma once

#include <QtGlobal>

// Framing of the controller link: frames travel between 0x7E markers, and
// 0x7D / 0x7E inside a frame are escaped as 0x7D followed by the byte XOR
// 0x20. The CRC-16 of a frame is stored high byte first.
namespace SpiFrame {

constexpr quint8 marker = 0x7E;
constexpr quint8 escape = 0x7D;
constexpr quint8 escapeBit = 0x20;

constexpr unsigned requestMax = 255; // the frame length is one byte
constexpr unsigned transmitBufferSize = 4121;
constexpr unsigned receiveBufferSize = 4121;
constexpr unsigned replyMax = 4122;
constexpr unsigned softwareBlockSize = 4100;
constexpr unsigned replyHeaderSize = 5;
constexpr unsigned replyMin = replyHeaderSize + 2; // header and CRC

// Stuffs `length` bytes between markers into `out`, which must hold
// 2 * length + 2 bytes; returns the stuffed length.
unsigned stuff(const quint8 *frame, unsigned length, quint8 *out);

// CRC-16 (Modbus polynomial, start 0xFFFF) of `length` bytes.
quint16 crc(const quint8 *data, unsigned length);
// Writes the CRC of the first `length` bytes behind them, high byte first.
void appendCrc(quint8 *frame, unsigned length);
// True when the last two bytes of `frame` hold the CRC of the bytes before.
bool hasValidCrc(const quint8 *frame, unsigned length);

} // namespace SpiFrame

// Collects one stuffed reply from the bytes of successive polls. Bytes
// before the start marker are skipped; the state and a pending escape carry
// over from one poll to the next; the end marker completes the reply and
// drops whatever follows it.
class SpiReplyScanner
{
public:
    enum class State
    {
        WaitingForStart,
        InsideFrame,
        Complete
    };

    SpiReplyScanner(quint8 *buffer, unsigned capacity);

    void reset();
    // Scans one poll's bytes. Returns false when the reply buffer is full
    // before the frame ended (overflow).
    bool feed(const quint8 *bytes, unsigned count);

    State state() const { return m_state; }
    bool isComplete() const { return m_state == State::Complete; }
    bool isFull() const { return m_length >= m_capacity; }
    unsigned length() const { return m_length; }

private:
    quint8 *m_buffer;
    unsigned m_capacity;
    unsigned m_length = 0;
    State m_state = State::WaitingForStart;
    bool m_escapePending = false;
};
