/*
 * Holds at most one pending stack event in file-scope flags: posting sets it and overwrites any
 * earlier one, and getting takes it and clears it.
 */
#include "portevent.h"

namespace {
bool xEventPending = false;
eMBEventType eQueuedEvent = EV_FRAME_RECEIVED;
} // namespace

void xMBPortEventInit()
{
    xEventPending = false;
}

void xMBPortEventPost(eMBEventType eEvent)
{
    xEventPending = true;
    eQueuedEvent = eEvent;
}

bool xMBPortEventGet(eMBEventType *eEvent)
{
    if (!xEventPending)
        return false;
    *eEvent = eQueuedEvent;
    xEventPending = false;
    return true;
}
