/*
 * Checks finishThread and finishThreads against threads that end and threads that never do. A
 * thread that ends yields true and keeps its parent. One that outlives the deadline is warned
 * about, taken out of its parent and left running.
 */
#include "threadfinish.h"

#include <atomic>
#include <QtTest>

namespace {

// A thread that runs until released, whatever it is asked.
class StuckThread : public QThread
{
public:
    // Atomic because the test thread sets it while run polls it every 5 ms.
    std::atomic_bool released { false };

protected:
    void run() override
    {
        while (!released)
            msleep(5);
    }
};

} // namespace

class TstThreadFinish : public QObject
{
    Q_OBJECT

private slots:
    void endingThreadIsWaitedFor();
    void stuckThreadIsLoggedAndLeft();
    void stuckThreadsShareOneDeadline();
};

void TstThreadFinish::endingThreadIsWaitedFor()
{
    QObject owner;
    auto *thread = new QThread(&owner);
    thread->start();
    thread->quit();
    QVERIFY(finishThread(thread, 2000, QStringLiteral("quick")));
    QCOMPARE(thread->parent(), &owner);
}

void TstThreadFinish::stuckThreadIsLoggedAndLeft()
{
    QObject owner;
    auto *thread = new StuckThread;
    thread->setParent(&owner);
    thread->start();
    QTest::ignoreMessage(QtWarningMsg, "stuck: the thread did not end within 100 ms, left running");
    QVERIFY(!finishThread(thread, 100, QStringLiteral("stuck")));
    // Out of its owner, so that nothing deletes it while it runs.
    QCOMPARE(thread->parent(), nullptr);
    // No one waits for this thread any more, so the test releases it, waits for it and deletes it
    // itself.
    thread->released = true;
    QVERIFY(thread->wait(2000));
    delete thread;
}

void TstThreadFinish::stuckThreadsShareOneDeadline()
{
    StuckThread threads[3];
    for (StuckThread &thread : threads)
        thread.start();
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, "connections: the thread did not end within 300 ms, left running");
    QElapsedTimer waited;
    waited.start();
    // Each stuck thread gives one warning, hence the three ignoreMessage calls; 3 × 300 ms waited
    // in turn would pass the 800 ms bound.
    finishThreads({ &threads[0], &threads[1], &threads[2] }, 300, QStringLiteral("connections"));
    // Three stuck threads cost one deadline, not three.
    QVERIFY2(waited.elapsed() < 800, qPrintable(QString::number(waited.elapsed())));
    // A QThread must not be destroyed while it runs, so each one is released and waited for before
    // the array goes out of scope.
    for (StuckThread &thread : threads) {
        thread.released = true;
        thread.wait();
    }
}

QTEST_GUILESS_MAIN(TstThreadFinish)
#include "tst_threadfinish.moc"
