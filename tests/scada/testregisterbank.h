#pragma once

#include "mbregisterbank.h"

#include <functional>
#include <QByteArray>
#include <QStringList>
#include <vector>

// A register bank for the Modbus slave's tests, fuzzer and benchmark.
// Register n holds n until it is written, log byte n reads n & 0xFF, and so
// do file bytes by offset. Each call is written down (while `record` is on)
// with the address the bank saw, for example "readReg(17,2)" or
// "writeReg(2,2,000a0102)".
class TestRegisterBank : public MBRegisterBank
{
public:
    TestRegisterBank();

    int protocolType() const override { return protocol; }
    eMBErrorCode readReg(quint8 *buffer, quint16 address, quint16 count) override;
    eMBErrorCode writeReg(quint8 *buffer, quint16 address, quint16 count) override;
    eMBErrorCode writeCoils(quint8 *buffer, quint16 address, quint16 count) override;
    eMBErrorCode readInfo(quint8 *buffer, quint16 objectCode, quint16 *length) override;
    eMBErrorCode commandLog(quint8 *buffer, quint16 value, quint16 *length) override;
    eMBErrorCode readLog(quint8 *buffer, quint32 address, quint16 count) override;
    eMBErrorCode readFileRecord(quint8 *buffer, quint32 byteOffset, quint16 byteCount) override;
    eMBErrorCode slotSoftwareWrite(quint16 file, quint16 record, quint16 words, quint8 *data) override;

    int protocol = 0;
    // Answered by every call when set; the buffer is left alone.
    eMBErrorCode error = MB_ENOERR;
    // What readInfo and commandLog append.
    QByteArray infoBlock = QByteArray::fromHex("0e0101000001000454455354");
    QByteArray logReply = QByteArray::fromHex("4c4f47");
    // Runs inside every call, before it is served.
    std::function<void()> duringCall;
    bool record = true;
    QStringList calls;
    std::vector<quint16> registers;

private:
    // Writes the call down (describe() names it) and runs duringCall.
    template<typename Describe> eMBErrorCode enter(Describe describe)
    {
        if (record)
            calls << describe();
        if (duringCall)
            duringCall();
        return error;
    }
};
