#pragma once

#include "spinuntil.h"

#include <cerrno>
#include <future>
#include <modbus.h>
#include <QByteArray>
#include <QStringList>

// A libmodbus master connected to the slave, used in the thread that made
// it (see inMasterThread).
class LibModbusMaster
{
public:
    explicit LibModbusMaster(quint16 port, int unit = MODBUS_TCP_SLAVE)
        : ctx(modbus_new_tcp("127.0.0.1", port))
    {
        modbus_set_slave(ctx, unit);
        modbus_set_response_timeout(ctx, 5, 0);
        connected = modbus_connect(ctx) == 0;
    }
    ~LibModbusMaster()
    {
        modbus_close(ctx);
        modbus_free(ctx);
    }

    // "rc N v1 v2 ..." for a call that returned N and read count values,
    // "exception E" for an exception answer, else what went wrong.
    template<typename Value> static QString outcome(int rc, const Value *values, int count)
    {
        if (rc < 0)
            return errno > MODBUS_ENOBASE ? QStringLiteral("exception %1").arg(errno - MODBUS_ENOBASE)
                                          : QString::fromLatin1(modbus_strerror(errno));
        QStringList words { QStringLiteral("rc %1").arg(rc) };
        for (int i = 0; values && i < count; ++i)
            words << QString::number(values[i]);
        return words.join(' ');
    }

    // Sends pdu as it is and returns the PDU of the answer libmodbus reads,
    // or what went wrong.
    QByteArray rawRequest(quint8 unit, const QByteArray &pdu)
    {
        const QByteArray request = char(unit) + pdu;
        if (modbus_send_raw_request(ctx, reinterpret_cast<const uint8_t *>(request.constData()),
                                    request.size())
            < 0)
            return QByteArray("not sent: ") + modbus_strerror(errno);
        uint8_t answer[MODBUS_TCP_MAX_ADU_LENGTH];
        const int length = modbus_receive_confirmation(ctx, answer);
        if (length < 0)
            return QByteArray("no answer: ") + modbus_strerror(errno);
        if (answer[6] != unit)
            return QByteArray("answered as unit ") + QByteArray::number(answer[6]);
        return QByteArray(reinterpret_cast<const char *>(answer) + 7, length - 7);
    }

    // Whether libmodbus frames this answer PDU whole: it reads answers by
    // the sizes the standard functions give them, not by the MBAP length,
    // so the identification, log and file-record answers of this system are
    // beyond it.
    static bool framesAnswer(const QByteArray &pdu)
    {
        const int function = quint8(pdu.at(0));
        const int meta
            = (function == 0x05 || function == 0x06 || function == 0x0F || function == 0x10) ? 4 : 1;
        const int data = (function <= 0x04 || function == 0x11 || function == 0x17) && pdu.size() > 1
            ? quint8(pdu.at(1))
            : 0;
        return 1 + meta + data == pdu.size();
    }

    modbus_t *ctx;
    bool connected;
};

// Runs work in a thread of its own while this thread, which runs the slave,
// turns its event loop.
template<typename Work> auto inMasterThread(Work work)
{
    auto result = std::async(std::launch::async, work);
    // The master gives up by its own time-outs, so this ends.
    spinUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 60000);
    return result.get();
}
