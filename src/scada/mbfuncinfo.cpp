/*
 * Reads the identification block from the register bank into the reply.
 */
#include "mbfuncinfo.h"

#include "mbregisterbank.h"

#include <QDebug>

eMBException eMBFuncReadIdInfo(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 4)
        return MB_EX_ILLEGAL_DATA_VALUE;
    // The object code is passed on plus 1, so wire 0x0E01 becomes 0x0E02.
    const quint16 usObjectCode = quint16(usMBGetU16(&pucFrame[1]) + 1);

    *usLen = 1;
    // Starting at length 1 keeps the function code; the bank appends its block from [1] and raises
    // the length.
    const eMBErrorCode eStatus = eMBRegReadInfo(&pucFrame[1], usObjectCode, usLen);
    if (eStatus == MB_ENOERR && *usLen > MB_PDU_SIZE_MAX) {
        qCritical() << "Modbus: identification block of" << *usLen << "bytes does not fit a PDU";
        return MB_EX_SLAVE_DEVICE_FAILURE;
    }
    return prveMBError2Exception(eStatus);
}
