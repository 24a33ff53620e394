#pragma once

#include "mb.h"
#include "scadaserver.h"
#include "testregisterbank.h"

#include <QtTest>

// Our Modbus slave in the test's thread on a free port, with a test
// register bank behind it.
class ModbusTestSlave
{
public:
    ModbusTestSlave() { vMBSetRegisterBank(&bank); }
    ~ModbusTestSlave() { vMBSetRegisterBank(nullptr); }

    bool start() { return eMBTCPInit(0) == MB_ENOERR && eMBEnable() == MB_ENOERR; }
    void stop()
    {
        QTest::ignoreMessage(QtCriticalMsg, "vMBTCPPortDisable");
        eMBDisable();
        eMBClose();
    }
    quint16 port() const { return server.serverPort(); }

    TestRegisterBank bank;
    ScadaServer server;
};
