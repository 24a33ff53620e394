#include "mbtcp.h"

#include "requestlog.h"

eMBErrorCode eMBTCPReceive(quint8 **ppucFrame, quint16 *pusLength)
{
    quint8 *pucMBTCPFrame;
    quint16 usTCPLength;
    xMBTCPPortGetRequest(&pucMBTCPFrame, &usTCPLength);

    // The port hands over whole frames only, so the PDU holds at least its
    // function code.
    const quint16 usProtocolId = usMBGetU16(pucMBTCPFrame + MB_TCP_PID);
    if (usProtocolId != MB_TCP_PROTOCOL_ID) {
        RequestLog::warning(
            "protocol identifier",
            QStringLiteral("Modbus: frame with protocol identifier %1 dropped").arg(usProtocolId));
        return MB_EIO;
    }
    *ppucFrame = pucMBTCPFrame + MB_TCP_FUNC;
    *pusLength = quint16(usTCPLength - MB_TCP_FUNC);
    return MB_ENOERR;
}

eMBErrorCode eMBTCPSend(quint8 *pucFrame, quint16 usLength)
{
    // The PDU sits in the frame buffer right behind the request's header.
    quint8 *pucMBTCPFrame = pucFrame - MB_TCP_FUNC;
    vMBPutU16(pucMBTCPFrame + MB_TCP_LEN, quint16(usLength + 1));
    return xMBTCPPortSendResponse(pucMBTCPFrame, quint16(usLength + MB_TCP_FUNC)) ? MB_ENOERR : MB_EIO;
}
