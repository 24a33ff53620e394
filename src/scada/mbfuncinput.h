#pragma once

#include "mbutils.h"

// 0x04: address, count; the reply is a byte count and the register values.
eMBException eMBFuncReadInputRegister(quint8 *pucFrame, quint16 *usLen);
