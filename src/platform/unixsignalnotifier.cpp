/*
 * Routes SIGINT and SIGTERM through a socket pair: the handler writes each signal number as one
 * byte into the first socket. A QSocketNotifier on the second socket emits signalReceived for
 * every byte read back. The file-scope descriptor pair doubles as the one-instance mark, and the
 * destructor resets it so that a later instance can be made.
 */
#include "unixsignalnotifier.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <QDebug>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalSockets[2] = { -1, -1 };
const int handledSignals[] = { SIGINT, SIGTERM };
} // namespace

UnixSignalNotifier::UnixSignalNotifier(QObject *parent)
    : QObject(parent)
{
    if (signalSockets[0] >= 0) {
        qCritical() << "UnixSignalNotifier: a signal notifier already exists";
        return;
    }
    // SOCK_CLOEXEC keeps the pair out of programs this process starts.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        qCritical() << "UnixSignalNotifier: socketpair failed:" << std::strerror(errno);
        return;
    }
    // A signal storm must never block the handler.
    ::fcntl(signalSockets[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalSockets[1], F_SETFL, O_NONBLOCK);

    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalNotifier::readSignal);

    struct sigaction action = {};
    action.sa_handler = &UnixSignalNotifier::handleSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : handledSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            qCritical() << "UnixSignalNotifier: cannot handle signal" << signalNumber << std::strerror(errno);
    }
}

UnixSignalNotifier::~UnixSignalNotifier()
{
    // A constructor that failed set up nothing, so there is nothing to undo.
    if (!m_notifier)
        return;
    // Restoring the default actions before closing keeps the handler from writing into a closed or
    // reused descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void UnixSignalNotifier::handleSignal(int signalNumber)
{
    // write may change errno; restoring it leaves the interrupted code's errno intact.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

void UnixSignalNotifier::readSignal()
{
    unsigned char byte = 0;
    // The socket is non-blocking, so the loop ends when no byte is left instead of waiting for
    // one.
    while (::read(signalSockets[1], &byte, 1) == 1)
        emit signalReceived(byte);
}
