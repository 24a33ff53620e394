#pragma once

#include "framescanner.h"

#include <deque>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QObject>
#include <QPointer>

class CoreSimulator;
class QLocalSocket;

// The controller's side of the SPI link, carried over a UNIX-domain stream
// socket. For each transfer the panel writes its length N (4 bytes, little
// endian), the clock speed in Hz (4 bytes, little endian) and the N bytes it
// clocks out; the slave answers with the N bytes it shifts out meanwhile.
// A stuffed request is executed when its end marker arrives; the stuffed
// reply is shifted out by the following polls, idle bytes (0x00) around it.
// One panel at a time: a new connection replaces the old one.
class SpiSlave : public QObject
{
    Q_OBJECT
public:
    // Misbehaviour on demand, each counter for that many of the next replies.
    // A reply carries at most one of the faults that make the panel reject it
    // (refused status, wrong command code, bad CRC); when several are armed
    // they take turns. Such a reply never applies its request, so the panel's
    // resend is the one that counts. Garbage and split go with any reply.
    struct Faults
    {
        bool silent = false;
        int badCrc = 0;
        int refuse = 0;
        int wrongCommand = 0;
        int garbage = 0;
        int split = 0;
        int delayMs = 0;
    };

    struct Statistics
    {
        quint64 requests = 0;
        quint64 replies = 0;
        quint64 refused = 0;
    };

    // One exchange as the slave saw it: when its request transfer and its
    // closing one-byte transfer arrived, in microseconds of the system's
    // monotonic clock, so that a benchmark can lay the link's timing beside
    // its own observations of the panel.
    struct Exchange
    {
        qint64 requestUs = 0;
        qint64 closeUs = 0;
        quint8 code = 0;
    };

    // The longest transfer accepted; the panel's longest is about 4 KiB.
    static constexpr quint32 maxTransfer = 65536;
    // Exchanges kept for timing: about two and a half minutes of the
    // panel's cadence, a fixed amount however long the simulator runs.
    static constexpr int exchangeHistory = 10000;

    explicit SpiSlave(CoreSimulator *core, QObject *parent = nullptr);
    ~SpiSlave() override;

    bool listen(const QString &path, QString *error);
    void setVerbose(bool verbose) { m_verbose = verbose; }
    Faults &faults() { return m_faults; }
    const Statistics &statistics() const { return m_statistics; }
    const std::deque<Exchange> &exchanges() const { return m_exchanges; }

    // One full-duplex transfer: takes what the master clocks in, gives what
    // the slave shifts out.
    QByteArray transfer(const QByteArray &tx, quint32 speedHz);

private:
    void acceptConnection();
    void readTransfers();
    void connectionLost();
    void handleRequest(const QByteArray &frame);
    void closeExchange(qint64 nowUs);
    QByteArray shiftOut(int length);
    int splitPadding(int pollLength) const;
    void dropReply();
    int *takeRejection();
    static QByteArray garbage();

    CoreSimulator *m_core;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_socket;
    QByteArray m_input;
    FrameScanner m_scanner;
    // The stuffed reply being shifted out, and where it stands.
    QByteArray m_reply;
    int m_replyPosition = 0;
    bool m_splitPending = false;
    qint64 m_replyDueMs = 0;
    QElapsedTimer m_clock;
    Faults m_faults;
    // Which rejecting fault goes first at the next reply.
    int m_rejectionTurn = 0;
    Statistics m_statistics;
    // The exchange whose closing transfer is awaited, and those closed.
    Exchange m_openExchange;
    bool m_exchangeOpen = false;
    std::deque<Exchange> m_exchanges;
    bool m_verbose = false;
};
