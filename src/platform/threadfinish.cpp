/*
 * Waits for ending threads against a QDeadlineTimer, optionally delivering queued calls to the
 * waiting thread while it waits. A thread that outlives its deadline is logged and detached from
 * its parent. finishThread gives each call a deadline of its own, while finishThreads shares one
 * deadline across the list.
 */
#include "threadfinish.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

bool waitServingCalls(QThread *thread, const QDeadlineTimer &deadline)
{
    constexpr qint64 stepMs = 10;
    // Waits at most 10 ms at a time, less when the deadline is nearer. This lets a thread blocked
    // on a queued call to the waiting thread get it served within about one step.
    while (!thread->wait(QDeadlineTimer(qMin(stepMs, deadline.remainingTime())))) {
        if (deadline.hasExpired())
            return false;
        // Delivers only queued method calls posted to objects of the waiting thread, not other
        // pending events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    return true;
}

bool finish(QThread *thread, const QDeadlineTimer &deadline, int deadlineMs, const QString &name,
            bool serveQueuedCalls)
{
    if (serveQueuedCalls ? waitServingCalls(thread, deadline) : thread->wait(deadline))
        return true;
    qWarning().noquote()
        << QStringLiteral("%1: the thread did not end within %2 ms, left running").arg(name).arg(deadlineMs);
    thread->setParent(nullptr);
    return false;
}

} // namespace

bool finishThread(QThread *thread, int deadlineMs, const QString &name, bool serveQueuedCalls)
{
    return finish(thread, QDeadlineTimer(deadlineMs), deadlineMs, name, serveQueuedCalls);
}

void finishThreads(const QList<QThread *> &threads, int deadlineMs, const QString &name)
{
    // One deadline for all: stuck connections do not add up.
    const QDeadlineTimer deadline(deadlineMs);
    // Once the shared deadline has expired, each remaining thread gets a wait that ends at once.
    for (QThread *thread : threads)
        finish(thread, deadline, deadlineMs, name, false);
}
