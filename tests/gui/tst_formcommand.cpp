/*
 * Drives runFormCommand against a StoreFixture's parameters, with a shown widget as the screen, to
 * check each refusal path and the two ways a progress dialog ends. init installs an access check
 * that records every call, and a spy on parameter writes. cleanup tears these down in reverse
 * order, so nothing global points at freed objects. DialogWatch answers the dialogs and records
 * the question and message texts, takeWrites drains the spy, and StoreFixture::report plays the
 * controller reading values back. Each test then compares the access checks asked, the dialogs
 * shown, the writes sent and the progress dialogs left under the screen.
 */
#include "dialogwatch.h"
#include "formcommand.h"
#include "guicontext.h"
#include "messagedialog.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "storefixture.h"

#include <QPointer>
#include <QtTest>

namespace {

// A command parameter the controller clears when done, and the progress
// parameter of a command that reports elsewhere.
constexpr quint16 commandParam = 594;
// No command here writes this parameter; answeredYesWritesOnceAndWaitsForZero uses it either as
// the parameter whose 0 ends the progress or as one the progress must ignore.
constexpr quint16 otherDoneParam = 595;
// Reporting stateRunning on paramState makes the whileStopped check refuse, as the motor-running
// rows show; 0 lets the command through.
constexpr quint16 paramState = 13;
constexpr float stateRunning = 2;

// The %1 in question and progressTitle is filled with the text passed to runFormCommand, so "3"
// gives the profile 3 strings the tests compare. QT_TRANSLATE_NOOP only marks them for translation
// under the QObject context.
constexpr const char *question = QT_TRANSLATE_NOOP("QObject", "Загрузить уставки из профиля %1?");
constexpr const char *whileRunning
    = QT_TRANSLATE_NOOP("QObject", "Для загрузки уставок остановите двигатель!");
constexpr const char *progressTitle = QT_TRANSLATE_NOOP("QObject", "Загрузка уставок из профиля %1...");

// Points at a live list only while captureWarning is installed, since the handler dereferences it
// without a check.
QStringList *capturedWarnings = nullptr;

void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Only warnings are kept; no message is passed on to the previous handler, so other output is
    // dropped while this one is installed.
    if (type == QtWarningMsg)
        capturedWarnings->append(message);
}

} // namespace

// The command sequence of the screens' buttons on the shipped store, with
// a plain widget standing in for the screen.
class TstFormCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void answeredYesWritesOnceAndWaitsForZero_data();
    void answeredYesWritesOnceAndWaitsForZero();
    void progressDeletedAfterTimeOut();

private:
    QList<QPair<quint16, float>> takeWrites();
    // Any ProgressBarDialog still alive as a child of the screen; an empty list means the command
    // made none or it has already been deleted.
    QList<ProgressBarDialog *> progressDialogs() const
    {
        return m_screen->findChildren<ProgressBarDialog *>();
    }

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<QWidget> m_screen;
    // Records each signalParamWrite from the store's parameters; takeWrites drains it.
    std::unique_ptr<QSignalSpy> m_writes;
    // The access checks asked for: parameter and mode.
    QList<QPair<quint16, int>> m_accessAsked;
    // What the access check installed in init returns; set back to true before each test.
    bool m_accessGranted = true;
};

void TstFormCommand::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    // The spy watches parameters owned by m_store, so it is made after the store and, in cleanup,
    // dropped before it.
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
    m_accessAsked.clear();
    m_accessGranted = true;
    // The replacement records each call as (parameter, mode) and grants or refuses from
    // m_accessGranted. It captures this, so cleanup clears it.
    GuiContext::isAccess = [this](QWidget *, quint16 id, int mode, const QString &) {
        m_accessAsked.append(qMakePair(id, mode));
        return m_accessGranted;
    };
    // Both parameters start at 0, so the state does not read as running and the command parameter
    // reads as idle.
    m_store->report(paramState, 0);
    m_store->report(commandParam, 0);
    // Shown so that dialogs parented to it can be shown too; deleting it deletes them.
    m_screen = std::make_unique<QWidget>();
    m_screen->show();
}

void TstFormCommand::cleanup()
{
    // The screen goes first, so its child dialogs are deleted while the store and GuiContext's
    // parameters still exist. The spy and GuiContext's pointer are dropped before the store that
    // owns the parameters.
    m_screen.reset();
    GuiContext::isAccess = nullptr;
    m_writes.reset();
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

QList<QPair<quint16, float>> TstFormCommand::takeWrites()
{
    QList<QPair<quint16, float>> taken;
    // Each recorded write is (parameter id, raw word). unTypeData::fromWord turns the word back
    // into the float sent, so writing 3 to commandParam compares as (commandParam, 3.0f).
    for (const QList<QVariant> &write : qAsConst(*m_writes))
        taken << qMakePair(write.at(0).value<quint16>(),
                           unTypeData::fromWord(write.at(1).toUInt()).toFloat());
    // Clearing makes a later call report only the writes made since this one.
    m_writes->clear();
    return taken;
}

void TstFormCommand::refusalsWriteNothing_data()
{
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("startsWhileAsked");
    QTest::addColumn<bool>("queueFull");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("messages");

    const QStringList asked { QStringLiteral("Загрузить уставки из профиля 3?") };
    const QStringList stopFirst { QStringLiteral("Для загрузки уставок остановите двигатель!") };
    // Each row stops the command at a different point; questions and messages list the dialogs
    // expected before it stops.
    QTest::newRow("access refused") << false << true << false << false << false << QStringList()
                                    << QStringList();
    QTest::newRow("answered Нет") << true << false << false << false << false << asked << QStringList();
    // Refused before the question: there is nothing to ask.
    QTest::newRow("motor running") << true << true << true << false << false << QStringList() << stopFirst;
    // The question is shown while the state reads stopped, then beforeAnswer reports running, so
    // the yes answer is followed by the stop-first message instead of a write.
    QTest::newRow("motor started while asked")
        << true << true << false << true << false << asked << stopFirst;
    // The link refuses after a yes: the operator gets no message, only a warning is logged.
    QTest::newRow("link's write queue full")
        << true << true << false << false << true << asked << QStringList();
}

void TstFormCommand::refusalsWriteNothing()
{
    QFETCH(bool, granted);
    QFETCH(bool, yes);
    QFETCH(bool, running);
    QFETCH(bool, startsWhileAsked);
    QFETCH(bool, queueFull);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, messages);
    m_accessGranted = granted;
    m_store->report(paramState, running ? stateRunning : 0);
    ParamWriteQueue &queue = m_store->params->writeQueue();
    // Placeholder writes fill the queue up to capacity, so the command's own push is the one
    // refused.
    while (queueFull && queue.size() < ParamWriteQueue::capacity)
        queue.push(ParamWrite { 1, 0, 1 });
    // Drops anything recorded during setup, so takeWrites sees only the command.
    m_writes->clear();
    // Every question is answered with yes or no as the row says, and every dialog text is
    // recorded.
    DialogWatch watch(m_screen.get(), yes);
    if (startsWhileAsked)
        watch.beforeAnswer = [this] { m_store->report(paramState, stateRunning); };
    QStringList warnings;
    capturedWarnings = &warnings;
    // Installed only after capturedWarnings points at a live list.
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);

    // Screens keep their commands as constants.
    constexpr FormCommand command = FormCommand::write(commandParam, 3)
                                        .whileStopped(whileRunning)
                                        .ask(question)
                                        .withProgress(progressTitle);
    // The constexpr command requires the builder chain above to stay usable in constant
    // expressions.
    const bool written = runFormCommand(m_screen.get(), command, QStringLiteral("3"));
    // This waits because the stop-first message may appear only after the event loop runs.
    QTRY_COMPARE(watch.messages, messages);

    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    QVERIFY(!written);
    // In every row, even the refused one, access is asked exactly once, with the default mode 0.
    QCOMPARE(m_accessAsked, (QList<QPair<quint16, int>> { { commandParam, 0 } }));
    QCOMPARE(watch.questions, questions);
    QCOMPARE(takeWrites(), (QList<QPair<quint16, float>> {}));
    QTRY_VERIFY(progressDialogs().isEmpty());
    // Only the link's refusal leaves a line: the operator saw the others.
    const QStringList notSent = warnings.filter(QStringLiteral("Command not sent"));
    // Exactly one such warning, and only for the full queue; it must name the parameter.
    QCOMPARE(notSent.size(), queueFull ? 1 : 0);
    if (queueFull)
        QVERIFY2(notSent.first().contains(QString::number(commandParam)), qPrintable(notSent.first()));
}

void TstFormCommand::answeredYesWritesOnceAndWaitsForZero_data()
{
    QTest::addColumn<quint16>("doneId");
    QTest::newRow("the written parameter reads back 0") << quint16(0);
    QTest::newRow("another parameter reads back 0") << otherDoneParam;
}

void TstFormCommand::answeredYesWritesOnceAndWaitsForZero()
{
    QFETCH(quint16, doneId);
    // A doneId of 0 makes the progress watch the written parameter itself.
    const quint16 watched = doneId != 0 ? doneId : commandParam;
    // A nonzero value first, so the watched parameter reads as busy when the progress starts.
    m_store->report(watched, 1);
    m_writes->clear();
    DialogWatch watch(m_screen.get(), true);
    int applied = 0;

    const FormCommand command = FormCommand::write(commandParam, 3)
                                    .withAccessMode(2)
                                    .whileStopped(whileRunning)
                                    .ask(question)
                                    .withProgress(progressTitle, 0, doneId);
    // The callback counts how many times the command reports being applied.
    QVERIFY(runFormCommand(m_screen.get(), command, QStringLiteral("3"), [&applied] { ++applied; }));

    // withAccessMode(2) replaces the default mode 0 in the access check.
    QCOMPARE(m_accessAsked, (QList<QPair<quint16, int>> { { commandParam, 2 } }));
    QCOMPARE(watch.questions, QStringList { QStringLiteral("Загрузить уставки из профиля 3?") });
    QCOMPARE(takeWrites(), (QList<QPair<quint16, float>> { { commandParam, 3.0f } }));
    QCOMPARE(progressDialogs().size(), 1);
    QPointer<ProgressBarDialog> progress = progressDialogs().first();
    QVERIFY(progress->isVisible());
    QVERIFY(progress->isModal());
    // The title's %1 is filled with "3"; the dialog text may carry more after it.
    QVERIFY(
        DialogWatch::messageText(progress).startsWith(QStringLiteral("Загрузка уставок из профиля 3...")));

    // Still at work; a parameter it is not bound to says nothing.
    m_store->report(watched, 1);
    // The other parameter of the two goes to 0. The progress is not bound to it, so the dialog
    // must stay and the callback must not run.
    m_store->report(doneId != 0 ? commandParam : otherDoneParam, 0);
    QVERIFY(progress);
    QCOMPARE(applied, 0);
    m_store->report(watched, 0);
    // Only the bound parameter reading back 0 deletes the progress and runs the callback, once,
    // with no second write.
    QTRY_VERIFY(progress.isNull());
    QCOMPARE(applied, 1);
    QCOMPARE(takeWrites(), (QList<QPair<quint16, float>> {}));
}

// A command written at once after the access check, whose progress gives
// up when the controller never reads back 0.
void TstFormCommand::progressDeletedAfterTimeOut()
{
    // The time-out handed to withProgress.
    constexpr int timeOutMs = 500;
    DialogWatch watch(m_screen.get(), true);
    int applied = 0;
    const FormCommand command
        = FormCommand::write(commandParam)
              .withProgress(QT_TRANSLATE_NOOP("QObject", "Ожидание применения..."), timeOutMs);

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(runFormCommand(m_screen.get(), command, QString(), [&applied] { ++applied; }));
    QCOMPARE(takeWrites(), (QList<QPair<quint16, float>> { { commandParam, 1.0f } }));
    QVERIFY(watch.questions.isEmpty());
    QCOMPARE(progressDialogs().size(), 1);
    QPointer<ProgressBarDialog> progress = progressDialogs().first();
    QVERIFY(DialogWatch::messageText(progress).startsWith(QStringLiteral("Ожидание применения...")));

    // A reading of 1 is never 0, so only the time-out can end the progress.
    m_store->report(commandParam, 1);
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 5000);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(elapsed.elapsed() >= timeOutMs * 95 / 100, qPrintable(QString::number(elapsed.elapsed())));
    // A time-out deletes the progress without running the callback.
    QCOMPARE(applied, 0);
}

QTEST_MAIN(TstFormCommand)
#include "tst_formcommand.moc"
