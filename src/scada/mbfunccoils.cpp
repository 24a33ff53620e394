/*
 * Decodes the coil requests, checks their length and counts, and passes the coil data to
 * eMBRegCoilsCB. The PDU length counts the function code.
 */
#include "mbfunccoils.h"

#include "mbregisterbank.h"

namespace {
constexpr quint16 readCoilCountMax = 1999;
constexpr quint16 writeCoilCountMax = 1968;
} // namespace

eMBException eMBFuncReadCoils(quint8 *pucFrame, quint16 *usLen)
{
    // Five bytes: function code, 16-bit address, 16-bit count.
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    // Wire addresses arrive 0-based and are passed on plus 1; 0xFFFF wraps to 0.
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    const quint16 usCoilCount = usMBGetU16(&pucFrame[3]);
    if (usCoilCount < 1 || usCoilCount > readCoilCountMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    const quint16 usBytes = usMBBitBytes(usCoilCount);
    pucFrame[1] = quint8(usBytes);
    *usLen = quint16(2 + usBytes);
    return prveMBError2Exception(eMBRegCoilsCB(&pucFrame[2], usRegAddress, usCoilCount, MB_REG_READ));
}

eMBException eMBFuncWriteCoil(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    // pucFrame[3] and [4] are the value's high and low byte, so only FF 00 or 00 00 passes.
    if (pucFrame[4] != 0x00 || (pucFrame[3] != 0xFF && pucFrame[3] != 0x00))
        return MB_EX_ILLEGAL_DATA_VALUE;

    quint8 ucCoil = pucFrame[3] == 0xFF ? 1 : 0;
    // The reply echoes the request because *usLen stays 5.
    return prveMBError2Exception(eMBRegCoilsCB(&ucCoil, usRegAddress, 1, MB_REG_WRITE));
}

eMBException eMBFuncWriteMultipleCoils(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen < 6)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    const quint16 usCoilCount = usMBGetU16(&pucFrame[3]);
    const quint8 ucByteCount = pucFrame[5];
    // The coil bytes must have arrived: the callback must not take stale
    // bytes of the frame buffer for coil values.
    if (usCoilCount < 1 || usCoilCount > writeCoilCountMax || ucByteCount != quint8(usMBBitBytes(usCoilCount))
        || *usLen < 6 + ucByteCount)
        return MB_EX_ILLEGAL_DATA_VALUE;

    // Address and count are still at [1] to [4], so cutting the PDU to five bytes forms the reply.
    const eMBException eException
        = prveMBError2Exception(eMBRegCoilsCB(&pucFrame[6], usRegAddress, usCoilCount, MB_REG_WRITE));
    *usLen = 5;
    return eException;
}
