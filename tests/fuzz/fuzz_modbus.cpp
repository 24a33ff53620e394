// Feeds arbitrary byte streams to the Modbus slave as the stream of one
// master's connection over loopback: the port layer frames them by the MBAP
// length, the stack executes whatever it frames against a test register
// bank and answers. No stream may make the slave read or write out of
// bounds, hang, or answer anything but whole Modbus TCP frames. The first
// input byte picks the register map's protocol type (top bit: type 4) and
// the size of the writes the stream is cut into (low bits, 0: one write).

#include "fuzzapplication.h"
#include "mb.h"
#include "mbtcp.h"
#include "scadaserver.h"
#include "scadasocket.h"
#include "testregisterbank.h"

#include <cstdio>
#include <cstdlib>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <sys/ioctl.h>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_modbus: %s\n", what);
    std::abort();
}

template<typename Done> void turnUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(10000))
            fail("the slave hangs");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Bytes that wait in the kernel for the socket on descriptor to read them.
int unreadBytes(qintptr descriptor)
{
    int count = 0;
    if (descriptor < 0 || ioctl(int(descriptor), FIONREAD, &count) != 0)
        return 0;
    return count;
}

void checkAnswers(const QByteArray &answers)
{
    int at = 0;
    while (at < answers.size()) {
        if (answers.size() - at < MB_TCP_FUNC)
            fail("a partial answer header");
        const auto *header = reinterpret_cast<const quint8 *>(answers.constData() + at);
        const quint16 length = usMBGetU16(header + MB_TCP_LEN);
        if (usMBGetU16(header + MB_TCP_PID) != MB_TCP_PROTOCOL_ID)
            fail("an answer to a frame of another protocol");
        if (length < MB_TCP_LENGTH_MIN || length > MB_TCP_LENGTH_MAX
            || answers.size() - at < MB_TCP_UID + length)
            fail("an answer whose length does not frame it");
        at += MB_TCP_UID + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    static TestRegisterBank bank;
    static ScadaServer server;
    static const bool started = [] {
        bank.record = false;
        vMBSetRegisterBank(&bank);
        return eMBTCPInit(0) == MB_ENOERR && eMBEnable() == MB_ENOERR;
    }();
    if (!started)
        fail("the slave does not listen");
    if (size == 0)
        return 0;

    bank.protocol = data[0] & 0x80 ? 4 : 0;
    const int segment = data[0] & 0x7F;
    const QByteArray stream
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), int(size - 1));

    QTcpSocket master;
    master.connectToHost(QHostAddress::LocalHost, server.serverPort());
    turnUntil(
        [&] { return master.state() == QAbstractSocket::ConnectedState && server.connectionCount() == 1; });
    const QPointer<ScadaSocket> slaveSide = server.findChild<ScadaSocket *>();

    for (int at = 0; at < stream.size(); at += segment ? segment : stream.size()) {
        master.write(stream.mid(at, segment ? segment : -1));
        turnUntil([&] { return master.bytesToWrite() == 0; });
        // Let the slave take each write as a read of its own.
        QCoreApplication::processEvents();
    }
    // Everything written is in the slave's kernel buffer. The slave serves
    // the whole frames of each read right where it reads them, so it is done
    // once it has read it all and sent every answer, or dropped the
    // connection.
    turnUntil([&] {
        return !slaveSide
            || (unreadBytes(slaveSide->socketDescriptor()) == 0 && slaveSide->bytesToWrite() == 0);
    });
    turnUntil([&] { return unreadBytes(master.socketDescriptor()) == 0; });
    checkAnswers(master.readAll());

    master.abort();
    turnUntil([&] { return server.connectionCount() == 0; });
    return 0;
}
