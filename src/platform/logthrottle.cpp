/*
 * Passes a line when none passed within the interval, handing over the held count.
 */
#include "logthrottle.h"

bool LogThrottle::allow()
{
    if (m_lastLine.isValid() && !m_lastLine.hasExpired(m_intervalMs)) {
        ++m_held;
        return false;
    }
    m_lastLine.start();
    m_reported = m_held;
    m_held = 0;
    return true;
}
