#pragma once

#include <QList>
#include <QString>

class QThread;

// Waits for a thread the application is ending, at most deadlineMs. With
// serveQueuedCalls the waiting thread meanwhile runs the queued calls made
// to it, for a thread that waits on one (a blocking queued connection).
// A thread still running at the deadline is logged and left to itself: it
// is taken out of its parent so that nothing deletes it while it runs, and
// false is returned; the caller must not delete it either.
bool finishThread(QThread *thread, int deadlineMs, const QString &name, bool serveQueuedCalls = false);
// The same for a listener's connection threads, all within one deadline.
void finishThreads(const QList<QThread *> &threads, int deadlineMs, const QString &name);
