/*
 * Decodes a 0x04 request and fills its reply from eMBRegInputCB.
 */
#include "mbfuncinput.h"

#include "mbregisterbank.h"

namespace {
constexpr quint16 readCountMax = 125;
} // namespace

eMBException eMBFuncReadInputRegister(quint8 *pucFrame, quint16 *usLen)
{
    if (*usLen != 5)
        return MB_EX_ILLEGAL_DATA_VALUE;
    const quint16 usRegAddress = quint16(usMBGetU16(&pucFrame[1]) + 1);
    // The full 16-bit count is checked, so 0x0101 (257) is refused; 125 registers give a 252-byte
    // reply.
    const quint16 usRegCount = usMBGetU16(&pucFrame[3]);
    if (usRegCount < 1 || usRegCount > readCountMax)
        return MB_EX_ILLEGAL_DATA_VALUE;

    pucFrame[1] = quint8(2 * usRegCount);
    *usLen = quint16(2 + 2 * usRegCount);
    return prveMBError2Exception(eMBRegInputCB(&pucFrame[2], usRegAddress, usRegCount));
}
