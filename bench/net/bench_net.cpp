// Service-socket figures against the controller simulator over the real
// link: the fan-out of a full re-synchronisation to eight clients (every
// value counted at every client) and the read throughput of one client
// reading all parameters in blocks. Prints figures, asserts nothing on time.

#include "coresimprocess.h"
#include "database.h"
#include "parameters.h"
#include "server.h"
#include "simulatorport.h"
#include "spidriver.h"
#include "spithread.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTcpSocket>
#include <QtEndian>

namespace {

// Eight clients take part in the fan-out, and the setup waits until the server reports exactly
// this many connections.
constexpr int clientCount = 8;
// The read test asks for 100 parameter ids per request and walks the sorted id list 20 times.
constexpr int readBlock = 100;
constexpr int readRounds = 20;

// Counts the distinct (parameter, kind) reports a client received.
class CountingClient : public QObject
{
public:
    // Connects synchronously and waits up to 5 s, but a failed connection is not reported.
    explicit CountingClient(quint16 port)
    {
        connect(&socket, &QTcpSocket::readyRead, this, [this] { consume(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.waitForConnected(5000);
    }

    // Each frame starts with a big-endian 16-bit length that does not count itself, so a prefix of
    // 9 gives a frame of 11 bytes. Only 11-byte frames whose word at offset 2 is 3 count as
    // reports: the parameter id is at offset 4 and the kind byte at offset 10.
    void consume()
    {
        m_buffer += socket.readAll();
        int at = 0;
        // A partial frame stops the loop and stays in the buffer until the next readyRead.
        while (m_buffer.size() - at >= 2) {
            const int length = 2 + qFromBigEndian<quint16>(m_buffer.constData() + at);
            if (m_buffer.size() - at < length)
                break;
            if (length == 11 && qFromBigEndian<quint16>(m_buffer.constData() + at + 2) == 3) {
                const quint16 id = qFromBigEndian<quint16>(m_buffer.constData() + at + 4);
                // The key puts the id above the kind byte, so id 10001 with kind 2 gives 10001 ×
                // 256 + 2. A repeated report therefore does not grow seen.
                seen.insert(quint32(id) << 8 | quint8(m_buffer.at(at + 10)));
                // Unlike seen, values counts repeats too. The read test uses it to tell when a
                // block has been answered.
                ++values;
            }
            at += length;
        }
        // Only whole frames are dropped, so a frame split across reads is completed later.
        m_buffer.remove(0, at);
    }

    QTcpSocket socket;
    QSet<quint32> seen;
    quint64 values = 0;

private:
    QByteArray m_buffer;
};

// Keeps the event loop running in 5 ms slices until done() holds. Returns false once timeoutMs has
// passed.
template<typename Done> bool spinUntil(Done done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    CoreSimProcess sim(QStringLiteral(ZCU_CORE_SIM));
    QTemporaryDir dir;
    if (!sim.start() || !Database::initialization(dir.path())) {
        std::fprintf(stderr, "bench_net: no simulator or database\n");
        return 1;
    }
    Parameters params;
    SpiThread thread;
    auto *driver = new SpiDriver(&thread, false, std::make_unique<SimulatorPort>(sim.socketPath()));
    driver->moveToThread(&thread);
    driver->connectParameters(&params);
    // The driver lives in the link thread and is deleted there once the thread finishes.
    QObject::connect(&thread, &QThread::finished, driver, &QObject::deleteLater);
    bool synchronised = false;
    QObject::connect(&params, &Parameters::signalSyncEnd, [&] { synchronised = true; });
    thread.start(QThread::LowPriority);
    if (!spinUntil([&] { return synchronised; }, 120000)) {
        std::fprintf(stderr, "bench_net: no first synchronisation\n");
        return 1;
    }

    int result = 0;
    {
        TcpServer server(&params, driver, quint16(0));
        std::vector<std::unique_ptr<CountingClient>> clients;
        for (int i = 0; i < clientCount; ++i)
            clients.push_back(std::make_unique<CountingClient>(server.serverPort()));
        // The wait's result is ignored, so the fan-out still runs if fewer than eight clients
        // connected.
        spinUntil([&] { return server.connectionCount() == clientCount; }, 5000);

        // Full re-synchronisation: value, minimum, maximum and physic code of
        // every parameter reach every client.
        const int expected = params.count() * 4;
        QElapsedTimer clock;
        clock.start();
        synchronised = false;
        params.syncAllParams();
        const bool complete = spinUntil(
            [&] {
                for (const auto &client : clients) {
                    if (client->seen.size() < expected)
                        return false;
                }
                return true;
            },
            180000);
        const qint64 fanOutMs = clock.elapsed();
        // The count starts at expected, so a client that saw more reports than expected still
        // shows as expected.
        int fewest = expected;
        for (const auto &client : clients)
            fewest = qMin(fewest, int(client->seen.size()));
        std::printf(
            "service fan-out: %d clients, %d reports each expected, fewest received %d, %s in %lld ms\n",
            clientCount, expected, fewest, complete ? "complete" : "INCOMPLETE", fanOutMs);
        result = complete ? 0 : 1;
        // Closes the eight fan-out clients so that only the reader is served during the read test.
        clients.clear();

        // One client reads every parameter value, a block at a time.
        CountingClient reader(server.serverPort());
        QList<quint16> ids = params.ids();
        std::sort(ids.begin(), ids.end());
        clock.restart();
        quint64 asked = 0;
        for (int round = 0; round < readRounds; ++round) {
            for (int at = 0; at < ids.size(); at += readBlock) {
                // The last block may be shorter: 250 ids give blocks of 100, 100 and 50.
                const int n = qMin(readBlock, ids.size() - at);
                // The length word is 2 + 2n, and the word at offset 2 stays zero. For n = 100, the
                // packet is 204 bytes and its prefix is 202.
                QByteArray packet(4 + 2 * n, '\0');
                qToBigEndian<quint16>(quint16(2 + 2 * n), packet.data());
                for (int i = 0; i < n; ++i)
                    qToBigEndian<quint16>(ids.at(at + i), packet.data() + 4 + 2 * i);
                const quint64 before = reader.values;
                reader.socket.write(packet);
                // A timeout here is ignored, and asked still grows by n, so the printed rate
                // counts values that were requested, not values received.
                spinUntil([&] { return reader.values >= before + quint64(n); }, 10000);
                asked += quint64(n);
            }
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        std::printf("service read: %llu values in blocks of %d in %.3f s, %.0f values/s\n",
                    static_cast<unsigned long long>(asked), readBlock, seconds, double(asked) / seconds);
    }
    // Runs after the block has destroyed the server and the reader. Stopping the thread also sets
    // off the driver's deleteLater.
    thread.quit();
    thread.wait();
    sim.stop();
    return result;
}
