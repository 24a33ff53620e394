/*
 * Runs one SCADA master's TCP connection on a raw non-blocking descriptor. attach() sets the
 * descriptor up and creates two notifiers: the read notifier drives receive(), and the write
 * notifier drives sendUnsent(). receive() adds bytes to the window m_received[m_start, m_end), and
 * takeRequest() cuts whole frames from its front, with nextFrameSize() deciding when a frame is
 * complete. sendAnswer() writes at once or queues the rest in m_unsent for sendUnsent(). Every end
 * of the connection goes through close(), which releases the descriptor, logs why and emits
 * disconnected().
 */
#include "scadasocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <QDebug>
#include <QHostAddress>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The call may simply be repeated later.
bool transient(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// Readable text of an errno value for the log, decoded from the locale's encoding.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

ScadaSocket::ScadaSocket(QObject *parent)
    : QObject(parent)
{ }

ScadaSocket::~ScadaSocket()
{
    // The notifiers go before the descriptor can be reused.
    delete m_readNotifier;
    delete m_writeNotifier;
    // close() sets the descriptor to -1 when it ends the connection, so the descriptor is never
    // closed twice.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ScadaSocket::attach(qintptr descriptor)
{
    // Every step that can fail comes before any member changes, so on false the socket stays
    // unattached.
    const int fd = int(descriptor);
    sockaddr_storage address {};
    socklen_t addressLength = sizeof address;
    // O_NONBLOCK is added to the existing flags, so recv and send return EAGAIN instead of
    // blocking the event loop.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0
        || getpeername(fd, reinterpret_cast<sockaddr *>(&address), &addressLength) < 0) {
        qWarning() << "ScadaSocket: cannot take connection" << descriptor << "-" << systemError(errno);
        return false;
    }
    const QHostAddress host(reinterpret_cast<const sockaddr *>(&address));
    // The port is stored in network byte order, and the family decides which layout the storage
    // holds; for example, the bytes 0x01 0xF6 give 502.
    const quint16 port
        = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port
                                              : reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    // The host:port text appears in every log line and is given to the request log.
    m_peer = QStringLiteral("%1:%2").arg(host.toString()).arg(port);
    m_requestLog.setClient(m_peer);
    // Answers are single small writes that the master waits for.
    const int lowDelay = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &lowDelay, sizeof lowDelay);

    // The descriptor is stored only now, so isConnected() stays false until attach succeeds.
    m_descriptor = fd;
    m_readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &ScadaSocket::receive);
    m_writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // The write notifier starts off and is on only while m_unsent holds bytes; otherwise a
    // writable socket would fire it on every loop pass.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &ScadaSocket::sendUnsent);
    return true;
}

bool ScadaSocket::takeRequest(quint8 *frame, quint16 *length)
{
    // nextFrameSize() may itself close the connection on a bad length, and then it returns 0.
    const int size = nextFrameSize();
    if (size == 0)
        return false;
    std::memcpy(frame, m_received.data() + m_start, size_t(size));
    m_start += size;
    // An emptied window restarts at 0, so receive() has nothing to move.
    if (m_start == m_end)
        m_start = m_end = 0;
    // A full buffer stopped the reading; there is room again.
    m_readNotifier->setEnabled(true);
    *length = quint16(size);
    return true;
}

bool ScadaSocket::sendAnswer(const quint8 *frame, quint16 length)
{
    // Returns false once the connection is closed, and also after the master has ended its input.
    if (!isConnected())
        return false;
    ssize_t sent = 0;
    // An answer goes straight to the connection; only what the connection
    // cannot take now waits, and every later answer queues up behind it.
    if (m_unsent.isEmpty()) {
        sent = ::send(m_descriptor, frame, length, MSG_NOSIGNAL);
        if (sent < 0 && !transient(errno)) {
            close(QStringLiteral("answer not sent - %1").arg(systemError(errno)));
            return false;
        }
        // After EAGAIN, sent is -1 and is clamped to 0, so the whole answer queues.
        sent = std::max<ssize_t>(sent, 0);
    }
    if (sent < length) {
        // For example, length 12 with 5 sent queues the 7 bytes from offset 5, and the write
        // notifier later calls sendUnsent().
        m_unsent.append(reinterpret_cast<const char *>(frame) + sent, int(length - sent));
        m_writeNotifier->setEnabled(true);
    }
    return true;
}

void ScadaSocket::abort()
{
    // Dropping the received bytes first keeps close() from reporting them as unanswered.
    m_start = m_end = 0;
    close(QString());
}

void ScadaSocket::receive()
{
    if (m_start > 0) {
        // Unconsumed bytes move to the front so that all free space lies after m_end; for example,
        // start 12 and end 20 move 8 bytes to offset 0.
        std::memmove(m_received.data(), m_received.data() + m_start, size_t(m_end - m_start));
        m_end -= m_start;
        m_start = 0;
    }
    // A full buffer holds whole requests, which a busy server takes later.
    if (m_end == bufferedBytesMax) {
        m_readNotifier->setEnabled(false);
        return;
    }
    const ssize_t count
        = ::recv(m_descriptor, m_received.data() + m_end, size_t(bufferedBytesMax - m_end), 0);
    // recv returns 0 when the master shuts down its sending side.
    if (count == 0) {
        endInput();
        return;
    }
    if (count < 0) {
        // After EAGAIN or EINTR, the notifier calls again once more data is readable.
        if (!transient(errno))
            close(systemError(errno));
        return;
    }
    m_end += int(count);
    // Nothing more is read until requests have been taken.
    if (m_end == bufferedBytesMax)
        m_readNotifier->setEnabled(false);
    // This is emitted even when no frame is whole yet; takeRequest() then returns false.
    emit signalRequestReady();
}

void ScadaSocket::endInput()
{
    // m_inputEnded makes isConnected() false, which stops new requests and answers; sendUnsent()
    // closes once the queue drains.
    if (m_unsent.isEmpty()) {
        close(QString());
        return;
    }
    m_inputEnded = true;
    // A socket at end of stream stays readable, so reading must stop or the notifier would keep
    // firing.
    m_readNotifier->setEnabled(false);
}

void ScadaSocket::sendUnsent()
{
    // The whole queue is offered, and send may take only part of it.
    const ssize_t sent = ::send(m_descriptor, m_unsent.constData(), size_t(m_unsent.size()), MSG_NOSIGNAL);
    if (sent < 0) {
        if (!transient(errno))
            close(QStringLiteral("answer not sent - %1").arg(systemError(errno)));
        return;
    }
    // For example, with 30 bytes queued and 20 sent, 10 remain and the notifier stays on.
    m_unsent.remove(0, int(sent));
    if (m_unsent.isEmpty()) {
        m_writeNotifier->setEnabled(false);
        if (m_inputEnded) {
            close(QString());
            return;
        }
    }
    // At or below bufferedBytesMax, nextFrameSize() lets requests through again, so the server is
    // told to look.
    if (m_unsent.size() <= bufferedBytesMax)
        emit signalRequestReady();
}

int ScadaSocket::nextFrameSize()
{
    const int available = m_end - m_start;
    // Too many queued answer bytes hold requests back, and fewer than MB_TCP_UID bytes means the
    // header holding the length field is not complete.
    if (!isConnected() || m_unsent.size() > bufferedBytesMax || available < MB_TCP_UID)
        return 0;
    const quint16 length = usMBGetU16(m_received.data() + m_start + MB_TCP_LEN);
    if (length < MB_TCP_LENGTH_MIN || length > MB_TCP_LENGTH_MAX) {
        // Nothing after a length that cannot be framed can be trusted to
        // start a frame.
        qWarning().noquote() << QStringLiteral("ScadaSocket: %1 sent a frame length of %2 outside %3 to %4, "
                                               "closing the connection")
                                    .arg(m_peer)
                                    .arg(length)
                                    .arg(MB_TCP_LENGTH_MIN)
                                    .arg(MB_TCP_LENGTH_MAX);
        // abort() empties the buffer as well, so none of the bytes that follow are framed.
        abort();
        return 0;
    }
    const int size = MB_TCP_UID + length;
    // For example, if 20 bytes are available and the frame needs 24, this gives 0 and the frame
    // waits for the next receive().
    return available >= size ? size : 0;
}

void ScadaSocket::close(const QString &reason)
{
    // This guard makes disconnected() fire once per connection, even if abort() follows an earlier
    // close.
    if (m_descriptor < 0)
        return;
    // The notifiers go quiet before the descriptor can be reused.
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    ::close(m_descriptor);
    m_descriptor = -1;
    // Queued answers have nowhere to go, while the received bytes stay so the log can count them.
    m_unsent.clear();
    const QString unanswered = bytesAvailable() > 0
        ? QStringLiteral(", %1 received bytes left unanswered").arg(bytesAvailable())
        : QString();
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason);
    // A close with no reason and no leftover request bytes is an ordinary disconnect and is logged
    // at info level.
    if (unanswered.isEmpty() && why.isEmpty())
        qInfo().noquote() << "ScadaSocket:" << m_peer << "disconnected";
    else
        qWarning().noquote()
            << QStringLiteral("ScadaSocket: %1 disconnected%2%3").arg(m_peer, unanswered, why);
    emit disconnected();
}
