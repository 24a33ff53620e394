#pragma once

#include "mbutils.h"

// The register engine behind the Modbus slave. The stack's callbacks hand
// every data access to the bank registered with vMBSetRegisterBank(); the
// SCADA register engine implements it, tests plug in a bank of their own.
//
// Register, coil and log addresses and the identification object code
// arrive as on the wire plus 1; in protocol type 4 the callbacks have
// already moved register addresses into that map's ranges. The log command
// value and the file-record offset and numbers arrive as they are. Buffers point into the stack's frame
// buffer: reads fill exactly what was asked for (2 bytes per register, count bytes of log, byteCount bytes of
// file), writes take register values big-endian and coils one bit each from bit 0 of the first byte on.
// readInfo and commandLog append their reply after the function code, raise *length by what they wrote and
// must keep it within MB_PDU_SIZE_MAX.
class MBRegisterBank
{
public:
    virtual ~MBRegisterBank() = default;

    // The SCADA protocol type of the station (parameter 578).
    virtual int protocolType() const = 0;

    virtual eMBErrorCode readReg(quint8 *buffer, quint16 address, quint16 count) = 0;
    virtual eMBErrorCode writeReg(quint8 *buffer, quint16 address, quint16 count) = 0;
    virtual eMBErrorCode writeCoils(quint8 *buffer, quint16 address, quint16 count) = 0;
    virtual eMBErrorCode readInfo(quint8 *buffer, quint16 objectCode, quint16 *length) = 0;
    virtual eMBErrorCode commandLog(quint8 *buffer, quint16 value, quint16 *length) = 0;
    virtual eMBErrorCode readLog(quint8 *buffer, quint32 address, quint16 count) = 0;
    virtual eMBErrorCode readFileRecord(quint8 *buffer, quint32 byteOffset, quint16 byteCount) = 0;
    // A piece of new software: words 16-bit words of data for file and record.
    virtual eMBErrorCode slotSoftwareWrite(quint16 file, quint16 record, quint16 words, quint8 *data) = 0;

    // Ends every callback: a bank that collects the parameter writes of a
    // request hands them on here, all of them or, when the callback failed
    // or they cannot be taken, none. status is the callback's result; the
    // stack answers what this returns.
    virtual eMBErrorCode finishRequest(eMBErrorCode status) { return status; }
};

// Registers the bank the callbacks call (nullptr: none; every access then
// fails with MB_EIO, answered as slave device failure).
void vMBSetRegisterBank(MBRegisterBank *bank);
// Unregisters bank if it is the one registered (a bank going away).
void vMBUnsetRegisterBank(MBRegisterBank *bank);

// The callbacks of the function handlers.
eMBErrorCode eMBRegInputCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNRegs);
eMBErrorCode eMBRegHoldingCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNRegs, eMBRegisterMode eMode);
// Coils are written only: no register map publishes coil states.
eMBErrorCode eMBRegCoilsCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNCoils, eMBRegisterMode eMode);
eMBErrorCode eMBRegReadInfo(quint8 *pucBuffer, quint16 usObjectCode, quint16 *pusLength);
eMBErrorCode eMBRegCommandLog(quint8 *pucBuffer, quint16 usValue, quint16 *pusLength);
eMBErrorCode eMBRegReadLog(quint8 *pucBuffer, quint32 ulAddress, quint16 usCount);
eMBErrorCode eMBReadFileRecord(quint8 *pucBuffer, quint32 ulByteOffset, quint16 usByteCount);
eMBErrorCode eMBWriteFileRecord(quint16 usFile, quint16 usRecord, quint16 usLength, quint8 *pucData);
