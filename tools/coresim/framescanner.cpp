#include "framescanner.h"

#include "frame.h"

FrameScanner::Event FrameScanner::feed(quint8 byte)
{
    if (byte == Frame::marker) {
        if (!m_inFrame) {
            m_inFrame = true;
            m_escaped = false;
            m_frame.clear();
            return Event::Started;
        }
        m_inFrame = false;
        m_completed = m_frame;
        m_frame.clear();
        return Event::Completed;
    }
    if (!m_inFrame)
        return Event::None;
    if (byte == Frame::escape) {
        m_escaped = true;
        return Event::None;
    }
    if (m_escaped) {
        byte |= 0x20;
        m_escaped = false;
    }
    // A frame that runs on past the longest possible request is refused when
    // it ends; one byte beyond the limit is enough to tell.
    if (m_frame.size() <= limit)
        m_frame.append(char(byte));
    return Event::None;
}

QByteArray FrameScanner::takeFrame()
{
    QByteArray frame;
    frame.swap(m_completed);
    return frame;
}
