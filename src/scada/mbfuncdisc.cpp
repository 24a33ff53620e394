/*
 * Answers discrete-input reads with zeroed bits after checking length and count; the address is
 * never read.
 */
#include "mbfuncdisc.h"

#include <cstring>

namespace {
constexpr quint16 discreteCountMax = 1999;
} // namespace

eMBException eMBFuncReadDiscreteInputs(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usDiscreteCount = usMBGetU16(&pucFrame[3]);
    if (usDiscreteCount < 1 || usDiscreteCount > discreteCountMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    const quint16 usBytes = usMBBitBytes(usDiscreteCount);
    pucFrame[1] = quint8(usBytes);
    // Clears exactly the reply's data bytes behind the byte count.
    std::memset(&pucFrame[2], 0, usBytes);
    *usLen = quint16(2 + usBytes);
    return MB_EX_NONE;
}
