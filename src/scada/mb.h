#pragma once

#include "mbutils.h"

// The Modbus TCP slave: plain functions over the stack's state (one per
// process), all called from one thread together with the port layer
// (ScadaServer). Register data comes from the bank registered with
// vMBSetRegisterBank() (mbregisterbank.h).
//
// Lifecycle: eMBTCPInit -> disabled; eMBEnable -> enabled; eMBDisable ->
// disabled; eMBClose -> closed (eMBTCPInit again to reopen).

// Listens on the configured Modbus port (PlatformConfig::modbusPort()).
eMBErrorCode eMBTCPInit();
// Listens on usTCPPort on every address (0: any free port). MB_EPORTERR
// when the port cannot be opened.
eMBErrorCode eMBTCPInit(quint16 usTCPPort);
eMBErrorCode eMBEnable();
eMBErrorCode eMBDisable();
// Closes the listening socket and every connection.
eMBErrorCode eMBClose();
// One step of the stack: takes the pending event, receives or executes and
// answers a request. MB_EILLSTATE when the stack is not enabled; protocol
// errors are answered or dropped, never returned.
eMBErrorCode eMBPoll();
