#pragma once

#include "mbutils.h"

// Modbus TCP framing: the MBAP header (big-endian transaction identifier,
// protocol identifier, length of what follows, unit identifier) in front of
// the PDU.
constexpr int MB_TCP_PID = 2;
constexpr int MB_TCP_LEN = 4;
constexpr int MB_TCP_UID = 6;
constexpr int MB_TCP_FUNC = 7;
constexpr quint16 MB_TCP_PROTOCOL_ID = 0;
// The frame buffer: 7 header bytes and up to 256 PDU bytes.
constexpr int MB_TCP_BUF_SIZE = 263;
// The MBAP length counts the unit identifier and the PDU: a frame carries at
// least a function code and at most a whole PDU.
constexpr quint16 MB_TCP_LENGTH_MIN = 2;
constexpr quint16 MB_TCP_LENGTH_MAX = 1 + MB_PDU_SIZE_MAX;

// Takes the received frame from the port. Fails with MB_EIO for a protocol
// identifier other than Modbus; the frame is then dropped unanswered.
eMBErrorCode eMBTCPReceive(quint8 **ppucFrame, quint16 *pusLength);
// Sends the PDU back with the MBAP header of its request (same transaction,
// protocol and unit identifiers, new length).
eMBErrorCode eMBTCPSend(quint8 *pucFrame, quint16 usLength);

// The port layer under the stack (ScadaServer, a QTcpServer, and a
// ScadaSocket per master on the connection's descriptor).
bool xMBTCPPortInit(quint16 usTCPPort);
void vMBTCPPortDisable();
void vMBTCPPortClose();
// The whole frame that is in the frame buffer, header included; the buffer
// is free for the next frame afterwards.
void xMBTCPPortGetRequest(quint8 **ppucMBTCPFrame, quint16 *usTCPLength);
// Writes a whole frame to the master whose request is being answered.
bool xMBTCPPortSendResponse(const quint8 *pucMBTCPFrame, quint16 usTCPLength);
