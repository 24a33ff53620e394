#pragma once

#include "mbutils.h"

// 0x14: byte count, reference type, file number, record number, record
// length in words. One record of the compressed log is read from byte
// offset record length x file number x 2; the record number is not used.
eMBException eMBFuncReadFileRecord(quint8 *pucFrame, quint16 *usLen);
