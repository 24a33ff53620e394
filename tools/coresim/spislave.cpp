/*
 * Serves one panel over a local socket, splits its byte stream into transfers of length, speed and
 * payload, and answers each with as many bytes as it carried. readTransfers hands each transfer to
 * transfer, which feeds request bytes through the FrameScanner and runs a completed frame through
 * handleRequest; other transfers either shift out the prepared reply through shiftOut or, at one
 * byte, close the exchange. handleRequest builds the stuffed reply with any armed faults and sets
 * when it may go out. The reply, its position and the split flag are shared state that dropReply
 * resets whenever a new request starts or the connection changes.
 */
#include "spislave.h"

#include "coresimulator.h"
#include "frame.h"

#include <algorithm>
#include <chrono>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

// Four bytes of length, then four of speed, both little endian.
constexpr int transferHeaderSize = 8;

// Takes one from a fault counter; true when the fault applies.
bool consume(int &counter)
{
    if (counter <= 0)
        return false;
    --counter;
    return true;
}

// steady_clock does not go backwards, so the request and close times of one exchange can be
// subtracted.
qint64 monotonicUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

SpiSlave::SpiSlave(CoreSimulator *core, QObject *parent)
    : QObject(parent)
    , m_core(core)
    , m_server(this)
{
    // The clock must run before any request arrives, because handleRequest and shiftOut compare
    // reply due times against its elapsed().
    m_clock.start();
    connect(&m_server, &QLocalServer::newConnection, this, &SpiSlave::acceptConnection);
}

SpiSlave::~SpiSlave()
{
    // The server closes the panel's socket as it goes; that must not call
    // back into a half-destroyed slave.
    if (m_socket)
        m_socket->disconnect(this);
}

bool SpiSlave::listen(const QString &path, QString *error)
{
    // A socket file left behind by an earlier run would block the name.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        *error = m_server.errorString();
        return false;
    }
    return true;
}

void SpiSlave::acceptConnection()
{
    // Drains every queued connection; when several are queued, each replaces the one before and
    // only the last stays.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        if (m_socket) {
            qInfo("SPI: new panel connection replaces the previous one");
            // Disconnecting first keeps the disconnected signal from abort from running
            // connectionLost for the socket being replaced.
            m_socket->disconnect(this);
            m_socket->abort();
            m_socket->deleteLater();
        } else {
            qInfo("SPI: panel connected");
        }
        m_socket = socket;
        // Partial input, scanner state, the open exchange and the reply all belong to the old
        // panel and would garble the new one's first transfer.
        m_input.clear();
        m_scanner = FrameScanner();
        m_exchangeOpen = false;
        dropReply();
        connect(socket, &QLocalSocket::readyRead, this, &SpiSlave::readTransfers);
        connect(socket, &QLocalSocket::disconnected, this, &SpiSlave::connectionLost);
    }
}

void SpiSlave::connectionLost()
{
    qInfo("SPI: panel disconnected");
    // deleteLater, since this runs inside the socket's own signal.
    if (m_socket)
        m_socket->deleteLater();
    m_socket = nullptr;
    dropReply();
}

void SpiSlave::readTransfers()
{
    QLocalSocket *socket = m_socket;
    if (!socket)
        return;
    m_input += socket->readAll();
    // Several transfers may arrive in one read; an incomplete one stays in m_input until more
    // bytes come.
    while (m_input.size() >= transferHeaderSize) {
        const auto *header = reinterpret_cast<const uchar *>(m_input.constData());
        const quint32 length = qFromLittleEndian<quint32>(header);
        const quint32 speed = qFromLittleEndian<quint32>(header + 4);
        // Rather than wait for up to 4 GiB that may never come, the buffered input is discarded
        // and the connection dropped.
        if (length > maxTransfer) {
            qWarning("SPI: transfer of %u bytes is not an SPI transfer; connection closed", length);
            m_input.clear();
            socket->abort();
            return;
        }
        if (quint32(m_input.size()) < transferHeaderSize + length)
            return;
        const QByteArray tx = m_input.mid(transferHeaderSize, int(length));
        m_input.remove(0, transferHeaderSize + int(length));
        // Every path through transfer returns exactly tx.size() bytes, so the panel always gets an
        // answer of the length it sent.
        socket->write(transfer(tx, speed));
    }
}

QByteArray SpiSlave::transfer(const QByteArray &tx, quint32 speedHz)
{
    const qint64 nowUs = monotonicUs();
    // A transfer counts as request bytes when the scanner is mid-frame or it holds a marker; its
    // answer is all idle bytes.
    if (m_scanner.inFrame() || tx.contains(char(Frame::marker))) {
        // The slave shifts out idle bytes while it takes a request in.
        for (const char byte : tx) {
            const FrameScanner::Event event = m_scanner.feed(quint8(byte));
            if (event == FrameScanner::Event::Started) {
                // A new exchange: whatever was not sent of the last reply is dropped.
                dropReply();
            } else if (event == FrameScanner::Event::Completed) {
                if (m_verbose)
                    qInfo("SPI: request transfer of %d bytes at %u Hz", int(tx.size()), speedHz);
                const QByteArray frame = m_scanner.takeFrame();
                m_openExchange = Exchange { nowUs, 0, frame.isEmpty() ? quint8(0) : quint8(frame.at(0)) };
                m_exchangeOpen = true;
                handleRequest(frame);
                // Bytes after the end marker in the same transfer are not fed to the scanner.
                break;
            }
        }
        return QByteArray(tx.size(), '\0');
    }
    // The one-byte transfer that closes an exchange is idle.
    if (tx.size() == 1) {
        // Records the exchange without touching the reply, so a pending reply survives the closing
        // transfer.
        closeExchange(nowUs);
        return QByteArray(1, '\0');
    }
    return shiftOut(tx.size());
}

void SpiSlave::handleRequest(const QByteArray &frame)
{
    // Requests are counted even when the slave is silent.
    ++m_statistics.requests;
    // The reply was already dropped when this frame started, so polls get only idle bytes.
    if (m_faults.silent) {
        if (m_verbose)
            qInfo("SPI: silent, request not answered");
        return;
    }
    const quint8 code = frame.isEmpty() ? 0 : quint8(frame.at(0));
    // The second byte must equal the frame's whole length: a 6-byte frame needs byte 1 to be 6.
    const bool valid = frame.size() >= Frame::requestOverhead && frame.size() <= Frame::maxRequestLength
        && quint8(frame.at(1)) == frame.size() && Frame::hasValidCrc(frame);
    // At most one rejecting fault per reply, taken in turn.
    const int *rejection = takeRejection();
    const bool refuse = rejection == &m_faults.refuse;
    const bool wrongCommand = rejection == &m_faults.wrongCommand;
    const bool badCrc = rejection == &m_faults.badCrc;

    CoreSimulator::Reply reply;
    // Invalid and rejected requests never reach the core; wrong-command and bad-CRC replies keep
    // the default Reply.
    if (!valid || refuse)
        reply.status = CoreSimulator::refused;
    else if (!wrongCommand && !badCrc)
        reply = m_core->execute(code, frame.mid(2, frame.size() - Frame::requestOverhead));
    if (reply.status == CoreSimulator::refused)
        ++m_statistics.refused;

    QByteArray unstuffed
        = Frame::reply(wrongCommand ? code ^ 0x40 : code, reply.status, m_core->pendingCode(), reply.data);
    if (badCrc)
        unstuffed[unstuffed.size() - 1] = char(unstuffed.at(unstuffed.size() - 1) ^ 0x5A);
    m_reply = Frame::stuff(unstuffed);
    // Garbage goes in front of the stuffed frame and never holds a marker.
    if (consume(m_faults.garbage))
        m_reply.prepend(garbage());
    m_replyPosition = 0;
    m_splitPending = consume(m_faults.split);
    // Until delayMs have passed, shiftOut answers with idle bytes only.
    m_replyDueMs = m_clock.elapsed() + m_faults.delayMs;

    if (m_verbose) {
        qInfo("SPI: command %u (%d bytes%s) -> status %u, pending %u, %d data bytes%s%s%s", code,
              int(frame.size()), valid ? "" : ", invalid", reply.status, quint8(unstuffed.at(3)),
              int(reply.data.size()), wrongCommand ? ", wrong command code" : "", badCrc ? ", bad CRC" : "",
              m_splitPending ? ", split" : "");
    }
}

QByteArray SpiSlave::shiftOut(int length)
{
    QByteArray out(length, '\0');
    // Idle answer when silent, with nothing to send, or before the due time.
    if (m_faults.silent || m_reply.isEmpty() || m_clock.elapsed() < m_replyDueMs)
        return out;
    if (m_splitPending) {
        // Padding is added once, at the first poll that would carry the reply, so that poll's
        // length decides where the break falls.
        m_reply.prepend(QByteArray(splitPadding(length), '\0'));
        m_splitPending = false;
    }
    // With 7 bytes left and a 16-byte poll, 7 bytes are copied and the other 9 stay idle.
    const int count = qMin(length, m_reply.size() - m_replyPosition);
    std::copy_n(m_reply.constData() + m_replyPosition, count, out.data());
    m_replyPosition += count;
    // A reply counts only once fully shifted out; one dropped midway by a new request does not.
    if (m_replyPosition == m_reply.size()) {
        ++m_statistics.replies;
        dropReply();
    }
    return out;
}

void SpiSlave::closeExchange(qint64 nowUs)
{
    // A one-byte transfer with no open exchange records nothing, so repeated closes are not
    // recorded twice.
    if (!m_exchangeOpen)
        return;
    m_exchangeOpen = false;
    m_openExchange.closeUs = nowUs;
    m_exchanges.push_back(m_openExchange);
    // The oldest exchange goes first once the history is full.
    if (int(m_exchanges.size()) > exchangeHistory)
        m_exchanges.pop_front();
}

int SpiSlave::splitPadding(int pollLength) const
{
    // Idle bytes in front of the reply so that it breaks across polls: an
    // escape byte, when the frame has one, becomes the last byte of a poll
    // (its partner opens the next); otherwise the start marker is.
    const int start = m_reply.indexOf(char(Frame::marker));
    const int escape = m_reply.indexOf(char(Frame::escape), start + 1);
    const int last = escape >= 0 ? escape : start;
    // Double modulo keeps the result non-negative. A 16-byte poll with the marker at 0 and no
    // escape gives 15, so the marker is the poll's last byte; an escape at 20 gives (15 - 20) % 16
    // + 16 = 11, putting it at 31, the end of the second poll.
    return ((pollLength - 1 - last) % pollLength + pollLength) % pollLength;
}

int *SpiSlave::takeRejection()
{
    int *const counters[] = { &m_faults.badCrc, &m_faults.refuse, &m_faults.wrongCommand };
    // Starting from m_rejectionTurn rotates the faults: with badCrc and refuse both at 1, the
    // first reply gets a bad CRC and the next is refused.
    for (int step = 0; step < 3; ++step) {
        const int turn = (m_rejectionTurn + step) % 3;
        if (consume(*counters[turn])) {
            m_rejectionTurn = (turn + 1) % 3;
            return counters[turn];
        }
    }
    return nullptr;
}

void SpiSlave::dropReply()
{
    m_reply.clear();
    m_replyPosition = 0;
    m_splitPending = false;
}

QByteArray SpiSlave::garbage()
{
    // Noise on the line before the reply: anything but a start marker.
    QByteArray bytes(1 + int(QRandomGenerator::global()->bounded(16)), '\0');
    for (char &byte : bytes) {
        do
            byte = char(QRandomGenerator::global()->bounded(1, 256));
        while (quint8(byte) == Frame::marker);
    }
    return bytes;
}
