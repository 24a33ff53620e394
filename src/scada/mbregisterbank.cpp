/*
 * Forwards each stack callback to the one registered MBRegisterBank and shifts register addresses
 * for protocol type 4. Every call that reaches the bank ends with finishRequest. With no bank
 * registered, each call logs a warning and fails with MB_EIO. The pointer is not owned:
 * registering and unregistering are up to the bank's owner.
 */
#include "mbregisterbank.h"

#include <QDebug>

namespace {

MBRegisterBank *registerBank = nullptr;

// Protocol type 4 publishes input registers at 3xxxx-style and holding
// registers at 4xxxx-style addresses of its map.
constexpr int shiftedProtocolType = 4;
// Input addresses are lowered by this with 16-bit wraparound, so address 1 becomes 40001.
constexpr quint16 inputAddressShift = 25536;
// Holding addresses are raised by this, so address 1 becomes 30001.
constexpr quint16 holdingAddressShift = 30000;

MBRegisterBank *bank()
{
    if (!registerBank)
        qWarning() << "Modbus: no register bank behind the slave, request refused";
    return registerBank;
}

} // namespace

void vMBSetRegisterBank(MBRegisterBank *bank)
{
    registerBank = bank;
}

void vMBUnsetRegisterBank(MBRegisterBank *bank)
{
    // Comparing first keeps a bank that is going away from clearing one registered after it.
    if (registerBank == bank)
        registerBank = nullptr;
}

eMBErrorCode eMBRegInputCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNRegs)
{
    MBRegisterBank *target = bank();
    if (!target)
        return MB_EIO;
    if (target->protocolType() == shiftedProtocolType)
        usAddress = quint16(usAddress - inputAddressShift);
    // finishRequest gets the read's result, failures included, so a bank can settle or drop what
    // the request gathered.
    return target->finishRequest(target->readReg(pucRegBuffer, usAddress, usNRegs));
}

eMBErrorCode eMBRegHoldingCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNRegs, eMBRegisterMode eMode)
{
    MBRegisterBank *target = bank();
    if (!target)
        return MB_EIO;
    if (target->protocolType() == shiftedProtocolType)
        usAddress = quint16(usAddress + holdingAddressShift);
    if (eMode == MB_REG_READ)
        return target->finishRequest(target->readReg(pucRegBuffer, usAddress, usNRegs));
    return target->finishRequest(target->writeReg(pucRegBuffer, usAddress, usNRegs));
}

eMBErrorCode eMBRegCoilsCB(quint8 *pucRegBuffer, quint16 usAddress, quint16 usNCoils, eMBRegisterMode eMode)
{
    // A read is refused before the bank is looked up, so it logs no warning; coil addresses are
    // never shifted.
    if (eMode == MB_REG_READ)
        return MB_ENOREG;
    MBRegisterBank *target = bank();
    if (!target)
        return MB_EIO;
    return target->finishRequest(target->writeCoils(pucRegBuffer, usAddress, usNCoils));
}

eMBErrorCode eMBRegReadInfo(quint8 *pucBuffer, quint16 usObjectCode, quint16 *pusLength)
{
    MBRegisterBank *target = bank();
    return target ? target->finishRequest(target->readInfo(pucBuffer, usObjectCode, pusLength)) : MB_EIO;
}

eMBErrorCode eMBRegCommandLog(quint8 *pucBuffer, quint16 usValue, quint16 *pusLength)
{
    MBRegisterBank *target = bank();
    return target ? target->finishRequest(target->commandLog(pucBuffer, usValue, pusLength)) : MB_EIO;
}

eMBErrorCode eMBRegReadLog(quint8 *pucBuffer, quint32 ulAddress, quint16 usCount)
{
    MBRegisterBank *target = bank();
    return target ? target->finishRequest(target->readLog(pucBuffer, ulAddress, usCount)) : MB_EIO;
}

eMBErrorCode eMBReadFileRecord(quint8 *pucBuffer, quint32 ulByteOffset, quint16 usByteCount)
{
    MBRegisterBank *target = bank();
    return target ? target->finishRequest(target->readFileRecord(pucBuffer, ulByteOffset, usByteCount))
                  : MB_EIO;
}

eMBErrorCode eMBWriteFileRecord(quint16 usFile, quint16 usRecord, quint16 usLength, quint8 *pucData)
{
    MBRegisterBank *target = bank();
    return target ? target->finishRequest(target->slotSoftwareWrite(usFile, usRecord, usLength, pucData))
                  : MB_EIO;
}
