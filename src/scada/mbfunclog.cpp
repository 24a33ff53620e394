/*
 * Decodes the two log functions and hands them to the register bank's commandLog and readLog.
 */
#include "mbfunclog.h"

#include "mbregisterbank.h"

#include <QDebug>

namespace {
constexpr quint8 readLogCountMax = 200;
} // namespace

eMBException eMBFuncCommandLog(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 3)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usValue = usMBGetU16(&pucFrame[1]);

    *usLen = 1;
    // The bank appends its reply from [1], after the function code kept by length 1. A reply
    // longer than MB_PDU_SIZE_MAX is refused with slave device failure.
    const eMBErrorCode eStatus = eMBRegCommandLog(&pucFrame[1], usValue, usLen);
    if (eStatus == MB_ENOERR && *usLen > MB_PDU_SIZE_MAX) {
        qCritical() << "Modbus: log command reply of" << *usLen << "bytes does not fit a PDU";
        return MB_EX_SLAVE_DEVICE_FAILURE;
    }
    return prveMBError2Exception(eStatus);
}

eMBException eMBFuncReadLog(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 7)
        return MB_EX_ILLEGAL_DATA_VALUE;
    // The 32-bit address plus 1 wraps 0xFFFFFFFF to 0.
    const quint32 ulAddress = ulMBGetU32(&pucFrame[1]) + 1;
    const quint8 ucCount = pucFrame[6];
    if (ucCount < 1 || ucCount > readLogCountMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // A count of 200 gives a 202-byte reply.
    pucFrame[1] = ucCount;
    *usLen = quint16(2 + ucCount);
    return prveMBError2Exception(eMBRegReadLog(&pucFrame[2], ulAddress, ucCount));
}
