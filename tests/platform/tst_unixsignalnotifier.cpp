/*
 * Checks that UnixSignalNotifier turns SIGTERM and SIGINT into signalReceived emissions, delivered
 * later by the event loop in the order raised, and that destroying it puts SIGTERM back to default
 * handling.
 */
#include "unixsignalnotifier.h"

#include <csignal>
#include <QtTest>

class TstUnixSignalNotifier : public QObject
{
    Q_OBJECT

private slots:
    void deliversSignalsThroughEventLoop();
    void restoresDefaultHandlingWhenDestroyed();
};

void TstUnixSignalNotifier::deliversSignalsThroughEventLoop()
{
    UnixSignalNotifier notifier;
    QVERIFY(notifier.isActive());
    QSignalSpy received(&notifier, &UnixSignalNotifier::signalReceived);

    ::raise(SIGTERM);
    ::raise(SIGINT);
    // Nothing is delivered from inside the POSIX handler itself.
    QCOMPARE(received.count(), 0);
    // QTRY_COMPARE turns the event loop until both signals arrive or its time-out passes.
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(0).at(0).toInt(), SIGTERM);
    QCOMPARE(received.at(1).at(0).toInt(), SIGINT);
}

void TstUnixSignalNotifier::restoresDefaultHandlingWhenDestroyed()
{
    {
        UnixSignalNotifier notifier;
    }
    struct sigaction action = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &action), 0);
    // Only the disposition of SIGTERM is checked after destruction.
    QVERIFY(action.sa_handler == SIG_DFL);

    // A new notifier can be made once the old one is gone.
    UnixSignalNotifier again;
    QVERIFY(again.isActive());
}

QTEST_GUILESS_MAIN(TstUnixSignalNotifier)
#include "tst_unixsignalnotifier.moc"
