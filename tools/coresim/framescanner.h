#pragma once

#include <QByteArray>
#include <QtGlobal>

// Picks stuffed request frames out of the bytes the master clocks in. The
// state carries over from one transfer to the next, so a request may arrive
// in pieces. Bytes outside a frame are skipped.
class FrameScanner
{
public:
    enum class Event
    {
        None,
        Started,
        Completed
    };

    // Feeds one byte; Started when it opens a frame, Completed when it closes
    // one (then takeFrame() gives the unstuffed bytes).
    Event feed(quint8 byte);
    bool inFrame() const { return m_inFrame; }
    // The last completed frame; longer than `limit` when it overflowed, in
    // which case only its first limit + 1 bytes are kept.
    QByteArray takeFrame();

    static constexpr int limit = 255;

private:
    QByteArray m_frame;
    QByteArray m_completed;
    bool m_inFrame = false;
    bool m_escaped = false;
};
