#pragma once

#include <QtGlobal>

// Error codes of the Modbus stack and of the register callbacks. The
// underlying type is fixed so that any code a register bank returns is a
// valid value; codes without a meaning of their own map to "slave device
// failure".
enum eMBErrorCode : int
{
    MB_ENOERR = 0, // no error
    MB_ENOREG = 1, // no such register
    MB_EINVAL = 2, // invalid value
    MB_EPORTERR = 3, // port error
    MB_ENORES = 4, // no resources
    MB_EIO = 5, // input/output error
    MB_EILLSTATE = 6, // illegal state of the stack
    MB_ETIMEDOUT = 7 // timed out
};

// Exception codes on the wire.
enum eMBException : quint8
{
    MB_EX_NONE = 0x00,
    MB_EX_ILLEGAL_FUNCTION = 0x01,
    MB_EX_ILLEGAL_DATA_ADDRESS = 0x02,
    MB_EX_ILLEGAL_DATA_VALUE = 0x03,
    MB_EX_SLAVE_DEVICE_FAILURE = 0x04,
    MB_EX_SLAVE_BUSY = 0x06
};

enum eMBRegisterMode
{
    MB_REG_READ,
    MB_REG_WRITE
};

// The protocol data unit: function code, then data. Its length counts the
// function code byte.
constexpr quint16 MB_PDU_SIZE_MAX = 253;
constexpr int MB_PDU_FUNC_OFF = 0;
constexpr int MB_PDU_DATA_OFF = 1;

// A function handler rewrites the request PDU in place into its reply and
// returns the exception to answer (MB_EX_NONE for the reply itself).
using pxMBFunctionHandler = eMBException (*)(quint8 *pucFrame, quint16 *pusLength);

inline quint16 usMBGetU16(const quint8 *pucBytes)
{
    return quint16((pucBytes[0] << 8) | pucBytes[1]);
}

inline quint32 ulMBGetU32(const quint8 *pucBytes)
{
    return (quint32(usMBGetU16(pucBytes)) << 16) | usMBGetU16(pucBytes + 2);
}

inline void vMBPutU16(quint8 *pucBytes, quint16 usValue)
{
    pucBytes[0] = quint8(usValue >> 8);
    pucBytes[1] = quint8(usValue);
}

// Bytes that carry count bits.
inline quint16 usMBBitBytes(quint16 usBitCount)
{
    return quint16((usBitCount + 7) / 8);
}

eMBException prveMBError2Exception(eMBErrorCode eErrorCode);
