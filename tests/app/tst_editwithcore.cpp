#include "accessdialog.h"
#include "baseeditwidget.h"
#include "baseform.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "screenshot.h"
#include "stackedform.h"

#include <QtTest>

namespace {

// Every log line of the run, to check that no password shows.
QStringList loggedLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedLines.append(message);
}

// A settings screen with the frequency set-point.
class SetPointForm : public BaseForm
{
public:
    void createForm() override { m_row = addEdit(10002); }
    void returnBackForm() override { }
    BaseEditWidget *row() const { return m_row; }

private:
    BaseEditWidget *m_row = nullptr;
};

template<class T> T *visibleTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

// The panel in this process against the simulated controller: an operator
// changes a set-point through the password dialog with the keypad's keys,
// and the controller gets exactly that one write.
class TstEditWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstEditWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void setPointThroughThePasswordDialog();
    void lockOutCountdown();
    void blockAndRestartScreens();
    void noPasswordInTheLog();

private:
    static MainApplication *app() { return MainApplication::getInstance(); }
    static MainWindow *window() { return app()->mainWindow(); }
    static void press(int key, const QString &text = QString()) { app()->getEvent(key, text); }
    static void type(const QString &text)
    {
        for (const QChar c : text)
            press(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), QString(c));
    }
    bool simulatorSet(const QString &line) { return m_core->ok(line); }

    CoreSimProcess *m_core;
};

void TstEditWithCore::initTestCase()
{
    // From here on every log line is kept (the test's own log included).
    qInstallMessageHandler(captureMessage);
    QVERIFY(m_core->start());
    app()->init();
    QTRY_VERIFY_WITH_TIMEOUT(window() && window()->isVisible(), 60000);
    // Password protection on, no access level.
    QVERIFY(simulatorSet("set 571 1"));
    QVERIFY(simulatorSet("set 572 0"));
    QTRY_COMPARE(app()->parameters()->get(571), 1.0f);
}

void TstEditWithCore::setPointThroughThePasswordDialog()
{
    auto *form = new SetPointForm;
    window()->addForm(form, -1);
    QTRY_VERIFY(form->row() && form->row()->hasFocus());
    QSignalSpy writes(app()->parameters(), &Parameters::signalParamWrite);

    // Enter asks for the password; the operator types it on the keypad.
    bool dialogSeen = false;
    QTimer::singleShot(0, this, [&] {
        AccessDialog *dialog = visibleTopLevel<AccessDialog>();
        if (!dialog)
            return;
        dialogSeen = true;
        saveScreenshot(dialog, QStringLiteral("password_dialog"));
        QTest::keyClicks(dialog->passEdit(), QStringLiteral("1111"));
        QTest::keyClick(dialog->passEdit(), Qt::Key_F4);
    });
    press(Qt::Key_F4);
    QVERIFY(dialogSeen);
    QTRY_VERIFY(form->row()->isEditing());
    // The offscreen platform does not hand the activation back to the
    // window when the dialog closes, as a window system does.
    QApplication::setActiveWindow(window());
    QTRY_COMPARE(QApplication::focusWidget(), form->row()->lineEdit());

    type(QStringLiteral("45.5"));
    QVERIFY(!saveScreenshot(window(), QStringLiteral("edit_in_progress")).isEmpty());
    press(Qt::Key_F4);
    QVERIFY(!form->row()->isEditing());

    int setPointWrites = 0;
    for (const QList<QVariant> &write : qAsConst(writes))
        if (write.at(0).value<quint16>() == 10002) {
            ++setPointWrites;
            QCOMPARE(unTypeData::fromWord(write.at(1).toUInt()).toFloat(), 45.5f);
        }
    QCOMPARE(setPointWrites, 1);
    QTRY_VERIFY(m_core->command("lastwrite").last().startsWith(QStringLiteral("OK 10002 ")));
    // The row shows the value the controller reported back.
    QTRY_COMPARE_WITH_TIMEOUT(form->row()->lineEdit()->text(), QStringLiteral("45.50"), 5000);
}

void TstEditWithCore::lockOutCountdown()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(simulatorSet(QStringLiteral("set 722 3")));
    QVERIFY(simulatorSet(QStringLiteral("setu 723 %1").arg(now - 60)));
    QTRY_COMPARE(app()->parameters()->getU32(723), quint32(now - 60));

    bool countdownShown = false;
    QTimer::singleShot(0, this, [&] {
        AccessDialog *dialog = visibleTopLevel<AccessDialog>();
        if (!dialog)
            return;
        countdownShown = dialog->passEdit()->isHidden();
        saveScreenshot(dialog, QStringLiteral("lockout_countdown"));
        dialog->reject();
    });
    QVERIFY(!app()->isAccess(window(), 10002, 2, QString()));
    QVERIFY(countdownShown);
    QVERIFY(simulatorSet(QStringLiteral("set 722 0")));
}

void TstEditWithCore::blockAndRestartScreens()
{
    QVERIFY(simulatorSet("set 535 102"));
    QVERIFY(simulatorSet(QStringLiteral("setu 534 %1").arg(QDateTime::currentSecsSinceEpoch())));
    QTRY_COMPARE(app()->parameters()->get(535), 102.0f);
    window()->slotCcsBlock(true);
    QTRY_COMPARE(QByteArray(window()->stackedForm()->currentForm()->metaObject()->className()),
                 QByteArray("BlockForm"));
    QVERIFY(!saveScreenshot(window(), QStringLiteral("block_screen")).isEmpty());
    window()->slotCcsBlock(false);

    window()->slotCcsRestart(true);
    QTRY_COMPARE(QByteArray(window()->stackedForm()->currentForm()->metaObject()->className()),
                 QByteArray("RestartForm"));
    QTest::qWait(1100); // one refresh of its texts
    QVERIFY(!saveScreenshot(window(), QStringLiteral("restart_screen")).isEmpty());
    window()->slotCcsRestart(false);
}

void TstEditWithCore::noPasswordInTheLog()
{
    QVERIFY(!loggedLines.isEmpty());
    for (const QString &line : qAsConst(loggedLines))
        QVERIFY2(!line.contains(QLatin1String("1111")), qPrintable(line));
}

int main(int argc, char *argv[])
{
    return execWithCore<TstEditWithCore>(argc, argv);
}

#include "tst_editwithcore.moc"
