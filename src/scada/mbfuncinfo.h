#pragma once

#include "mbutils.h"

// 0x2B: a 16-bit object code (MEI type 0x0E and the read code) and one byte
// that is not looked at; the reply is the identification block of the
// register bank.
eMBException eMBFuncReadIdInfo(quint8 *pucFrame, quint16 *usLen);
