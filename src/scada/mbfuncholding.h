#pragma once

#include "mbutils.h"

// 0x03: address, count (its low byte alone); the reply is a byte count and
// the register values.
eMBException eMBFuncReadHoldingRegister(quint8 *pucFrame, quint16 *usLen);
// 0x06: address, value; the reply echoes the request.
eMBException eMBFuncWriteHoldingRegister(quint8 *pucFrame, quint16 *usLen);
// 0x10: address, count, byte count, values; the reply is address and count.
eMBException eMBFuncWriteMultipleHoldingRegister(quint8 *pucFrame, quint16 *usLen);
// 0x17: read address, read count, write address, write count, byte count,
// values. The write goes first; the reply carries the registers read.
eMBException eMBFuncReadWriteMultipleHoldingRegister(quint8 *pucFrame, quint16 *usLen);
