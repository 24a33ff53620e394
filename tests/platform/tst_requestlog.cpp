/*
 * Checks RequestLog's throttling by catching every Qt message: init installs collect, and cleanup
 * puts back the handler it replaced. For each kind, warn prints the first line and holds back the
 * rest until the interval passes or the log is destroyed. One line then carries the held count.
 * The static warning uses the log of the innermost live Scope, and is printed unthrottled when no
 * Scope is live.
 */
#include "requestlog.h"

#include <QtTest>

namespace {

// Filled by collect with the text of every message, whatever its type, and cleared by init before
// each test.
QStringList lines;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    lines << message;
}

} // namespace

class TstRequestLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void floodGivesTheFirstLineThenOneSummary();
    void kindsAreThrottledApart();
    void heldBackLinesAreReportedWhenTheClientLeaves();
    void warningGoesToTheCurrentRequestsLog();

private:
    QtMessageHandler m_previous = nullptr;
};

void TstRequestLog::init()
{
    lines.clear();
    m_previous = qInstallMessageHandler(collect);
}

void TstRequestLog::cleanup()
{
    qInstallMessageHandler(m_previous);
}

void TstRequestLog::floodGivesTheFirstLineThenOneSummary()
{
    RequestLog log(QStringLiteral("10.0.0.7:5000"), 200);
    for (int i = 0; i < 1000; ++i)
        log.warn("unmapped", QStringLiteral("not found %1").arg(i));
    QCOMPARE(lines, QStringList { "not found 0" });

    QTest::qWait(250);
    log.warn("unmapped", QStringLiteral("not found 1000"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.last(),
             QStringLiteral("not found 1000 (and 999 more like it from 10.0.0.7:5000 since the "
                            "last report)"));
}

void TstRequestLog::kindsAreThrottledApart()
{
    RequestLog log(QStringLiteral("client"), 60000);
    log.warn("a", QStringLiteral("first a"));
    log.warn("b", QStringLiteral("first b"));
    log.warn("a", QStringLiteral("second a"));
    QCOMPARE(lines, (QStringList { "first a", "first b" }));
}

void TstRequestLog::heldBackLinesAreReportedWhenTheClientLeaves()
{
    {
        RequestLog log(QStringLiteral("client"), 60000);
        log.warn("a", QStringLiteral("line 1"));
        log.warn("a", QStringLiteral("line 2"));
        log.warn("a", QStringLiteral("line 3"));
        log.warn("b", QStringLiteral("only b"));
    }
    QCOMPARE(lines,
             (QStringList { "line 1", "only b",
                            "line 3 (and 1 more like it from client since the last report)" }));
}

void TstRequestLog::warningGoesToTheCurrentRequestsLog()
{
    RequestLog outer(QStringLiteral("outer"), 60000);
    RequestLog inner(QStringLiteral("inner"), 60000);
    RequestLog::warning("k", QStringLiteral("no request 1"));
    RequestLog::warning("k", QStringLiteral("no request 2"));
    {
        const RequestLog::Scope outerScope(&outer);
        RequestLog::warning("k", QStringLiteral("outer 1"));
        {
            const RequestLog::Scope innerScope(&inner);
            RequestLog::warning("k", QStringLiteral("inner 1"));
        }
        RequestLog::warning("k", QStringLiteral("outer 2"));
    }
    // "outer 2" is missing because outer had already printed a line of kind k within its interval;
    // the line that went to inner did not count against outer.
    QCOMPARE(lines, (QStringList { "no request 1", "no request 2", "outer 1", "inner 1" }));
}

QTEST_GUILESS_MAIN(TstRequestLog)
#include "tst_requestlog.moc"
