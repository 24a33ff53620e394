#include "mbfuncfilerecord.h"

#include "mbregisterbank.h"

namespace {
constexpr quint8 referenceType = 6;
constexpr quint16 headerLength = 9; // function code up to the record length
} // namespace

eMBException eMBFuncWriteFileRecord(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen < headerLength)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint8 ucByteCount = pucFrame[1];
    const quint16 usFile = usMBGetU16(&pucFrame[3]);
    const quint16 usRecord = usMBGetU16(&pucFrame[5]);
    const quint16 usWords = usMBGetU16(&pucFrame[7]);
    // The data must have arrived: stale bytes of the frame buffer must never
    // become software.
    if (ucByteCount + 2 != *usLen || pucFrame[2] != referenceType || 2 * usWords > *usLen - headerLength)
        return MB_EX_ILLEGAL_DATA_VALUE;

    return prveMBError2Exception(eMBWriteFileRecord(usFile, usRecord, usWords, &pucFrame[headerLength]));
}
