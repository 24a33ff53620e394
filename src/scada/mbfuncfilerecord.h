#pragma once

#include "mbutils.h"

// 0x15: byte count, reference type 6, file number, record number, record
// length in words, data: a piece of new software. The reply echoes the
// request.
eMBException eMBFuncWriteFileRecord(quint8 *pucFrame, quint16 *usLen);
