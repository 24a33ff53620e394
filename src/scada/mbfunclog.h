#pragma once

#include "mbutils.h"

// 0x41: a 16-bit command value; the reply is what the register bank's
// commandLog appends.
eMBException eMBFuncCommandLog(quint8 *pucFrame, quint16 *usLen);
// 0x42: 32-bit byte address, one unused byte, byte count; the reply is the
// byte count and that many log bytes.
eMBException eMBFuncReadLog(quint8 *pucFrame, quint16 *usLen);
