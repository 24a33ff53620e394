#pragma once

#include "mbutils.h"

// 0x11: the slave identifier is empty, so the reply is the function code
// alone.
eMBException eMBFuncReportSlaveID(quint8 *pucFrame, quint16 *usLen);
