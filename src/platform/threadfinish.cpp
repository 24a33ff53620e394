#include "threadfinish.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

bool waitServingCalls(QThread *thread, const QDeadlineTimer &deadline)
{
    constexpr qint64 stepMs = 10;
    while (!thread->wait(QDeadlineTimer(qMin(stepMs, deadline.remainingTime())))) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    return true;
}

} // namespace

bool finishThread(QThread *thread, int deadlineMs, const QString &name, bool serveQueuedCalls)
{
    const QDeadlineTimer deadline(deadlineMs);
    if (serveQueuedCalls ? waitServingCalls(thread, deadline) : thread->wait(deadline))
        return true;
    qWarning().noquote()
        << QStringLiteral("%1: the thread did not end within %2 ms, left running").arg(name).arg(deadlineMs);
    thread->setParent(nullptr);
    return false;
}
