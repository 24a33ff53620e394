#include "mbfuncother.h"

// Leaves the frame as it is and cuts the reply to the function code.
eMBException eMBFuncReportSlaveID(quint8 *, quint16 *usLen)
{
    *usLen = 1;
    return MB_EX_NONE;
}
