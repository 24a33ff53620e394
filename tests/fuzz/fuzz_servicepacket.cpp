// Feeds arbitrary byte streams to one service-socket connection as what its
// client sent, cut into reads by the first input byte. Whatever the stream,
// the connection must read only within what arrived and answer nothing but
// whole packets.

#include "fuzzapplication.h"
#include "parameters.h"
#include "socketserver.h"

#include <cstdio>
#include <cstdlib>
#include <QtEndian>

namespace {

// A client's side seen from the connection: what it sent in, what the
// connection answered out.
class Pipe : public QIODevice
{
public:
    QByteArray in;
    QByteArray out;

    qint64 bytesAvailable() const override { return in.size() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int count = int(qMin<qint64>(maxSize, in.size()));
        // QIODevice may ask for nothing into no buffer at all.
        if (count == 0)
            return 0;
        memcpy(data, in.constData(), size_t(count));
        in.remove(0, count);
        return count;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        out.append(data, int(size));
        return size;
    }
};

void checkAnswers(const QByteArray &answers)
{
    int at = 0;
    while (at < answers.size()) {
        if (answers.size() - at < 4)
            std::abort();
        at += 2 + qFromBigEndian<quint16>(answers.constData() + at);
    }
    if (at != answers.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    // No database: every number reads as unknown, which is a read too.
    static Parameters *parameters = new Parameters;
    if (size == 0)
        return 0;

    const int segment = data[0] ? data[0] : int(size);
    Pipe pipe;
    pipe.open(QIODevice::ReadWrite);
    SocketServer connection(-1, parameters, nullptr);
    connection.serve(&pipe);
    for (size_t at = 1; at < size; at += size_t(segment)) {
        pipe.in.append(reinterpret_cast<const char *>(data + at), int(qMin(size - at, size_t(segment))));
        connection.slotReceivePacket();
    }
    checkAnswers(pipe.out);
    return 0;
}
