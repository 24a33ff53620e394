#pragma once

#include "mbutils.h"

// 0x02: address, count. No register map defines discrete inputs: every
// input reads 0.
eMBException eMBFuncReadDiscreteInputs(quint8 *pucFrame, quint16 *usLen);
