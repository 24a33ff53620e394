/*
 * Turns a 0x14 request into one byte-range read through eMBReadFileRecord.
 */
#include "mbfuncreadfilerecord.h"

#include "mbregisterbank.h"

namespace {
constexpr quint16 recordLengthMax = 121;
constexpr quint8 referenceType = 6;
} // namespace

eMBException eMBFuncReadFileRecord(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 9)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usFileNumber = usMBGetU16(&pucFrame[3]);
    const quint16 usRecordLength = usMBGetU16(&pucFrame[7]);
    if (usRecordLength < 1 || usRecordLength > recordLengthMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    const quint16 usByteCount = quint16(2 * usRecordLength);
    // File number 3 with length 10 reads from byte 60; the 32-bit product cannot overflow.
    const quint32 ulByteOffset = quint32(usRecordLength) * usFileNumber * 2;
    // Length 121 gives 242 data bytes, header bytes 244 and 243, and a 246-byte reply. Overwriting
    // [3] is harmless because the file number is already held in a local.
    pucFrame[1] = quint8(usByteCount + 2); // response data length
    pucFrame[2] = quint8(usByteCount + 1); // file response length
    pucFrame[3] = referenceType;
    *usLen = quint16(4 + usByteCount);
    return prveMBError2Exception(eMBReadFileRecord(&pucFrame[4], ulByteOffset, usByteCount));
}
