/*
 * Exercises the message, progress, block and splash dialogs against a StoreFixture whose
 * Parameters object is installed in GuiContext for each test. Store values are fed in with report
 * and reportWord, and the widgets are driven by key clicks or direct slot calls. Outgoing
 * parameter writes are captured by a QSignalSpy on Parameters::signalParamWrite and drained by
 * takeWrites as id/value pairs. Tests that set GuiContext::isAccess or GuiContext::stateScreens
 * rely on cleanup to clear them before the next test runs.
 */
#include "blockform.h"
#include "common.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "splashscreen.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTranslator>
#include <QtTest>

using Writes = QVector<QPair<quint16, float>>;

namespace {

// A state screen for the window to return to.
class StateForm : public BaseForm
{
    Q_OBJECT
public slots:
    // Adds one button so the screen has content. blockLiftedWithAccessOnly recognises this screen
    // by class name through inherits("StateForm"), which works because the class carries Q_OBJECT.
    void createForm() override { addButton(QStringLiteral("state")); }
    void returnBackForm() override { }
};

} // namespace

class TstDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unansweredQuestionIsRejected();
    void escapeClosesMessagesButNotProgress();
    void arrowsMoveBetweenButtonsWithoutWrapping_data();
    void arrowsMoveBetweenButtonsWithoutWrapping();
    void progressClosesWhenItsParameterIsZero();
    void progressFollowsTheControllersCount_data();
    void progressFollowsTheControllersCount();
    void blockFormShowsReasonAndTime();
    void blockLiftedWithAccessOnly_data();
    void blockLiftedWithAccessOnly();
    void errorDialogOncePerCodeUntilClosed();
    void splashCountsUpAndFollowsTheLanguage();

private:
    Writes takeWrites();

    std::unique_ptr<StoreFixture> m_store;
    // The spy is connected to the store's Parameters, so it must be destroyed before m_store.
    std::unique_ptr<QSignalSpy> m_writes;
};

// A fresh store for each test keeps reported values and queued writes from leaking between tests.
// The spy is created after setParameters, so it watches the same object that was just handed to
// GuiContext.
void TstDialogs::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
}

// The hooks are cleared first because blockLiftedWithAccessOnly installs a lambda that captures a
// local by reference. The spy is reset before the store because it is connected to the store's
// Parameters.
void TstDialogs::cleanup()
{
    GuiContext::isAccess = nullptr;
    GuiContext::stateScreens = nullptr;
    m_writes.reset();
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

// Turns each captured signal into an (id, value) pair, decoding the 32-bit word in the second
// argument back to a float. The spy is then cleared, so the next call sees only newer writes.
Writes TstDialogs::takeWrites()
{
    Writes taken;
    for (const QList<QVariant> &write : qAsConst(*m_writes))
        taken << qMakePair(write.at(0).value<quint16>(),
                           unTypeData::fromWord(write.at(1).toUInt()).toFloat());
    m_writes->clear();
    return taken;
}

void TstDialogs::unansweredQuestionIsRejected()
{
    QPointer<MessageDialog> dialog = new MessageDialog(QStringLiteral("?"), MessageDialog::Question);
    // No key is ever pressed, so this interval lets the dialog close itself. showLoop then returns
    // Rejected, and the dialog deletes itself, which the QPointer observes.
    dialog->setCloseDialogInterval(50);
    QCOMPARE(dialog->button(0)->text(), QStringLiteral("Да"));
    QCOMPARE(dialog->button(1)->text(), QStringLiteral("Нет"));
    QCOMPARE(dialog->showLoop(), int(QDialog::Rejected));
    // Polled rather than checked once, so a deletion deferred past showLoop still counts.
    QTRY_VERIFY(dialog.isNull());
}

void TstDialogs::escapeClosesMessagesButNotProgress()
{
    QPointer<MessageDialog> message = new MessageDialog(QStringLiteral("!"), MessageDialog::Error);
    message->show();
    QSignalSpy finished(message.data(), &QDialog::finished);
    QTest::keyClick(message.data(), Qt::Key_Escape);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QTRY_VERIFY(message.isNull());

    // The dialog lives on the stack, so WA_DeleteOnClose is turned off; a close must not delete an
    // object the test owns.
    ProgressBarDialog progress(QStringLiteral("busy"));
    progress.setAttribute(Qt::WA_DeleteOnClose, false);
    progress.show();
    QSignalSpy closed(&progress, &Dialog::signalClosed);
    QTest::keyClick(&progress, Qt::Key_Escape);
    QTest::keyClick(&progress, Qt::Key_F3);
    QVERIFY(progress.isVisible());
    // Escape and F3 each only emit signalClosed. The progress dialog stays visible, so neither key
    // dismisses it.
    QCOMPARE(closed.size(), 2);
}

void TstDialogs::arrowsMoveBetweenButtonsWithoutWrapping_data()
{
    // After each key in keys, focused holds the expected button index. From index 1, Left, Up, F5
    // and F6 step to button 0, and Right, Down and F7 step to button 1. Left at button 0 and Right
    // at button 1 stay put rather than wrap.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("focused");

    // The last button added (Нет) starts with the focus.
    QTest::newRow("left twice stops at the first")
        << QList<int> { Qt::Key_Left, Qt::Key_Left } << QList<int> { 0, 0 };
    // Traced: start at 1; Right stays at 1, F5 gives 0, F7 gives 1, and F8 leaves it at 1.
    QTest::newRow("right stops at the last")
        << QList<int> { Qt::Key_Right, Qt::Key_F5, Qt::Key_F7, Qt::Key_F8 } << QList<int> { 1, 0, 1, 1 };
    QTest::newRow("up and F6 go left")
        << QList<int> { Qt::Key_Up, Qt::Key_Down, Qt::Key_F6 } << QList<int> { 0, 1, 0 };
}

void TstDialogs::arrowsMoveBetweenButtonsWithoutWrapping()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, focused);

    MessageDialog dialog(QStringLiteral("?"), MessageDialog::Question);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(dialog.focusedButton(), 1);
    dialog.show();
    // The dialog reports index 1 even before it is shown. Waiting for exposure makes the later key
    // clicks reach a window that really holds focus.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(&dialog, Qt::Key(keys.at(i)));
        QCOMPARE(dialog.focusedButton(), focused.at(i));
        // Checks, after every key, that the dialog's tracked index and Qt's actual focus widget
        // agree.
        QCOMPARE(dialog.focusWidget(), dialog.button(focused.at(i)));
    }
}

void TstDialogs::progressClosesWhenItsParameterIsZero()
{
    // Parameter 594 is set nonzero before construction, or the dialog would close at its first
    // report. A report on 724 and another nonzero report on 594 both leave it open.
    m_store->report(594, 1);
    QPointer<ProgressBarDialog> dialog = new ProgressBarDialog(QStringLiteral("copy"), nullptr, 594);
    dialog->show();
    m_store->report(724, 0);
    m_store->report(594, 1);
    QVERIFY(dialog && dialog->isVisible());
    // A value already 0 closes the dialog at its first report.
    m_store->report(594, 0);
    QTRY_VERIFY(dialog.isNull());
}

void TstDialogs::progressFollowsTheControllersCount_data()
{
    // Each row pairs the maximum reported on 725 with the count on 724. 500 of 1000 shows 50%, 999
    // of 1000 shows 99% rather than 100%, 1500 of 1000 is held at 100%, and 25 of 50 shows 50%.
    // With a maximum of 0, no percentage line appears, and the elapsed line follows the title
    // directly.
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("firstLines");

    QTest::newRow("busy: no maximum yet") << 0.0f << 10.0f << QStringLiteral("copy\nпрошло");
    QTest::newRow("half") << 1000.0f << 500.0f << QStringLiteral("copy\nвыполнено 50%");
    QTest::newRow("truncated") << 1000.0f << 999.0f << QStringLiteral("copy\nвыполнено 99%");
    QTest::newRow("past the maximum") << 1000.0f << 1500.0f << QStringLiteral("copy\nвыполнено 100%");
    QTest::newRow("maximum below 100") << 50.0f << 25.0f << QStringLiteral("copy\nвыполнено 50%");
}

void TstDialogs::progressFollowsTheControllersCount()
{
    QFETCH(float, maximum);
    QFETCH(float, value);
    QFETCH(QString, firstLines);

    // The dialog's own parameter, 757, is set nonzero first, for the same reason as in
    // progressClosesWhenItsParameterIsZero.
    m_store->report(757, 1);
    ProgressBarDialog dialog(QStringLiteral("copy"), nullptr, 757);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    m_store->report(725, maximum);
    m_store->report(724, value);
    QCOMPARE(dialog.maximum(), int(maximum));
    QVERIFY(dialog.percent() <= 100);
    // Called directly to rebuild the label now rather than relying on a later update. No time has
    // passed yet, which is why the text ends in 00:00.
    dialog.slotShowText();
    const QString text = dialog.findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text();
    QVERIFY2(text.startsWith(firstLines), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("прошло 00:00")), qPrintable(text));
}

void TstDialogs::blockFormShowsReasonAndTime()
{
    const QDateTime blocked(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::UTC);
    // 535 holds the reason code rendered by Common::getTextReasonStop, and 534 holds the block
    // time as seconds since the epoch in one word. 572 starts nonzero, and the block resets it to
    // 0.
    m_store->report(535, 3);
    m_store->reportWord(534, quint32(blocked.toSecsSinceEpoch()));
    m_store->report(572, 2);
    MainWindow window;
    window.show();
    // Drops the writes made while the window started, so the comparison below sees only the
    // block's writes.
    takeWrites();

    window.slotCcsBlock(true);
    BlockForm *form = window.blockForm();
    QVERIFY(form);
    QCOMPARE(window.headerWidget()->state(), HeaderWidget::Blocked);
    QCOMPARE(window.headerWidget()->title(), QStringLiteral("БЛОКИРОВКА"));
    // Whoever was logged in is logged out.
    QCOMPARE(takeWrites(), (Writes { { 572, 0.0f } }));
    auto *label = form->findChild<QLabel *>(QStringLiteral("blockInfoLabel_"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("%1\n05.03.2024 07:08:09").arg(Common::getTextReasonStop(3)));
    // Changing 535 while blocked rewrites the label's first line without another slotCcsBlock
    // call.
    m_store->report(535, 7);
    QCOMPARE(label->text().section('\n', 0, 0), Common::getTextReasonStop(7));

    // A second request keeps the screen that is there.
    window.slotCcsBlock(true);
    QCOMPARE(window.blockForm(), form);
}

void TstDialogs::blockLiftedWithAccessOnly_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("granted") << true;
    QTest::newRow("refused") << false;
}

void TstDialogs::blockLiftedWithAccessOnly()
{
    QFETCH(bool, granted);

    GuiContext::stateScreens = [] { return QList<BaseForm *> { new StateForm }; };
    QString asked;
    // Access is granted only for id 774 in mode 1, and only in the granted row. The prompt is kept
    // so the test can check what was asked.
    GuiContext::isAccess = [granted, &asked](QWidget *, quint16 id, int mode, const QString &prompt) {
        asked = prompt;
        return id == 774 && mode == 1 && granted;
    };
    MainWindow window;
    window.show();
    window.slotCcsBlock(true);
    BlockForm *form = window.blockForm();
    // Discards the writes made by the block itself, so only the unlock write is compared.
    takeWrites();

    form->resetBlockChecking();
    QCOMPARE(asked, QStringLiteral("Введите пароль для снятия блокировки"));
    // When granted, the lift is written as 1 to 774. When refused, nothing is written and the
    // window stays blocked.
    QCOMPARE(takeWrites(), (granted ? Writes { { 774, 1.0f } } : Writes {}));
    QCOMPARE(window.isBlocked(), !granted);
    QCOMPARE(window.headerWidget()->state(), granted ? HeaderWidget::Normal : HeaderWidget::Blocked);
    // Lifted, the state screens replace the block screen and it is forgotten.
    QCOMPARE(window.blockForm() == nullptr, granted);
    QCOMPARE(window.stackedForm()->currentForm()->inherits("StateForm"), granted);
}

void TstDialogs::errorDialogOncePerCodeUntilClosed()
{
    MainWindow window;
    window.show();
    window.slotShowErrorDialog(5);
    // Two requests for code 5 open one dialog, so a repeated error does not stack dialogs.
    window.slotShowErrorDialog(5);
    QList<MessageDialog *> dialogs = window.findChildren<MessageDialog *>();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first()->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text(),
             Common::getTextErrorSlave(5));

    // Another code while it is open gets a dialog of its own.
    window.slotShowErrorDialog(6);
    QCOMPARE(window.findChildren<MessageDialog *>().size(), 2);
    for (MessageDialog *dialog : window.findChildren<MessageDialog *>())
        dialog->accept();
    // Polled because accepted dialogs leave the window's children only once they are deleted.
    QTRY_VERIFY(window.findChildren<MessageDialog *>().isEmpty());

    // Once a code's dialog is gone, the same code opens a fresh one.
    window.slotShowErrorDialog(6);
    QCOMPARE(window.findChildren<MessageDialog *>().size(), 1);
}

// The splash shows the values received of all awaited, in the source texts
// until the controller's language is installed.
void TstDialogs::splashCountsUpAndFollowsTheLanguage()
{
    SplashScreen splash;
    splash.slotSyncBegin(2927);
    // The count is how many values are still awaited. 2927 - 1407 = 1520 have been received, and
    // 1520 of 2927 is shown as 51%.
    splash.slotSyncCount(1407);
    QTRY_COMPARE(splash.value(), 1520);
    QCOMPARE(splash.findChild<QProgressBar *>(QStringLiteral("progressBar_"))->text(),
             QStringLiteral("1520 / 2927"));
    QVERIFY(splash.text().startsWith(QStringLiteral("Загрузка...\nвыполнено 51%\nпрошло ")));
    // A remaining count of 0 means all 2927 have arrived.
    splash.slotSyncCount(0);
    QTRY_COMPARE(splash.value(), 2927);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/lang/lang/en.qm")));
    // Installing the translator makes the splash redo its text. The check is polled because the
    // change can arrive through the event loop.
    QCoreApplication::installTranslator(&english);
    QTRY_VERIFY(splash.text().startsWith(QStringLiteral("Loading...\ncompleted 100%\npassed ")));
    // Removed before the local translator goes out of scope.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
