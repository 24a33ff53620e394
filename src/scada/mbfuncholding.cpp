/*
 * Decodes the holding-register requests and passes register data to eMBRegHoldingCB, building each
 * reply in the same buffer. The caps keep replies inside the PDU: 125 registers read give 252
 * bytes.
 */
#include "mbfuncholding.h"

#include "mbregisterbank.h"

namespace {
constexpr quint16 readCountMax = 125;
constexpr quint16 writeCountMax = 120;
} // namespace

eMBException eMBFuncReadHoldingRegister(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    // The count is its low byte alone: the high byte is ignored, so 0x0101
    // reads one register.
    const quint16 usRegCount = pucFrame[4];
    if (usRegCount < 1 || usRegCount > readCountMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // The byte count goes at [1] and the values from [2] on, over the address and count already
    // taken.
    pucFrame[1] = quint8(2 * usRegCount);
    *usLen = quint16(2 + 2 * usRegCount);
    return prveMBError2Exception(eMBRegHoldingCB(&pucFrame[2], usRegAddress, usRegCount, MB_REG_READ));
}

eMBException eMBFuncWriteHoldingRegister(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    // The value's two bytes at [3] and [4] are written as one register. *usLen stays 5, so the
    // reply echoes the request.
    return prveMBError2Exception(eMBRegHoldingCB(&pucFrame[3], usRegAddress, 1, MB_REG_WRITE));
}

eMBException eMBFuncWriteMultipleHoldingRegister(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen < 6)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    const quint16 usRegCount = usMBGetU16(&pucFrame[3]);
    // With at most 120 registers the byte count fits one byte, so 2 * count is compared after the
    // same narrowing.
    const quint8 ucByteCount = pucFrame[5];
    // The values must have arrived: the callback must not write stale bytes
    // of the frame buffer into registers.
    if (usRegCount < 1 || usRegCount > writeCountMax || ucByteCount != quint8(2 * usRegCount)
        || *usLen < 6 + ucByteCount)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // The reply is the function code, address and count still at [1] to [4], five bytes.
    const eMBException eException
        = prveMBError2Exception(eMBRegHoldingCB(&pucFrame[6], usRegAddress, usRegCount, MB_REG_WRITE));
    *usLen = 5;
    return eException;
}

eMBException eMBFuncReadWriteMultipleHoldingRegister(quint8 *pucFrame, quint16 *usLen)
{
    // A request too short to carry its counts is not refused: it goes back
    // to the master unchanged.
    if (*usLen < 10)
        return MB_EX_NONE;
    const quint16 usRegReadAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    const quint16 usRegReadCount = usMBGetU16(&pucFrame[3]);
    const quint16 usRegWriteAddress = quint16(usMBGetU16(&pucFrame[5]) + 1);
    const quint16 usRegWriteCount = usMBGetU16(&pucFrame[7]);
    const quint8 ucByteCount = pucFrame[9];
    if (usRegReadCount < 1 || usRegReadCount > readCountMax || usRegWriteCount < 1
        || usRegWriteCount > writeCountMax || ucByteCount != 2 * usRegWriteCount || *usLen < 10 + ucByteCount)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // The write runs first because the read data, filled in from [2] on and up to 250 bytes, would
    // overwrite the values waiting at [10].
    const eMBErrorCode eStatus
        = eMBRegHoldingCB(&pucFrame[10], usRegWriteAddress, usRegWriteCount, MB_REG_WRITE);
    if (eStatus != MB_ENOERR)
        return prveMBError2Exception(eStatus);
    // A read count of 3 gives byte count 6 and a reply of 8 bytes.
    pucFrame[1] = quint8(2 * usRegReadCount);
    *usLen = quint16(2 + 2 * usRegReadCount);
    return prveMBError2Exception(
        eMBRegHoldingCB(&pucFrame[2], usRegReadAddress, usRegReadCount, MB_REG_READ));
}
