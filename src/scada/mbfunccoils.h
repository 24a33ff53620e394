#pragma once

#include "mbutils.h"

// 0x01: address, count. Coils are never read back, so a valid request is
// answered with exception 2 (illegal data address).
eMBException eMBFuncReadCoils(quint8 *pucFrame, quint16 *usLen);
// 0x05: address, value 0xFF00 (on) or 0x0000 (off); the reply echoes it.
eMBException eMBFuncWriteCoil(quint8 *pucFrame, quint16 *usLen);
// 0x0F: address, count, byte count, coil bytes; the reply is address and
// count.
eMBException eMBFuncWriteMultipleCoils(quint8 *pucFrame, quint16 *usLen);
