#pragma once

#include "coresimprocess.h"

#include <functional>
#include <QElapsedTimer>
#include <QThread>

// The simulator's count of applied parameter writes, counted from when this
// object was made, and followed while the panel works off a backlog.
class AppliedWrites
{
public:
    struct Drain
    {
        quint64 applied = 0;
        // When the count last grew, from the start of follow().
        qint64 lastGrowthMs = 0;
    };

    explicit AppliedWrites(CoreSimProcess &core)
        : m_core(core)
        , m_base(core.statistic(QStringLiteral("writes")))
    { }

    quint64 base() const { return m_base; }
    quint64 count() { return m_core.statistic(QStringLiteral("writes")) - m_base; }

    // Polls the count until target writes are applied, or it has not grown
    // for quietMs, or limitMs have passed; calls tick at every poll.
    Drain follow(quint64 target, int quietMs, int limitMs, const std::function<void()> &tick = {})
    {
        Drain drain { count(), 0 };
        QElapsedTimer following;
        following.start();
        while (drain.applied < target && following.elapsed() - drain.lastGrowthMs < quietMs
               && following.elapsed() < limitMs) {
            QThread::msleep(20);
            if (tick)
                tick();
            const quint64 now = count();
            if (now != drain.applied)
                drain = { now, following.elapsed() };
        }
        return drain;
    }

private:
    CoreSimProcess &m_core;
    quint64 m_base;
};
