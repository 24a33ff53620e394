/*
 * Screenshot tests for the panel's interface: each test builds a real MainWindow under a chosen
 * Language, drives it with key events, checks headers, focus, colours and dialogs, and writes PNG
 * files via saveScreenshot. The one StoreFixture member feeds parameter values and limits. It
 * outlives every test function and row, so values reported by an earlier test are still there for
 * later ones. initTestCase must run first: it loads the style, hands the store's parameters to
 * GuiContext and installs the main-menu factory. A dialog is composited onto the window's image
 * afterwards, because offscreen it is a separate window.
 */
#include "baseeditwidget.h"
#include "baseform.h"
#include "basestatusform.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "language.h"
#include "lineedit.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

// Restart delays and periods as a protection's settings show them.
class TimeRowsForm : public BaseForm
{
public:
    TimeRowsForm() { setTitle(QStringLiteral("Перенапряжение")); }
    void createForm() override
    {
        // Rows are added in this order, so row 0 is parameter 49 and row 2, the one the time test
        // edits, is parameter 28.
        for (const quint16 id : { 49, 47, 28, 10103 })
            addEdit(id);
    }
    using BaseForm::createForm;
    // Left empty so the test form has nothing to go back to.
    void returnBackForm() override { }
};

// A key of the panel's keypad, delivered as the application delivers it.
void keypadPress(int key, const QString &text = QString())
{
    // The event goes to whichever widget has focus when it is sent, so callers first wait until
    // the intended row holds focus.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// Maps each digit to its key code, for example '3' gives Qt::Key_0 + 3, and sends the character as
// the event text; only digits are expected.
void keypadType(const QString &digits)
{
    for (const QChar c : digits)
        keypadPress(Qt::Key_0 + c.digitValue(), QString(c));
}

// Offscreen a dialog is a window of its own; the panel shows it over the
// main window.
QString saveScreenshotWithDialog(QWidget *window, QWidget *dialog, const QString &name)
{
    // Saves the window alone first, then reloads the PNG so the dialog can be painted over it.
    const QString path = saveScreenshot(window, name);
    QImage shot(path);
    QPainter painter(&shot);
    // The dialog is placed at its offset from the window, so with the dialog at (300,200) and the
    // window at (100,50) it lands at (200,150) in the image.
    painter.drawPixmap(dialog->geometry().topLeft() - window->geometry().topLeft(), dialog->grab());
    painter.end();
    // An empty path tells the caller that the composited image could not be written back.
    return shot.save(path) ? path : QString();
}

// Reads the colour the palette gives the widget's foreground role, which is how a styled label's
// text colour is compared before and after a state change.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(widget->foregroundRole());
}

} // namespace

// Renders the main window with the main menu and a submenu in the three
// languages, with the panel's style sheet and font, into PNG files for
// review (ZCU_SCREENSHOT_DIR, else "screenshots" in the build folder).
class TstScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menusInEveryLanguage_data();
    void menusInEveryLanguage();
    void timeEntryAndOutOfRange_data();
    void timeEntryAndOutOfRange();
    void lostLink_data();
    void lostLink();

private:
    StoreFixture m_store;
};

void TstScreenshots::initTestCase()
{
    // Fails the whole run at once if the panel style or font cannot be loaded, since every
    // screenshot depends on them.
    QVERIFY(ScreenTest::loadPanelStyle(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf")));

    // Screens read their values through GuiContext, so it must point at the fixture's parameters
    // before any window is built.
    GuiContext::setParameters(m_store.params.get());
    GuiContext::mainMenu = [] { return new MainMenu; };
    // A running station on a named well, at a known time.
    for (const auto &value :
         { qMakePair(515, 12.0f), qMakePair(516, 304.0f), qMakePair(517, 2051.0f), qMakePair(685, 1.0f),
           qMakePair(702, 1.0f), qMakePair(39, 1.0f), qMakePair(703, 0.0f) })
        m_store.report(quint16(value.first), value.second);
    // Reported as a whole word and not as a float like the values above.
    m_store.reportWord(562, 1796212800); // 2026-12-02 12:00:00
}

void TstScreenshots::menusInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("protectionsTitle");
    // Each row gives a language and the header titles expected for the main menu and for the
    // protections submenu.
    QTest::newRow("ru") << "ru" << QStringLiteral("МЕНЮ") << QStringLiteral("ЗАЩИТЫ");
    QTest::newRow("en") << "en"
                        << "MENU"
                        << "PROTECTIONS";
    QTest::newRow("es") << "es" << QStringLiteral("MENÚ") << "PROTECCIONES";
}

void TstScreenshots::menusInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, menuTitle);
    QFETCH(QString, protectionsTitle);

    // Held for the whole test body, so the window below is built and checked while it exists.
    const Language texts(language);
    MainWindow window;
    window.show();
    window.createMainMenu();
    // QTRY_ polls until the title matches or the timeout passes, so the check does not depend on
    // when the event loop finishes building the menu.
    QTRY_COMPARE(window.headerWidget()->title(), menuTitle);
    QTRY_VERIFY(window.stackedForm()->currentForm()->rowWidget(0)->hasFocus());
    QVERIFY(!saveScreenshot(&window, "mainmenu_" + language).isEmpty());

    // Down twice and Enter: the protections menu.
    BaseForm *menu = window.stackedForm()->currentForm();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    // Starting from row 0, two Down presses must land on row 2 before Return opens it.
    QTRY_VERIFY(menu->rowWidget(2)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.headerWidget()->title(), protectionsTitle);
    QTRY_VERIFY(window.stackedForm()->currentForm()->rowWidget(0)->hasFocus());
    QVERIFY(!saveScreenshot(&window, "protectionsmenu_" + language).isEmpty());
}

void TstScreenshots::timeEntryAndOutOfRange_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ru") << "ru";
    QTest::newRow("en") << "en";
}

void TstScreenshots::timeEntryAndOutOfRange()
{
    QFETCH(QString, language);
    // Maxima are reported before the values, so each row is built knowing its limit: 359999 for
    // parameters 49, 47 and 28, and 99999 for 10103.
    const Language texts(language);
    for (const quint16 id : { 49, 47, 28 })
        m_store.report(id, 359999.0f, ParamCmd::Max);
    m_store.report(10103, 99999.0f, ParamCmd::Max);
    m_store.report(49, 7200.0f);
    m_store.report(47, 300.0f);
    m_store.report(28, 600.0f);
    m_store.report(10103, 1500.0f);
    MainWindow window;
    window.show();
    auto *form = new TimeRowsForm;
    window.addForm(form, -1);
    QTRY_VERIFY(form->rowWidget(0)->hasFocus());
    // Two F8 presses move focus from row 0 to row 2, which the wait below confirms.
    for (int i = 0; i < 2; ++i)
        keypadPress(Qt::Key_F8);
    auto *row = qobject_cast<BaseEditWidget *>(form->rowWidget(2));
    QTRY_VERIFY(row->hasFocus());

    // After F4 the digits "130" must show as "1:30" in the row's line edit.
    keypadPress(Qt::Key_F4);
    keypadType(QStringLiteral("130"));
    QCOMPARE(row->lineEdit()->text(), QStringLiteral("1:30"));
    QVERIFY(!saveScreenshot(&window, "time_entry_" + language).isEmpty());

    // The digits typed here must exceed the maximum reported for parameter 28, so confirming with
    // F4 should bring up a message and leave the row in its warning state.
    keypadPress(Qt::Key_F4);
    keypadPress(Qt::Key_F4);
    keypadType(QStringLiteral("599960"));
    keypadPress(Qt::Key_F4);
    auto *message = window.findChild<MessageDialog *>();
    QVERIFY(message && message->isVisible());
    QVERIFY(row->isWarning());
    QVERIFY(!saveScreenshotWithDialog(&window, message, "out_of_range_" + language).isEmpty());
}

void TstScreenshots::lostLink_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lostTitle");
    QTest::newRow("ru") << "ru" << QStringLiteral("НЕТ СВЯЗИ С КОНТРОЛЛЕРОМ");
    QTest::newRow("en") << "en"
                        << "NO LINK TO THE CONTROLLER";
}

// The main state screen of a running station when the link goes: every
// value greys, the title says why, and Start is refused.
void TstScreenshots::lostLink()
{
    QFETCH(QString, language);
    QFETCH(QString, lostTitle);
    const Language texts(language);
    // Added to the values reported in initTestCase, so the state screen shows a running station.
    for (const auto &value : { qMakePair(13, 3.0f), qMakePair(666, 3.0f), qMakePair(10001, 50.0f) })
        m_store.report(quint16(value.first), value.second);
    // Installs the state-screen factory for this test only; it is reset at the end so later tests
    // do not pick it up.
    GuiContext::stateScreens = [] { return BaseStatusForm::createNextForm(); };
    MainWindow window;
    window.show();
    window.showMainParamsForm();
    auto *title = window.headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"));
    QTRY_VERIFY(window.stackedForm()->currentForm());
    auto *value = window.stackedForm()->currentForm()->findChild<QLabel *>(QStringLiteral("valueLabel_"));
    QVERIFY(value);
    // Recorded while connected, so the grey colour can be checked and the original colour checked
    // again once the link returns.
    const QColor live = textColour(value);

    window.setCoreConnected(false);
    QCOMPARE(title->text(), lostTitle);
    // Both checks run straight after the disconnect without polling, so title and colour must
    // change synchronously.
    QCOMPARE(textColour(value), QColor(QStringLiteral("#8A939C")));
    QTest::qWait(700); // the condition panel's refresh
    QVERIFY(!saveScreenshot(&window, "lost_link_" + language).isEmpty());

    // Asking for Start while disconnected must raise a MessageDialog, which is captured over the
    // window and then closed.
    window.slotStartCcs();
    auto *message = window.findChild<MessageDialog *>();
    QVERIFY(message && message->isVisible());
    QVERIFY(!saveScreenshotWithDialog(&window, message, "start_refused_" + language).isEmpty());
    message->close();

    window.setCoreConnected(true);
    // Reconnecting must bring back exactly the colour recorded before the link was lost.
    QCOMPARE(textColour(value), live);
    GuiContext::stateScreens = nullptr;
}

QTEST_MAIN(TstScreenshots)
#include "tst_screenshots.moc"
