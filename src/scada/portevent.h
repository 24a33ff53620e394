#pragma once

// The stack's one-slot event queue: posting overwrites a pending event.
enum eMBEventType
{
    EV_FRAME_RECEIVED = 1, // a whole request frame waits in the frame buffer
    EV_EXECUTE = 2 // the received request is to be executed and answered
};

void xMBPortEventInit();
void xMBPortEventPost(eMBEventType eEvent);
// Takes the pending event; false when there is none.
bool xMBPortEventGet(eMBEventType *eEvent);
