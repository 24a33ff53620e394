/*
 * Runs the archives menu, LogMenu, and the event list, LogEventForm, inside a shown MainWindow
 * over a StoreFixture's parameters and a LogEvent. Tests fill the log's cache, open a form on the
 * window's stack, drive it by keys or direct calls and read its rows back as EventItem widgets. A
 * QSignalSpy on signalParamWrite catches writes of command parameters, and GuiContext::isAccess is
 * replaced to grant or deny access. Question dialogs block inside the button press, so
 * answerNextQuestion queues its answer before the press.
 */
#include "eventitem.h"
#include "guicontext.h"
#include "log_event.h"
#include "log_event_form.h"
#include "logmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

// The archives menu and the event list inside a shown main window, against
// the shipped parameter definitions.
class TstLogScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyCacheFinishesAtOnce();
    void rowsNewestFirstWithoutUndecodable();
    void upIsSwallowedOnFirstRowWhileFilling();
    void newEventGoesOnTop();
    void menuRows_data();
    void menuRows();
    void eventListOpensAndReturnsToMenu();
    void commandsWriteOnlyWithAccess();
    void alarmLogOnlyWhenConfirmed_data();
    void alarmLogOnlyWhenConfirmed();
    void clearLogOnlyWhenConfirmed_data();
    void clearLogOnlyWhenConfirmed();
    void clearLogReportsTheEnd();

private:
    // Says how answerNextQuestion closes the next question: accept it, reject it, or leave it to
    // the dialog's own close timer.
    enum Answer
    {
        Yes,
        No,
        Unanswered,
    };
    // Answers the question dialog that the next call opens, with `answer`.
    void answerNextQuestion(Answer answer);
    // A valid event record; the time grows with the number.
    static QByteArray record(quint32 number, quint16 id = 1);
    // Caches records numbered 1 to count, so higher numbers carry later times.
    void fill(int count);
    // Pushes a new event list onto the window and returns it, or null if the current form is not a
    // LogEventForm.
    LogEventForm *openList();
    // Opens the menu through openForms with a factory and returns the form that is then current.
    LogMenu *openMenu();
    void press(LogMenu *menu, const QString &text);
    // Texts of the rows that are PushButtons, in row order; other row widgets are skipped.
    QStringList buttonTexts(const BaseForm *form) const;
    // Identifiers of the writes caught since the last call. The spy is emptied, so each check sees
    // only new writes.
    QList<quint16> takeWrittenIds();

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<LogEvent> m_log;
    std::unique_ptr<MainWindow> m_window;
    // Spies on the fixture's parameter writes; the first argument of each write is the identifier
    // written.
    std::unique_ptr<QSignalSpy> m_writes;
};

void TstLogScreens::init()
{
    m_store = std::make_unique<StoreFixture>();
    // GuiContext gets the parameters before the log and the window are built.
    GuiContext::setParameters(m_store->params.get());
    m_log = std::make_unique<LogEvent>(m_store->params.get());
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TstLogScreens::cleanup()
{
    m_window.reset();
    // isAccess is reset because a test installs a lambda that captures its locals by reference,
    // which would otherwise outlive them.
    GuiContext::isAccess = nullptr;
    m_writes.reset();
    m_log.reset();
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

QByteArray TstLogScreens::record(quint32 number, quint16 id)
{
    QByteArray bytes(EventRecord::size, '\0');
    auto put32 = [&bytes](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char(value >> (8 * i));
    };
    put32(0, number);
    // The time rises with the number, so row order can be checked against each record's time. The
    // class code is always 1.
    put32(4, 1773326096 + number);
    bytes[8] = char(1);
    bytes[10] = char(id & 0xFF);
    bytes[11] = char(id >> 8);
    return bytes;
}

void TstLogScreens::fill(int count)
{
    for (int number = 1; number <= count; ++number)
        m_log->slotNewEvent(record(number));
}

LogEventForm *TstLogScreens::openList()
{
    m_window->addForm(new LogEventForm(m_log.get()), -1);
    return qobject_cast<LogEventForm *>(m_window->stackedForm()->currentForm());
}

LogMenu *TstLogScreens::openMenu()
{
    LogEvent *log = m_log.get();
    m_window->openForms([log] { return QList<BaseForm *> { new LogMenu(log) }; }, 0);
    return qobject_cast<LogMenu *>(m_window->stackedForm()->currentForm());
}

// Presses the menu's button of that text, as the operator would.
void TstLogScreens::press(LogMenu *menu, const QString &text)
{
    for (int row = 0; row < menu->rowCount(); ++row) {
        // Rows that are not PushButtons are passed over.
        auto *button = qobject_cast<PushButton *>(menu->rowWidget(row));
        if (button && button->text() == text) {
            // Return on the button acts as the operator's press. A press that opens a question
            // stays here until that question closes.
            QTest::keyClick(button, Qt::Key_Return);
            return;
        }
    }
    // Reached only when no row carries that text.
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
}

QStringList TstLogScreens::buttonTexts(const BaseForm *form) const
{
    QStringList texts;
    for (int row = 0; row < form->rowCount(); ++row)
        if (const auto *button = qobject_cast<PushButton *>(form->rowWidget(row)))
            texts << button->text();
    return texts;
}

QList<quint16> TstLogScreens::takeWrittenIds()
{
    QList<quint16> ids;
    for (const QList<QVariant> &write : qAsConst(*m_writes))
        ids << write.at(0).value<quint16>();
    m_writes->clear();
    return ids;
}

static QString rowTime(const BaseForm *form, int row)
{
    const auto *item = qobject_cast<EventItem *>(form->rowWidget(row));
    // Gives an empty text for a row that is not an EventItem, so a wrong row type fails the
    // comparison.
    return item ? item->dateTime() : QString();
}

static QString timeOf(const LogEvent &log, quint32 number)
{
    // Decodes the cached copy of that number to get the time text that a row for the record should
    // show.
    const QByteArray bytes = log.events().value(number);
    QString message, dateTime;
    log.getTextEvent(&bytes, message, dateTime);
    return dateTime;
}

void TstLogScreens::emptyCacheFinishesAtOnce()
{
    LogEventForm *form = openList();
    QVERIFY(form);
    QCOMPARE(form->title(), QStringLiteral("ЖУРНАЛ СОБЫТИЙ"));
    // With nothing cached, the list is finished at once, without waiting.
    QVERIFY(form->isFinished());
    QCOMPARE(form->rowCount(), 0);
    QCOMPARE(form->processed(), 0);
}

void TstLogScreens::rowsNewestFirstWithoutUndecodable()
{
    fill(3);
    // A record of a valid class without an identifier decodes to nothing.
    m_log->slotNewEvent(record(4, 0));
    LogEventForm *form = openList();
    QTRY_VERIFY(form->isFinished());
    QCOMPARE(form->processed(), 4);
    // Four records are processed but only three make rows. Row 0 holds number 3, the newest, and
    // the cursor sits on it.
    QCOMPARE(form->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(rowTime(form, row), timeOf(*m_log, quint32(3 - row)));
    QCOMPARE(form->currentRow(), 0);
}

void TstLogScreens::upIsSwallowedOnFirstRowWhileFilling()
{
    // Ten rows at once, then a pause: the list is still filling meanwhile.
    fill(12);
    LogEventForm *form = openList();
    // The first batch stops at 10 of the 12 records, leaving time to press keys before the rest
    // arrive.
    QTRY_COMPARE(form->processed(), 10);
    QVERIFY(!form->isFinished());
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Up);
    QTest::keyClick(form, Qt::Key_F6);
    // On row 0 during filling, both Up and F6 leave the cursor on row 0.
    QCOMPARE(form->currentRow(), 0);
    // Other keys, and Up away from the first row, keep their meaning.
    QTest::keyClick(form, Qt::Key_Down);
    QTest::keyClick(form, Qt::Key_Down);
    QTest::keyClick(form, Qt::Key_Up);
    // Down, Down, Up lands on row 1, so Up still works away from the first row.
    QCOMPARE(form->currentRow(), 1);
    QTest::keyClick(form, Qt::Key_Up);
    // Up from row 1 returns to row 0 while the list is still unfinished.
    QVERIFY(!form->isFinished());

    QTRY_VERIFY(form->isFinished());
    QCOMPARE(form->rowCount(), 12);
    QTest::keyClick(form, Qt::Key_Up);
    // Once all 12 rows are in, Up on row 0 wraps to the last row, 11.
    QCOMPARE(form->currentRow(), 11);
}

void TstLogScreens::newEventGoesOnTop()
{
    fill(2);
    LogEventForm *form = openList();
    QTRY_VERIFY(form->isFinished());
    // A record that arrives after the list is done is inserted at once on top, ahead of number 2.
    m_log->slotNewEvent(record(9));
    QCOMPARE(form->rowCount(), 3);
    QCOMPARE(rowTime(form, 0), timeOf(*m_log, 9));
    QCOMPARE(rowTime(form, 1), timeOf(*m_log, 2));
}

void TstLogScreens::menuRows_data()
{
    QTest::addColumn<float>("drive");
    QTest::addColumn<float>("sensor");
    QTest::addColumn<bool>("alarmButton");
    QTest::addColumn<int>("rows");

    // Parameters 685 (drive) and 39 (sensor) are reported before the menu opens. Drive 1 adds the
    // alarm log button and one row, while drive 2 adds nothing. Sensor values 1 and 3 each add
    // three rows that are not buttons, so both together give 8 + 1 + 3 = 12.
    QTest::newRow("plain") << 0.0f << 0.0f << false << 8;
    QTest::newRow("drive check 1") << 1.0f << 0.0f << true << 9;
    QTest::newRow("drive check 2") << 2.0f << 0.0f << false << 8;
    QTest::newRow("sensor") << 0.0f << 3.0f << false << 11;
    QTest::newRow("both") << 1.0f << 1.0f << true << 12;
}

void TstLogScreens::menuRows()
{
    QFETCH(float, drive);
    QFETCH(float, sensor);
    QFETCH(bool, alarmButton);
    QFETCH(int, rows);

    m_store->report(685, drive);
    m_store->report(39, sensor);
    LogMenu *menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("АРХИВЫ"));
    QCOMPARE(menu->rowCount(), rows);
    // These are the four buttons every case shows, in row order; the alarm button comes last.
    QStringList buttons { QStringLiteral("Журнал событий"), QStringLiteral("Считать архив"),
                          QStringLiteral("Очистить архив"), QStringLiteral("Очистить сервисный архив") };
    if (alarmButton)
        buttons << QStringLiteral("Записать аварийный лог");
    QCOMPARE(buttonTexts(menu), buttons);
}

void TstLogScreens::eventListOpensAndReturnsToMenu()
{
    fill(1);
    LogMenu *menu = openMenu();
    // Opens the next form from row 0, which is the event list.
    menu->showNextForm(0);
    auto *list = qobject_cast<LogEventForm *>(m_window->stackedForm()->currentForm());
    QVERIFY(list);
    QTRY_VERIFY(list->isFinished());
    QCOMPARE(list->rowCount(), 1);

    // Returning from the list makes the menu the current form again.
    list->returnBackForm();
    QVERIFY(qobject_cast<LogMenu *>(m_window->stackedForm()->currentForm()));
}

void TstLogScreens::commandsWriteOnlyWithAccess()
{
    LogMenu *menu = openMenu();
    bool granted = false;
    QList<quint16> asked;
    // Records each identifier that access is asked for and answers with granted; cleanup clears
    // this lambda before its captures go out of scope.
    GuiContext::isAccess = [&](QWidget *, quint16 id, int, const QString &) {
        asked << id;
        return granted;
    };
    press(menu, QStringLiteral("Считать архив"));
    press(menu, QStringLiteral("Очистить архив"));
    press(menu, QStringLiteral("Очистить сервисный архив"));
    // When access is denied, each button asks for its own command identifier and writes nothing,
    // and no progress dialog appears.
    QCOMPARE(asked, (QList<quint16> { 594, 595, 596 }));
    QVERIFY(takeWrittenIds().isEmpty());
    QVERIFY(!m_window->findChild<ProgressBarDialog *>());

    granted = true;
    press(menu, QStringLiteral("Считать архив"));
    // Reading the archive writes 594 and shows no progress dialog; clearing the service archive
    // writes 596 and does show one.
    QCOMPARE(takeWrittenIds(), QList<quint16> { 594 });
    QVERIFY(!m_window->findChild<ProgressBarDialog *>());
    press(menu, QStringLiteral("Очистить сервисный архив"));
    QCOMPARE(takeWrittenIds(), QList<quint16> { 596 });
    auto *progress = m_window->findChild<ProgressBarDialog *>();
    QVERIFY(progress && progress->isVisible());
}

void TstLogScreens::alarmLogOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
}

void TstLogScreens::alarmLogOnlyWhenConfirmed()
{
    QFETCH(bool, confirm);
    m_store->report(685, 1); // the drive that keeps an alarm log
    LogMenu *menu = openMenu();
    answerNextQuestion(confirm ? Yes : No);
    press(menu, QStringLiteral("Записать аварийный лог"));
    // Command 2166 is written only after Yes.
    QCOMPARE(takeWrittenIds(), confirm ? QList<quint16> { 2166 } : QList<quint16> {});
}

void TstLogScreens::answerNextQuestion(Answer answer)
{
    // Queued with a zero delay, the answer runs once the press has opened the modal question and
    // is spinning its event loop.
    QTimer::singleShot(0, this, [answer] {
        auto *question = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        QVERIFY(question);
        // The question must offer exactly two buttons.
        QCOMPARE(question->buttonCount(), 2);
        if (answer == Yes) {
            question->accept();
        } else if (answer == No) {
            question->reject();
        } else {
            // Unanswered lets the dialog close itself on its own timer, with an interval of 10.
            question->setCloseDialogInterval(10);
            question->startCloseDialogTimer();
        }
    });
}

void TstLogScreens::clearLogOnlyWhenConfirmed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<quint16>>("written");
    QTest::newRow("yes") << int(Yes) << QList<quint16> { 595 };
    QTest::newRow("no") << int(No) << QList<quint16> {};
    QTest::newRow("closed by its timer") << int(Unanswered) << QList<quint16> {};
}

void TstLogScreens::clearLogOnlyWhenConfirmed()
{
    QFETCH(int, answer);
    QFETCH(QList<quint16>, written);
    LogMenu *menu = openMenu();
    answerNextQuestion(Answer(answer));
    press(menu, QStringLiteral("Очистить архив"));
    QCOMPARE(takeWrittenIds(), written);
    // A progress dialog exists exactly when the clear command was written.
    QCOMPARE(m_window->findChild<ProgressBarDialog *>() != nullptr, !written.isEmpty());
}

void TstLogScreens::clearLogReportsTheEnd()
{
    LogMenu *menu = openMenu();
    answerNextQuestion(Yes);
    press(menu, QStringLiteral("Очистить архив"));
    // The answered question goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null when the dialog is deleted, which QTRY_VERIFY waits for below.
    QPointer<ProgressBarDialog> progress = m_window->findChild<ProgressBarDialog *>();
    QVERIFY(progress && progress->isVisible());
    // Progress of the controller is no end; the command reading back 0 is.
    m_store->report(724, 3.0f);
    QVERIFY(!m_window->findChild<MessageDialog *>());
    m_store->report(595, 0.0f);
    // Parameter 595 reading 0 deletes the progress dialog and opens a message saying the clearing
    // has ended.
    QTRY_VERIFY(!progress);
    const auto *done = m_window->findChild<MessageDialog *>();
    QVERIFY(done && done->isVisible());
    QCOMPARE(done->findChild<QLabel *>("dialogMessageLabel_")->text(),
             QStringLiteral("Удаление архивов завершено!"));
}

QTEST_MAIN(TstLogScreens)
#include "tst_logscreens.moc"
