/*
 * Emulates an SPI transfer over a UNIX socket: transfer connects on demand, sends a length and
 * speed header and the outgoing bytes, waits for as many reply bytes, then pads the call out to
 * the wire time. Any send or receive failure closes the socket so that the next transfer
 * reconnects; open only records whether the first connection succeeded.
 */
#include "simulatorport.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <QElapsedTimer>
#include <QFile>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

void putLittleEndian32(quint8 *out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<quint8>(value >> (8 * i));
}

// Sleeps away what is left of the time the transfer takes on the wire.
void keepWireTime(const QElapsedTimer &elapsed, unsigned length, quint32 speedHz)
{
    if (speedHz == 0)
        return;
    // Bits divided by the clock rate: 100 bytes at 1 MHz are 800 bits, or 800000 ns, less the time
    // already spent on the socket.
    const qint64 wireNs = qint64(length) * 8 * 1000000000LL / speedHz;
    const qint64 restNs = wireNs - elapsed.nsecsElapsed();
    if (restNs <= 0)
        return;
    struct timespec rest
        = { static_cast<time_t>(restNs / 1000000000LL), static_cast<long>(restNs % 1000000000LL) };
    nanosleep(&rest, nullptr);
}

} // namespace

SimulatorPort::SimulatorPort(const QString &socketPath)
    : m_socketPath(socketPath)
{ }

SimulatorPort::~SimulatorPort()
{
    disconnectSocket();
}

bool SimulatorPort::open()
{
    m_opened = connectSocket();
    return m_opened;
}

int SimulatorPort::transfer(const quint8 *tx, quint8 *rx, unsigned length, quint32 speedHz)
{
    // Reconnects lazily after a failure has closed the socket.
    if (m_fd < 0 && !connectSocket())
        return -1;
    QElapsedTimer elapsed;
    elapsed.start();

    quint8 header[8];
    putLittleEndian32(header, length);
    putLittleEndian32(header + 4, speedHz);
    if (!writeAll(header, sizeof header) || !writeAll(tx, length) || !readAll(rx, length)) {
        disconnectSocket();
        return -1;
    }
    keepWireTime(elapsed, length, speedHz);
    return static_cast<int>(length);
}

bool SimulatorPort::connectSocket()
{
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_socketPath);
    // An empty path is refused, and the path must leave room for the terminating zero that the
    // memset supplies.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    if (::connect(m_fd, reinterpret_cast<const struct sockaddr *>(&address), sizeof address) != 0) {
        disconnectSocket();
        return false;
    }
    return true;
}

void SimulatorPort::disconnectSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SimulatorPort::writeAll(const quint8 *data, unsigned length)
{
    while (length > 0) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the process.
        const ssize_t written = ::send(m_fd, data, length, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        // A zero return is treated as failure so that the loop cannot spin.
        if (written <= 0)
            return false;
        data += written;
        length -= unsigned(written);
    }
    return true;
}

bool SimulatorPort::readAll(quint8 *data, unsigned length)
{
    QElapsedTimer waited;
    waited.start();
    while (length > 0) {
        // One deadline covers the whole reply rather than each recv, so a slave that sends a byte
        // at a time still fails after replyTimeoutMs.
        const qint64 left = replyTimeoutMs - waited.elapsed();
        if (left <= 0)
            return false;
        struct pollfd ready = { m_fd, POLLIN, 0 };
        const int polled = ::poll(&ready, 1, int(left));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t received = ::recv(m_fd, data, length, 0);
        if (received < 0 && errno == EINTR)
            continue;
        // Zero means the simulator closed the connection.
        if (received <= 0)
            return false;
        data += received;
        length -= unsigned(received);
    }
    return true;
}
