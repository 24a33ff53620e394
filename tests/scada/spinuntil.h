#pragma once

#include <functional>
#include <QEventLoop>
#include <QTimer>

// Runs this thread's event loop until done() holds or timeout ms have
// passed; true when done() holds. Unlike QTest::qWaitFor it never sleeps
// between turns, so a slave in this thread answers at once.
inline bool spinUntil(const std::function<bool()> &done, int timeout = 5000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
