/*
 * Runs the Modbus TCP slave as a small state machine. eMBPoll takes one port event per call: a
 * received frame becomes an execute event, and an execute event becomes a handler call and a
 * reply. The received PDU's position and length are kept in file-scope variables between those two
 * polls. Handlers rewrite the PDU in place into their reply.
 */
#include "mb.h"

#include "mbfunccoils.h"
#include "mbfuncdisc.h"
#include "mbfuncfilerecord.h"
#include "mbfuncholding.h"
#include "mbfuncinfo.h"
#include "mbfuncinput.h"
#include "mbfunclog.h"
#include "mbfuncother.h"
#include "mbfuncreadfilerecord.h"
#include "mbtcp.h"
#include "platformconfig.h"
#include "portevent.h"

namespace {

enum class eMBState
{
    Closed,
    Disabled,
    Enabled
};

struct xMBFunctionHandler
{
    quint8 ucFunctionCode;
    pxMBFunctionHandler pxHandler;
};

constexpr int MB_FUNC_HANDLERS_MAX = 16;
// This bit is set in the function code of a reply to mark an exception, so 0x03 answers as 0x83.
constexpr quint8 MB_FUNC_ERROR = 0x80;

// Searched in order up to the first entry with code 0.
const xMBFunctionHandler xFuncHandlers[MB_FUNC_HANDLERS_MAX] = {
    { 0x11, eMBFuncReportSlaveID },
    { 0x04, eMBFuncReadInputRegister },
    { 0x03, eMBFuncReadHoldingRegister },
    { 0x10, eMBFuncWriteMultipleHoldingRegister },
    { 0x06, eMBFuncWriteHoldingRegister },
    { 0x17, eMBFuncReadWriteMultipleHoldingRegister },
    { 0x01, eMBFuncReadCoils },
    { 0x05, eMBFuncWriteCoil },
    { 0x0F, eMBFuncWriteMultipleCoils },
    { 0x02, eMBFuncReadDiscreteInputs },
    { 0x2B, eMBFuncReadIdInfo },
    { 0x41, eMBFuncCommandLog },
    { 0x42, eMBFuncReadLog },
    { 0x14, eMBFuncReadFileRecord },
    { 0x15, eMBFuncWriteFileRecord },
    { 0, nullptr },
};

eMBState eState = eMBState::Closed;

// The request between its receipt and its answer: the PDU inside the frame
// buffer and its length.
quint8 *ucMBFrame = nullptr;
quint16 usLength = 0;

void vMBExecute()
{
    const quint8 ucFunctionCode = ucMBFrame[MB_PDU_FUNC_OFF];
    // A code missing from the table keeps this value and is answered with illegal function.
    eMBException eException = MB_EX_ILLEGAL_FUNCTION;
    for (const xMBFunctionHandler &xHandler : xFuncHandlers) {
        if (xHandler.ucFunctionCode == 0)
            break;
        if (xHandler.ucFunctionCode == ucFunctionCode) {
            // The handler reads its request from the PDU, overwrites it with the reply and sets
            // usLength to the reply's length, function code included.
            eException = xHandler.pxHandler(ucMBFrame, &usLength);
            break;
        }
    }
    // An exception reply is the flagged code and the exception number: a failed 0x10 request with
    // exception 2 goes back as 0x90 0x02, length 2.
    if (eException != MB_EX_NONE) {
        ucMBFrame[MB_PDU_FUNC_OFF] = quint8(ucFunctionCode | MB_FUNC_ERROR);
        ucMBFrame[MB_PDU_DATA_OFF] = eException;
        usLength = 2;
    }
    // The port logs a failed send; there is nobody else to tell.
    eMBTCPSend(ucMBFrame, usLength);
}

} // namespace

eMBErrorCode eMBTCPInit()
{
    return eMBTCPInit(PlatformConfig::instance().modbusPort());
}

eMBErrorCode eMBTCPInit(quint16 usTCPPort)
{
    if (!xMBTCPPortInit(usTCPPort))
        return MB_EPORTERR;
    xMBPortEventInit();
    eState = eMBState::Disabled;
    return MB_ENOERR;
}

eMBErrorCode eMBEnable()
{
    if (eState != eMBState::Disabled)
        return MB_EILLSTATE;
    eState = eMBState::Enabled;
    return MB_ENOERR;
}

eMBErrorCode eMBDisable()
{
    switch (eState) {
    case eMBState::Enabled:
        vMBTCPPortDisable();
        eState = eMBState::Disabled;
        return MB_ENOERR;
    case eMBState::Disabled:
        return MB_ENOERR;
    case eMBState::Closed:
        break;
    }
    return MB_EILLSTATE;
}

eMBErrorCode eMBClose()
{
    // Only a disabled stack closes; an enabled one must be disabled first.
    if (eState != eMBState::Disabled)
        return MB_EILLSTATE;
    vMBTCPPortClose();
    eState = eMBState::Closed;
    return MB_ENOERR;
}

eMBErrorCode eMBPoll()
{
    if (eState != eMBState::Enabled)
        return MB_EILLSTATE;
    eMBEventType eEvent;
    if (!xMBPortEventGet(&eEvent))
        return MB_ENOERR;
    switch (eEvent) {
    case EV_FRAME_RECEIVED:
        // Execution waits for the next poll through EV_EXECUTE; a dropped frame posts nothing.
        if (eMBTCPReceive(&ucMBFrame, &usLength) == MB_ENOERR)
            xMBPortEventPost(EV_EXECUTE);
        break;
    case EV_EXECUTE:
        vMBExecute();
        break;
    }
    return MB_ENOERR;
}
