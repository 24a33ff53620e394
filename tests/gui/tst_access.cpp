/*
 * Drives the panel's access control through a real MainApplication. It covers when the password
 * dialog is asked, the level it writes to 572, the three-try lock-out, the idle timer, the reset
 * code, the wait dialog, the log-deletion question before a date edit and the passwords form.
 * initTestCase records every log line and loops each parameter write back as an update, so a write
 * becomes the value read next. Tests share one application and restore the passwords they change.
 * QtTest runs slots in declaration order, so noPasswordInTheLog sees the log lines of all earlier
 * tests.
 */
#include "accessdialog.h"
#include "basestatustextwidget.h"
#include "common.h"
#include "datetimeeditwidget.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "optionsmenu.h"
#include "parameters.h"
#include "passwordsform.h"
#include "platformconfig.h"
#include "progressbardialog.h"

#include <functional>
#include <QLabel>
#include <QtTest>

namespace {

// Every log line of the run, to prove that no password reaches the log.
QStringList logLines;
// Handler that was installed before recordMessage; each message is forwarded to it so output is
// unchanged.
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logLines.append(message);
    previousHandler(type, context, message);
}

// Passwords for levels 1 to 4, reported into 573 to 576 by initTestCase and restored there by
// tests that change them.
constexpr float password1 = 4817;
constexpr float password2 = 5293;
constexpr float password3 = 6071;
constexpr float password4 = 7358;

// Seconds since the epoch, in the word form the lock-out time stamp 723 is reported in.
quint32 now()
{
    return quint32(QDateTime::currentSecsSinceEpoch());
}

// Modal dialogs run their own loops inside the call under test, so callbacks find them among the
// visible top-level widgets.
template<class T> T *visibleTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QString messageText(QDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"))->text();
}

} // namespace

// Runs inside a real MainApplication; a loop-back stands in for the
// controller and reports every write back as the new value.
class TstAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void whenTheDialogIsAsked_data();
    void whenTheDialogIsAsked();
    void stoppedMotorRule_data();
    void stoppedMotorRule();
    void levelFourIsComparedFirst();
    void lowLevelPasswordSetsItsLevelOnly();
    void newPasswordLiftsTheBlock();
    void threeWrongPasswordsLockTheEntry();
    void lockWindow_data();
    void lockWindow();
    void lockEndsWhileTheDialogIsOpen();
    void levelDropsAfterFiveIdleMinutes();
    void resetCodeFollowsDateAndSerial();
    void resetModeRestoresFactoryPasswords();
    void secretsFromTheSettingsFile();
    void waitDialogForStepwiseCommands();
    void dateTimeEditOffersLogDeletion_data();
    void dateTimeEditOffersLogDeletion();
    void passwordsForm();
    void noPasswordInTheLog();
    void cleanupTestCase();

private:
    // The loop-back connection in initTestCase makes params() the store every test reads its
    // results from.
    static MainApplication *app() { return MainApplication::getInstance(); }
    static Parameters *params() { return app()->parameters(); }
    // Encodes the float as its word before passing it to the update slot; reportWord passes a raw
    // word for time stamps.
    static void report(quint16 id, float value)
    {
        params()->slotParamUpdated(id, unTypeData::fromFloat(value).toU32(), 2);
    }
    static void reportWord(quint16 id, quint32 word) { params()->slotParamUpdated(id, word, 2); }
    // A parameter needing the given level, of those changed only while the
    // motor is stopped or of the others.
    static quint16 parameterOfLevel(int level, bool stoppedOnly = false);
    static void type(AccessDialog *dialog, const QString &text);
    // Calls isAccess with act run on the access dialog, if one is shown;
    // dialogShown tells whether it was.
    static bool access(int id, int mode, const std::function<void(AccessDialog *)> &act, bool *dialogShown);
    static QList<QPair<quint16, float>> writesOf(const QSignalSpy &spy);
};

void TstAccess::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordMessage);
    qputenv("ZCU_SYSTEM_COMMANDS", "log");
    app()->init();
    QVERIFY(params());
    connect(params(), &Parameters::signalParamWrite, params(),
            [](quint16 id, quint32 word, int) { params()->slotParamUpdated(id, word, 2); });
    report(573, password1);
    report(574, password2);
    report(575, password3);
    report(576, password4);
    report(722, 0);
    report(13, 0);

    // The main window starts at level 0.
    report(572, 2);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    emit params()->signalSyncEnd();
    QVERIFY(MainWindow::instance());
    QVERIFY(writesOf(writes).contains(qMakePair(quint16(572), 0.0f)));
    QCOMPARE(params()->get(572), 0.0f);
}

quint16 TstAccess::parameterOfLevel(int level, bool stoppedOnly)
{
    // First match in the order of params()->ids(); 0 when no parameter fits, which callers catch
    // with QVERIFY(id).
    for (quint16 id : params()->ids()) {
        const ParameterDef *def = params()->getParameter(id);
        // operation 3 is what separates the stopped-only parameters from the others.
        if (def->access == level && (def->operation == 3) == stoppedOnly)
            return id;
    }
    return 0;
}

void TstAccess::type(AccessDialog *dialog, const QString &text)
{
    QTest::keyClicks(dialog->passEdit(), text);
    QTest::keyClick(dialog, Qt::Key_Return);
}

bool TstAccess::access(int id, int mode, const std::function<void(AccessDialog *)> &act, bool *dialogShown)
{
    *dialogShown = false;
    // The context ends the check with this call when no dialog came up.
    QObject context;
    // If isAccess opens a dialog, the dialog's loop fires this timer while the call is still
    // waiting; otherwise processEvents fires it and finds no AccessDialog.
    QTimer::singleShot(0, &context, [&] {
        if (AccessDialog *dialog = visibleTopLevel<AccessDialog>()) {
            *dialogShown = true;
            act(dialog);
        }
    });
    // isAccess blocks here until the callback answers the dialog.
    const bool granted = app()->isAccess(nullptr, id, mode, QString());
    QCoreApplication::processEvents();
    return granted;
}

QList<QPair<quint16, float>> TstAccess::writesOf(const QSignalSpy &spy)
{
    QList<QPair<quint16, float>> writes;
    // Each spy entry holds the id and the raw word; the word is decoded to a float so expectations
    // can be written as values.
    for (const QList<QVariant> &write : spy)
        writes.append({ write.at(0).value<quint16>(), unTypeData::fromWord(write.at(1).toUInt()).toFloat() });
    return writes;
}

void TstAccess::whenTheDialogIsAsked_data()
{
    QTest::addColumn<float>("protection");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("required");
    QTest::addColumn<bool>("asks");

    // Rows show the rules: protection off frees levels up to 2 in modes 0 and 1, protection on
    // needs the reached level in mode 0, mode 1 asks at any level while protection is on, and mode
    // 2 always asks.
    QTest::newRow("protection off, level 2 free at level 0") << 0.0f << 0.0f << 0 << 2 << false;
    QTest::newRow("protection off, level 3 still asks") << 0.0f << 0.0f << 0 << 3 << true;
    QTest::newRow("protection on, level reached") << 1.0f << 2.0f << 0 << 2 << false;
    QTest::newRow("protection on, level too low") << 1.0f << 1.0f << 0 << 2 << true;
    QTest::newRow("mode 1 asks at a sufficient level") << 1.0f << 4.0f << 1 << 2 << true;
    QTest::newRow("mode 1 free with protection off") << 0.0f << 4.0f << 1 << 2 << false;
    QTest::newRow("mode 1 level 3 with protection off") << 0.0f << 4.0f << 1 << 3 << true;
    QTest::newRow("mode 2 asks with protection off") << 0.0f << 0.0f << 2 << 1 << true;
    QTest::newRow("mode 2 asks at level 4") << 1.0f << 4.0f << 2 << 1 << true;
}

void TstAccess::whenTheDialogIsAsked()
{
    QFETCH(float, protection);
    QFETCH(float, level);
    QFETCH(int, mode);
    QFETCH(int, required);
    QFETCH(bool, asks);

    // Protection 571 and level 572 are set per row, since earlier rows and tests leave them
    // changed.
    report(571, protection);
    report(572, level);
    const quint16 id = parameterOfLevel(required);
    QVERIFY(id);
    bool shown = false;
    // A shown dialog is closed unanswered: the action is refused.
    const bool granted = access(
        id, mode, [](AccessDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, &shown);
    QCOMPARE(shown, asks);
    QCOMPARE(granted, !asks);
}

void TstAccess::stoppedMotorRule_data()
{
    QTest::addColumn<float>("state");
    QTest::addColumn<float>("company");
    QTest::addColumn<bool>("refused");

    QTest::newRow("running") << 3.0f << 0.0f << true;
    QTest::newRow("running, company 4") << 3.0f << 4.0f << false;
    QTest::newRow("stopped") << 0.0f << 0.0f << false;
}

void TstAccess::stoppedMotorRule()
{
    QFETCH(float, state);
    QFETCH(float, company);
    QFETCH(bool, refused);

    // Level 4 with protection on rules out the level, so only the motor state 13 and the company
    // 1330 decide.
    report(571, 1);
    report(572, 4);
    report(13, state);
    report(1330, company);
    const quint16 id = parameterOfLevel(2, true);
    QVERIFY(id);
    bool shown = false;
    const bool granted = access(
        id, 0, [](AccessDialog *dialog) { dialog->reject(); }, &shown);
    // The refusal comes without the password dialog: a non-modal message is shown and isAccess
    // returns false.
    QVERIFY(!shown);
    QCOMPARE(granted, !refused);
    MessageDialog *message = visibleTopLevel<MessageDialog>();
    QCOMPARE(message != nullptr, refused);
    if (message) {
        QCOMPARE(messageText(message), QStringLiteral("Для изменения остановите двигатель!"));
        QVERIFY(!message->isModal());
        message->accept();
    }
    // Motor state and company are put back so later tests start with a stopped motor and company
    // 0.
    report(13, 0);
    report(1330, 0);
}

void TstAccess::levelFourIsComparedFirst()
{
    report(571, 1);
    report(572, 0);
    // The level-3 password is set equal to level 4's, so the typed text matches both; getting
    // level 4 shows that level 4 is compared first.
    report(575, password4);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    bool shown = false;
    const bool granted = access(
        parameterOfLevel(1), 2, [](AccessDialog *dialog) { type(dialog, "7358"); }, &shown);
    QVERIFY(shown);
    QVERIFY(granted);
    // Exact order: the attempt counter 722 is written to 0 before the level is raised.
    QCOMPARE(writesOf(writes), (QList<QPair<quint16, float>> { { 722, 0.0f }, { 572, 4.0f } }));
    report(575, password3);
}

void TstAccess::lowLevelPasswordSetsItsLevelOnly()
{
    report(571, 1);
    report(572, 0);
    bool shown = false;
    QString refusal;
    bool editCleared = false;
    float levelBetween = -1;
    const bool granted = access(
        parameterOfLevel(3), 0,
        [&](AccessDialog *dialog) {
            // A correct level-1 password for a level-3 action raises the level to 1, refuses with
            // a message, clears the edit and keeps the dialog open for another try.
            type(dialog, "4817");
            refusal = messageText(dialog);
            editCleared = dialog->passEdit()->text().isEmpty();
            levelBetween = params()->get(572);
            type(dialog, "6071");
        },
        &shown);
    QVERIFY(granted);
    QCOMPARE(refusal, QStringLiteral("Недостаточный уровень доступа!"));
    QVERIFY(editCleared);
    QCOMPARE(levelBetween, 1.0f);
    QCOMPARE(params()->get(572), 3.0f);
}

void TstAccess::newPasswordLiftsTheBlock()
{
    report(571, 1);
    MainWindow::instance()->slotCcsBlock(true);
    QVERIFY(MainWindow::instance()->isBlocked());
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    QList<quint16> blockResets;
    // Each password parameter is changed in turn, starting from level 0; only changes of 573 and
    // 574 write 1 to 774, and a change of 575 leaves it.
    for (const quint16 id : { 573, 574, 575 }) {
        report(572, 0);
        writes.clear();
        bool shown = false;
        QVERIFY(access(
            id, 0, [](AccessDialog *dialog) { type(dialog, "7358"); }, &shown));
        QVERIFY(shown);
        if (writesOf(writes).contains(qMakePair(quint16(774), 1.0f)))
            blockResets.append(id);
    }
    QCOMPARE(blockResets, (QList<quint16> { 573, 574 }));
    MainWindow::instance()->slotCcsBlock(false);
}

void TstAccess::threeWrongPasswordsLockTheEntry()
{
    report(571, 1);
    report(572, 0);
    report(722, 0);
    // The value of the level-1 password typed without its leading zeros.
    report(573, 12);
    QStringList messages;
    bool editHidden = false;
    bool shown = false;
    const bool granted = access(
        parameterOfLevel(1), 0,
        [&](AccessDialog *dialog) {
            // Typing "12" is refused although 573 holds 12, while "0012" is accepted below: the
            // entry takes the four-digit form of the value.
            for (const char *wrong : { "12", "1111", "0000" }) {
                type(dialog, wrong);
                messages.append(messageText(dialog));
            }
            editHidden = dialog->passEdit()->isHidden() && !dialog->passEdit()->isEnabled();
            dialog->reject();
        },
        &shown);
    QVERIFY(!granted);
    QCOMPARE(messages.at(0), QStringLiteral("Неверный пароль!\nПовторите попытку"));
    QCOMPARE(messages.at(1), QStringLiteral("Неверный пароль!\nПовторите попытку"));
    QVERIFY2(messages.at(2).startsWith(QStringLiteral("Неверный пароль!\nПовторите попытку через 0")),
             qPrintable(messages.at(2)));
    // The third failure starts a countdown from 05:00; 04:59 allows for a second passing during
    // the check.
    QVERIFY(messages.at(2).endsWith("05:00") || messages.at(2).endsWith("04:59"));
    QVERIFY(editHidden);
    // 722 counts the failures and 723 holds the time of the third one.
    QCOMPARE(params()->get(722), 3.0f);
    QVERIFY(now() - params()->getU32(723) <= 1);

    // A new dialog within the five minutes shows the rest of the lock-out.
    reportWord(723, now() - 100);
    QString countdown;
    access(
        parameterOfLevel(1), 0,
        [&](AccessDialog *dialog) {
            editHidden = dialog->passEdit()->isHidden();
            countdown = messageText(dialog);
            dialog->reject();
        },
        &shown);
    QVERIFY(editHidden);
    QVERIFY2(countdown.endsWith("03:20") || countdown.endsWith("03:19"), qPrintable(countdown));

    // After them the entry is open again and the count starts from 0.
    reportWord(723, now() - 301);
    access(
        parameterOfLevel(1), 0,
        [&](AccessDialog *dialog) {
            editHidden = dialog->passEdit()->isHidden();
            countdown = messageText(dialog);
            type(dialog, "0012");
        },
        &shown);
    QVERIFY(!editHidden);
    QCOMPARE(countdown, QStringLiteral("Введите пароль"));
    QCOMPARE(params()->get(722), 0.0f);
    QCOMPARE(params()->get(572), 1.0f);
    report(573, password1);
}

void TstAccess::lockWindow_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("locked");

    // The lock lasts 300 seconds from the stamp in 723: -297 is still locked and -301 is not. A
    // stamp in the future also counts as unlocked, and every unlocked case writes 0 to 722.
    QTest::newRow("just started") << 0 << true;
    QTest::newRow("half way") << -150 << true;
    QTest::newRow("nearly over") << -297 << true;
    QTest::newRow("over") << -301 << false;
    QTest::newRow("long over") << -100000 << false;
    QTest::newRow("in the future") << 10 << false;
}

void TstAccess::lockWindow()
{
    QFETCH(int, offset);
    QFETCH(bool, locked);

    report(722, 3);
    reportWord(723, now() + quint32(offset));
    // Constructing the dialog is enough to evaluate the lock against the stamp.
    AccessDialog dialog(1, QString());
    QCOMPARE(dialog.passEdit()->isHidden(), locked);
    QCOMPARE(messageText(&dialog).startsWith(QStringLiteral("Неверный пароль!")), locked);
    QCOMPARE(params()->get(722), locked ? 3.0f : 0.0f);
}

void TstAccess::lockEndsWhileTheDialogIsOpen()
{
    report(722, 3);
    // One second of lock is left; QTRY polls up to three seconds for the dialog to open the edit
    // itself.
    reportWord(723, now() - 299);
    AccessDialog dialog(1, QString());
    QVERIFY(dialog.passEdit()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.passEdit()->isHidden(), 3000);
    QCOMPARE(messageText(&dialog), QStringLiteral("Введите пароль"));
    QCOMPARE(params()->get(722), 0.0f);
}

void TstAccess::levelDropsAfterFiveIdleMinutes()
{
    QTimer *timer = app()->accessTimer();
    // 300000 ms is the five idle minutes; key and mouse input on any widget restart the
    // single-shot timer.
    QCOMPARE(timer->interval(), 300000);
    QVERIFY(timer->isSingleShot());
    timer->stop();
    QWidget widget;
    QTest::keyClick(&widget, Qt::Key_5);
    QVERIFY(timer->isActive());
    timer->stop();
    QTest::mouseClick(&widget, Qt::LeftButton);
    QVERIFY(timer->isActive());

    report(572, 3);
    // A 20 ms interval lets the drop to level 0 happen within QTRY's default timeout.
    timer->setInterval(20);
    QTest::keyClick(&widget, Qt::Key_5);
    QTRY_COMPARE(params()->get(572), 0.0f);

    // Already at level 0 nothing is written.
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    app()->resetAccess();
    // resetAccess writes the level only when it is not 0 already.
    QCOMPARE(writes.count(), 0);
    // Interval and state are restored so the timer does not fire during later tests.
    timer->setInterval(300000);
    timer->stop();
}

void TstAccess::resetCodeFollowsDateAndSerial()
{
    const quint16 constant = PlatformConfig::instance().accessSecrets().resetCodeConstant;
    report(540, 123456);
    report(564, 3);
    report(565, 14);
    AccessDialog dialog(0, QString(), nullptr, true);
    const float code = dialog.calcCodeResetPass();
    // The code is (serial 540 + constant + product of 564 and 565) % 10000. Were the constant
    // 1000, the first case gives (123456 + 1000 + 42) % 10000 = 4498.
    QCOMPARE(code, float((123456 + constant + 3 * 14) % 10000));
    report(565, 15);
    QCOMPARE(dialog.calcCodeResetPass(), float((123456 + constant + 3 * 15) % 10000));
    report(540, 123457);
    QCOMPARE(dialog.calcCodeResetPass(), float((123457 + constant + 3 * 15) % 10000));
    // Only the low bytes of month and day count.
    report(564, 256 + 3);
    QCOMPARE(dialog.calcCodeResetPass(), float((123457 + constant + 3 * 15) % 10000));
}

void TstAccess::resetModeRestoresFactoryPasswords()
{
    report(572, 0);
    report(722, 0);
    report(540, 900001);
    report(564, 12);
    report(565, 31);
    const PlatformConfig::AccessSecrets secrets = PlatformConfig::instance().accessSecrets();
    auto *dialog = new AccessDialog(0, QString(), nullptr, true);
    // Four digits with leading zeros; the wrong code is the code plus one, wrapping 9999 to 0000.
    const QString code = QStringLiteral("%1").arg(int(dialog->calcCodeResetPass()), 4, 10, QLatin1Char('0'));
    const QString wrong = QStringLiteral("%1").arg((code.toInt() + 1) % 10000, 4, 10, QLatin1Char('0'));

    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    QTimer::singleShot(0, [&] {
        type(dialog, wrong);
        type(dialog, code);
    });
    // showLoop returns 1 only after the correct code; the wrong one before it leaves the dialog
    // open.
    QCOMPARE(dialog->showLoop(), 1);
    // Write order: 722 set to 1, the level-1 password cleared to 0, the factory passwords for
    // levels 2 and 3, 722 back to 0, then level 3.
    QCOMPARE(writesOf(writes),
             (QList<QPair<quint16, float>> { { 722, 1.0f },
                                             { 573, 0.0f },
                                             { 574, float(secrets.factoryPassword2) },
                                             { 575, float(secrets.factoryPassword3) },
                                             { 722, 0.0f },
                                             { 572, 3.0f } }));
    // The reset wrote factory values, so the test passwords are restored for later tests.
    report(573, password1);
    report(574, password2);
    report(575, password3);
}

void TstAccess::secretsFromTheSettingsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zcu_gui.ini");
    // Read before the file exists, this gives the built-in values.
    const PlatformConfig::AccessSecrets builtIn = PlatformConfig::readAccessSecrets(path);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "0042" reads as 42, while "12345" is refused with the warning and the built-in value
        // stays.
        file.write("[access]\nfactoryPassword2=0042\nfactoryPassword3=12345\n");
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^zcu_gui.ini: \\[access\\] factoryPassword3 is not a number"));
    const PlatformConfig::AccessSecrets read = PlatformConfig::readAccessSecrets(path);
    QCOMPARE(read.factoryPassword2, quint16(42));
    QCOMPARE(read.factoryPassword3, builtIn.factoryPassword3);
    QCOMPARE(read.resetCodeConstant, builtIn.resetCodeConstant);
    // Each built-in secret has at least four digits.
    QVERIFY(builtIn.factoryPassword2 >= 1000 && builtIn.factoryPassword3 >= 1000
            && builtIn.resetCodeConstant >= 1000);
}

void TstAccess::waitDialogForStepwiseCommands()
{
    // Asking twice with the same id keeps one dialog rather than opening a second.
    app()->slotShowWaitDialog(761, true);
    QPointer<ProgressBarDialog> first = app()->waitDialog();
    QVERIFY(first);
    app()->slotShowWaitDialog(761, true);
    QCOMPARE(app()->waitDialog(), first.data());
    QTRY_VERIFY(first->isVisible());

    // A stepwise command keeps its dialog up to twenty seconds ...
    app()->slotShowWaitDialog(761, false);
    // Hiding a stepwise command's dialog clears waitDialog at once, but the dialog survives
    // deferred deletes.
    QVERIFY(!app()->waitDialog());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);

    // ... while a new request opens a dialog of its own, closed at once.
    app()->slotShowWaitDialog(1729, true);
    QPointer<ProgressBarDialog> second = app()->waitDialog();
    QVERIFY(second && second != first);
    // For the other id, hiding deletes the dialog with the next deferred deletes, and the stepwise
    // one is still alive.
    app()->slotShowWaitDialog(1729, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    QVERIFY(first);
    // Deleted here so visibleTopLevel cannot find it in later tests.
    delete first;

    // Hiding without a dialog does nothing.
    app()->slotShowWaitDialog(761, false);
    QVERIFY(!app()->waitDialog());
}

void TstAccess::dateTimeEditOffersLogDeletion_data()
{
    QTest::addColumn<bool>("deleteLogs");
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("company");
    QTest::addColumn<bool>("opens");

    // The question is asked in every row; editing opens at level 3, with company 4, or after the
    // logs are deleted.
    QTest::newRow("logs kept at level 2") << false << 2.0f << 0.0f << false;
    QTest::newRow("logs kept at service level") << false << 3.0f << 0.0f << true;
    QTest::newRow("logs kept, company 4") << false << 0.0f << 4.0f << true;
    QTest::newRow("logs deleted") << true << 0.0f << 0.0f << true;
}

void TstAccess::dateTimeEditOffersLogDeletion()
{
    QFETCH(bool, deleteLogs);
    QFETCH(float, level);
    QFETCH(float, company);
    QFETCH(bool, opens);

    report(571, 0);
    report(572, level);
    report(1330, company);
    report(595, 0);
    DateTimeEditWidget row(562, 0);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    QString question;
    bool progressShown = false;
    // Answers the question, then plays the controller deleting its logs.
    QTimer operatorAndController;
    connect(&operatorAndController, &QTimer::timeout, [&] {
        if (MessageDialog *dialog = visibleTopLevel<MessageDialog>()) {
            question = messageText(dialog);
            deleteLogs ? dialog->accept() : dialog->reject();
        } else if (ProgressBarDialog *progress = visibleTopLevel<ProgressBarDialog>();
                   progress && params()->get(595) == 1.0f) {
            progressShown = progress->text().startsWith(QStringLiteral("Удаление архивов:"));
            report(595, 0);
        }
    });
    operatorAndController.start(10);
    row.slotEditingBegin();
    operatorAndController.stop();

    QCOMPARE(question,
             QStringLiteral(
                 "Перед изменением даты и времени\nРекомендуем удалить архивы\nУдалить архивы сейчас?"));
    QCOMPARE(row.isEditing(), opens);
    QCOMPARE(progressShown, deleteLogs);
    // Deletion is requested by writing 1 to 595, and only when the operator accepts.
    QCOMPARE(writesOf(writes).contains(qMakePair(quint16(595), 1.0f)), deleteLogs);
    if (opens)
        row.slotEditingBreak();
    report(1330, 0);
}

void TstAccess::passwordsForm()
{
    const QList<MenuEntry> options = OptionsMenu::menuEntries();
    QVERIFY(std::any_of(options.begin(), options.end(),
                        [](const MenuEntry &entry) { return entry.text == QStringLiteral("Пароли"); }));

    report(572, 2);
    PasswordsForm form;
    static_cast<BaseForm &>(form).createForm(0);
    QCOMPARE(form.title(), QStringLiteral("ПАРОЛИ"));
    // Five rows; row 1 shows the level 572 as text, and value 2 of its list is the name checked
    // next.
    QCOMPARE(form.rowCount(), 5);
    auto *level = qobject_cast<BaseStatusTextWidget *>(form.rowWidget(1));
    QVERIFY(level);
    QCOMPARE(level->paramId(), quint16(572));
    QCOMPARE(Common::valueList(572).value(2), QStringLiteral("Технолог"));

    // The function key asks for the reset code.
    report(722, 0);
    QSignalSpy writes(params(), &Parameters::signalParamWrite);
    QTimer::singleShot(0, [] {
        AccessDialog *dialog = visibleTopLevel<AccessDialog>();
        type(dialog, QStringLiteral("%1").arg(int(dialog->calcCodeResetPass()), 4, 10, QLatin1Char('0')));
    });
    // The key press blocks in the reset-code dialog until the single shot types the code; the
    // reset leaves level 3 and factory password 2.
    emit form.signalKeyFuncPress();
    QCOMPARE(params()->get(572), 3.0f);
    QCOMPARE(params()->get(574), float(PlatformConfig::instance().accessSecrets().factoryPassword2));

    QTimer::singleShot(0, [] { visibleTopLevel<AccessDialog>()->reject(); });
    // A rejected reset dialog makes slotResetPassword return false.
    QVERIFY(!form.slotResetPassword());
    report(573, password1);
    report(574, password2);
    report(575, password3);
}

void TstAccess::noPasswordInTheLog()
{
    const PlatformConfig::AccessSecrets secrets = PlatformConfig::instance().accessSecrets();
    // Every password typed in these tests, "0012" included, plus the built-in secrets. A
    // word-boundary match keeps a secret inside a longer number from counting.
    QStringList secretTexts { "4817", "5293", "6071", "7358", "0012" };
    for (quint16 secret : { secrets.factoryPassword2, secrets.factoryPassword3, secrets.resetCodeConstant })
        secretTexts.append(QString::number(secret));
    // Proves the handler captured lines from the dialogs, so an empty check cannot pass by
    // accident.
    QVERIFY(logLines.contains(QStringLiteral("\"create: AccessDialog\"")));
    for (const QString &line : qAsConst(logLines)) {
        for (const QString &secret : qAsConst(secretTexts))
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(secret))),
                     qPrintable(line));
    }
}

void TstAccess::cleanupTestCase()
{
    app()->quitApplication();
}

int main(int argc, char *argv[])
{
    // The application must be a MainApplication, so main builds it itself rather than using
    // QTEST_MAIN.
    MainApplication app(argc, argv);
    TstAccess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_access.moc"
