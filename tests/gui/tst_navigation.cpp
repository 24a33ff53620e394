/*
 * Drives a shown MainWindow through navigation and start/stop handling: paging and wrapping in
 * StackedForm, row keys, the back route, conditional rows, deferred rebuilds, the start and stop
 * keys, loss of the controller link, the header, the idle return, error dialogs and image
 * resources. init gives each test a new StoreFixture and GuiContext pointed at its parameters. The
 * main menu becomes a three-button TestForm, and a QSignalSpy records every parameter write before
 * the window is built. cleanup releases these in reverse order. Writes are read back through
 * takeWrites, which empties the spy, so tests call it once before acting to drop earlier writes.
 */
#include "baseeditwidget.h"
#include "baseform.h"
#include "baserowsform.h"
#include "guicontext.h"
#include "headermainwindow.h"
#include "headerwidget.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QDialog>
#include <QLabel>
#include <QMovie>
#include <QtTest>

using Writes = QVector<QPair<quint16, float>>;

namespace {

// A form with a few plain buttons; each opens a TestForm sibling with one
// button fewer.
class TestForm : public BaseForm
{
    Q_OBJECT
public:
    // The button count is kept for createForm and setFormsList. The tests read the title back from
    // the header in upper case, so "test" appears as "TEST".
    explicit TestForm(int buttons, const QString &title = QStringLiteral("test"))
        : m_buttons(buttons)
    {
        setTitle(title);
        setObjectName(QStringLiteral("TestForm"));
    }

    // Counts returnBackForm calls so a test can see that Escape reached a form even when the form
    // has no rows.
    int backCount = 0;

public slots:
    void createForm() override
    {
        // One button per count. TestForm(0) therefore has no rows, which
        // formWithoutRowsIgnoresKeys depends on.
        for (int i = 0; i < m_buttons; ++i)
            addButton(QStringLiteral("child %1").arg(i));
    }
    void setFormsList() override
    {
        QList<BaseForm *> forms;
        // Each child has one button fewer, so the tree ends. For example, TestForm(3) lists three
        // TestForm(2) titled "child 0" to "child 2". Each of those lists two TestForm(1), whose
        // children have no buttons and list nothing.
        for (int i = 0; i < m_buttons; ++i)
            forms << new TestForm(m_buttons - 1, QStringLiteral("child %1").arg(i));
        BaseForm::setFormsList(forms);
    }
    void returnBackForm() override
    {
        // The count goes up before delegating so the base class still performs the actual return.
        ++backCount;
        BaseForm::returnBackForm();
    }

private:
    int m_buttons;
};

// A screen written as a table: an edit row, a status row shown while the
// restart switch is on and the motor type's low word is 1, and a block of
// two rows shown while the extension board is fitted. Counts its builds.
class RowsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    // The constructor bumps a static counter, so every build of a RowsForm is counted. Rebuild
    // tests compare it before and after a change to learn how many forms were created.
    explicit RowsForm(const QString &name)
    {
        setTitle(name);
        setObjectName(name);
        ++built;
    }

    // These are the parameter ids read by the row conditions below. conditionsAreAnded and the
    // rebuild tests report values to them.
    static constexpr quint16 restartSwitch = 1483;
    static constexpr quint16 motorType = 782;
    static constexpr quint16 extensionBoard = 1644;
    // The count is static and inline, so it carries over between test functions. Tests use only
    // differences from a saved value.
    static inline int built = 0;

    // Row 883 needs both when() conditions to hold. For example, restart 1 with motor 0 keeps only
    // row 140, while restart 1 with motor 0x10001 also shows 883. Rows 6 and 7 are added as a
    // block only while the board value is nonzero. The list keeps its declared order.
    QList<FormRow> formRows() const override
    {
        return QList<FormRow> {
            FormRow::edit(140),
            FormRow::status(883)
                .when(restartSwitch, RowValue::nonZero)
                .when(motorType, RowValue::lowWordIs<1>),
        }
        + rowsWhen(extensionBoard, RowValue::nonZero, { FormRow::status(6), FormRow::status(7) });
    }
};

// This is passed to openForms as a function, not as a list. Each call builds both forms, which is
// why one rebuild raises RowsForm::built by 2.
QList<BaseForm *> rowsForms()
{
    return { new RowsForm(QStringLiteral("first")), new RowsForm(QStringLiteral("second")) };
}

// A form with a place of its own in the main menu, like the state screens.
class PlacedForm : public TestForm
{
    Q_OBJECT
public:
    // The form has no buttons, and setMainMenuEntry(1) gives it a place of its own in the main
    // menu. In placedFormGoesBackToItsEntry the route depth therefore stays 1 after opening it.
    PlacedForm()
        : TestForm(0, QStringLiteral("placed"))
    {
        setMainMenuEntry(1);
    }
};

// A menu whose button opens the placed form.
class PlacingMenu : public TestForm
{
    Q_OBJECT
public:
    PlacingMenu()
        : TestForm(1, QStringLiteral("placing"))
    { }
    // The single button opens a PlacedForm instead of a TestForm child.
    void setFormsList() override { BaseForm::setFormsList({ new PlacedForm }); }
};

} // namespace

class TstNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void singleFormHidesArrowsAndSlider();
    void pagingWrapsBothWays();
    void carouselFollowsItsPeriod_data();
    void carouselFollowsItsPeriod();
    void upAndDownWrap();
    void formWithoutRowsIgnoresKeys();
    void goingBackFocusesTheChildsButton();
    void openedFromElsewhereReturnsToTheRow();
    void placedFormGoesBackToItsEntry();
    void conditionsAreAnded_data();
    void conditionsAreAnded();
    void rebuildFoldsABurstAndOnlyWhileShown();
    void rebuildWaitsForDialogAndEdit();
    void startKey_data();
    void startKey();
    void stopKey_data();
    void stopKey();
    void lostLinkRefusesStartQueuesStopAndMarksTheWindow();
    void wellNameLeavesUnreportedNumbersEmpty();
    void idleReturnWaitsForTheHoldTimer();
    void errorCodeShownOnceUntilClosed();
    void everyImageLoads();

private:
    // Collects the captured writes as id/value pairs and clears the spy.
    Writes takeWrites();

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    // Watches the fixture's parameters, so it must be released before m_store.
    std::unique_ptr<QSignalSpy> m_writes;
};

void TstNavigation::init()
{
    // The store comes first because GuiContext, the spy and the window all use its parameters.
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    // createMainMenu builds a menu titled "menu" with three buttons, opening children "child 0" to
    // "child 2". Some tests replace this factory before calling createMainMenu.
    GuiContext::mainMenu = [] { return new TestForm(3, QStringLiteral("menu")); };
    // The spy exists before the window, so writes made while the window is built are captured too.
    // takeWrites discards them before a test acts.
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
    m_window = std::make_unique<MainWindow>();
    // The window is shown so that focus, visibility and the rebuild of forms on show behave as
    // they would on screen.
    m_window->show();
}

void TstNavigation::cleanup()
{
    // The window goes first because it uses the GuiContext hooks and the store. The hooks are then
    // cleared so no lambda from this test reaches the next one. stateScreens is not cleared here,
    // so idleReturnWaitsForTheHoldTimer clears it itself. The spy is released before the store it
    // watches.
    m_window.reset();
    GuiContext::mainMenu = nullptr;
    GuiContext::isAccess = nullptr;
    m_writes.reset();
    m_store.reset();
}

Writes TstNavigation::takeWrites()
{
    Writes taken;
    // Argument 0 of each signal is the id and argument 1 the raw word, decoded through unTypeData
    // into a float. A write of 2.0 therefore compares as {593, 2.0f}.
    for (const QList<QVariant> &write : qAsConst(*m_writes))
        taken << qMakePair(write.at(0).value<quint16>(),
                           unTypeData::fromWord(write.at(1).toUInt()).toFloat());
    // Clearing means each call returns only the writes made since the previous call.
    m_writes->clear();
    return taken;
}

void TstNavigation::singleFormHidesArrowsAndSlider()
{
    // With one form in the list, the slider and the left page label stay hidden, and next/previous
    // must leave index 0 unchanged.
    m_window->addForm(new TestForm(2), -1);
    StackedForm *stack = m_window->stackedForm();
    QVERIFY(!stack->isSliderVisible());
    QVERIFY(m_window->headerWidget()->findChild<QLabel *>("leftPageLabel_")->isHidden());
    stack->slotNextForm();
    stack->slotPrevForm();
    QCOMPARE(stack->currentIndexForm(), 0);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("TEST"));
}

void TstNavigation::pagingWrapsBothWays()
{
    // Three single-button forms open at index 0. Previous wraps to index 2 (title "C"), and next
    // wraps back to 0.
    m_window->addForm({ new TestForm(1, "a"), new TestForm(1, "b"), new TestForm(1, "c") }, 0, -1);
    StackedForm *stack = m_window->stackedForm();
    QVERIFY(stack->isSliderVisible());
    QVERIFY(!m_window->headerWidget()->findChild<QLabel *>("leftPageLabel_")->isHidden());
    stack->slotPrevForm();
    QCOMPARE(stack->currentIndexForm(), 2);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("C"));
    stack->slotNextForm();
    QCOMPARE(stack->currentIndexForm(), 0);
    // The keys of the form page too.
    QTest::keyClick(stack->currentForm(), Qt::Key_F7);
    QCOMPARE(stack->currentIndexForm(), 1);
}

void TstNavigation::carouselFollowsItsPeriod_data()
{
    QTest::addColumn<float>("period");
    QTest::addColumn<bool>("running");
    // A period of 0 must leave the carousel off even after it is enabled. A period of 5 must start
    // it.
    QTest::newRow("off") << 0.0f << false;
    QTest::newRow("5 s") << 5.0f << true;
}

void TstNavigation::carouselFollowsItsPeriod()
{
    QFETCH(float, period);
    QFETCH(bool, running);
    // The period is reported before the forms open and the carousel is enabled, so
    // setCarouselEnabled sees the value.
    m_store->report(762, period);
    StackedForm *stack = m_window->stackedForm();
    stack->openForms({ new TestForm(1), new TestForm(1) }, 0, -1);
    stack->setCarouselEnabled(true);
    QCOMPARE(stack->isCarouselActive(), running);
    // Any key stops it.
    m_window->slotKeyRelease();
    QVERIFY(!stack->isCarouselActive());
}

void TstNavigation::upAndDownWrap()
{
    // The form has three rows. Up from row 0 wraps to row 2, F8 from row 2 wraps to row 0, and
    // Down then moves to row 1.
    auto *form = new TestForm(3);
    m_window->addForm(form, -1);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Up);
    QCOMPARE(form->currentRow(), 2);
    QTest::keyClick(form, Qt::Key_F8);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Down);
    QCOMPARE(form->currentRow(), 1);
    // Focus moves through the event loop, so QTRY polls until row 1's widget holds it.
    QTRY_COMPARE(QApplication::focusWidget(), form->rowWidget(1));
}

void TstNavigation::formWithoutRowsIgnoresKeys()
{
    // The form has no rows, so Down and a mouse press on row 2 leave the current row at 0. Escape
    // still reaches returnBackForm.
    auto *form = new TestForm(0);
    m_window->addForm(form, -1);
    QTest::keyClick(form, Qt::Key_Down);
    form->mousePress(2);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(form->backCount, 1);
}

// Back climbs the route: each level is built anew, a menu focuses the
// button of the child shown last (after paging among the children too).
void TstNavigation::goingBackFocusesTheChildsButton()
{
    // The menu is a TestForm(3). Two Downs reach row 2, and Return there opens the three children
    // at index 2, titled "CHILD 2", at route depth 2.
    m_window->createMainMenu();
    StackedForm *stack = m_window->stackedForm();
    QTest::keyClick(stack->currentForm(), Qt::Key_Down);
    QTest::keyClick(stack->currentForm(), Qt::Key_Down);
    QTest::keyClick(stack->currentForm()->rowWidget(2), Qt::Key_Return);
    QCOMPARE(stack->currentIndexForm(), 2);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("CHILD 2"));
    QCOMPARE(stack->routeDepth(), 2);

    // One level deeper, then paging to the sibling before going back.
    QTest::keyClick(stack->currentForm(), Qt::Key_Down);
    // "child 2" is a TestForm(2). Return on its row 1 opens its two children at index 1, and F7
    // wraps to index 0.
    QTest::keyClick(stack->currentForm()->rowWidget(1), Qt::Key_Return);
    QCOMPARE(stack->currentIndexForm(), 1);
    QTest::keyClick(stack->currentForm(), Qt::Key_F7);
    QCOMPARE(stack->currentIndexForm(), 0);

    // A QPointer watches the deepest form so the test can check that it is deleted after the route
    // goes back.
    const QPointer<BaseForm> deep = stack->currentForm();
    // Escape returns to level 2, built anew at index 2. Row 0 is focused, not row 1 that opened
    // the level, because the sibling shown last was index 0 after paging.
    QTest::keyClick(stack->currentForm(), Qt::Key_Escape);
    QCOMPARE(stack->routeDepth(), 2);
    QCOMPARE(stack->currentIndexForm(), 2);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("CHILD 2"));
    QCOMPARE(stack->currentForm()->currentRow(), 0);

    // A second Escape returns to the menu at depth 1. Row 2 is focused because "child 2" was shown
    // last there.
    QTest::keyClick(stack->currentForm(), Qt::Key_Escape);
    QCOMPARE(stack->routeDepth(), 1);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("MENU"));
    QCOMPARE(stack->currentForm()->currentRow(), 2);
    // The deep form goes away later rather than during the key press, so QTRY waits for the
    // pointer to become null.
    QTRY_VERIFY(deep.isNull());
}

// A list opened from a form's own button goes above the route: back returns
// to that form, on the row that opened it.
void TstNavigation::openedFromElsewhereReturnsToTheRow()
{
    // The menu is titled "from" and row 2 is made current before opening. Index 1 of rowsForms is
    // the form named "second".
    GuiContext::mainMenu = [] { return new TestForm(3, "from"); };
    m_window->createMainMenu();
    StackedForm *stack = m_window->stackedForm();
    stack->currentForm()->setCurrentWidget(2);
    stack->openForms(rowsForms, 1);
    QCOMPARE(stack->currentForm()->objectName(), QStringLiteral("second"));
    QTest::keyClick(stack->currentForm(), Qt::Key_Escape);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("FROM"));
    QCOMPARE(stack->currentForm()->currentRow(), 2);
}

// A form with a place of its own in the main menu starts a route wherever it
// is opened from; back from it lands on that entry of the main menu.
void TstNavigation::placedFormGoesBackToItsEntry()
{
    // The only button of PlacingMenu opens a PlacedForm. Because the placed form starts its own
    // route, the depth is 1 and not 2, and Escape leaves it for the menu titled "PLACING".
    GuiContext::mainMenu = [] { return new PlacingMenu; };
    m_window->createMainMenu();
    StackedForm *stack = m_window->stackedForm();
    QTest::keyClick(stack->currentForm()->rowWidget(0), Qt::Key_Return);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("PLACED"));
    QCOMPARE(stack->routeDepth(), 1);
    QTest::keyClick(stack->currentForm(), Qt::Key_Escape);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("PLACING"));
    QCOMPARE(stack->currentForm()->currentRow(), 0);
}

void TstNavigation::conditionsAreAnded_data()
{
    QTest::addColumn<int>("restart");
    QTest::addColumn<int>("motor");
    QTest::addColumn<int>("board");
    QTest::addColumn<QList<quint16>>("shown");
    // 883 appears only in rows where restart and motor both pass. In "both, high word set",
    // 0x10001 still passes lowWordIs<1> because its low 16 bits equal 1. A board value of 2 counts
    // as nonzero and adds 6 and 7.
    QTest::newRow("none") << 0 << 0 << 0 << QList<quint16> { 140 };
    QTest::newRow("restart only") << 1 << 0 << 0 << QList<quint16> { 140 };
    QTest::newRow("motor only") << 0 << 1 << 0 << QList<quint16> { 140 };
    QTest::newRow("both") << 1 << 1 << 0 << QList<quint16> { 140, 883 };
    QTest::newRow("both, high word set") << 1 << 0x10001 << 0 << QList<quint16> { 140, 883 };
    QTest::newRow("block") << 0 << 0 << 2 << QList<quint16> { 140, 6, 7 };
}

// The conditions are pure functions of the values: no window needed.
void TstNavigation::conditionsAreAnded()
{
    QFETCH(int, restart);
    QFETCH(int, motor);
    QFETCH(int, board);
    QFETCH(QList<quint16>, shown);
    // QHash::value returns 0 for an absent id, so any other id a condition reads counts as zero.
    const QHash<quint16, qint64> values { { RowsForm::restartSwitch, restart },
                                          { RowsForm::motorType, motor },
                                          { RowsForm::extensionBoard, board } };
    // The reader captures values by reference, which works because values outlives every call made
    // in the loop.
    const ParamReader read = [&values](quint16 id) { return values.value(id); };
    QList<quint16> ids;
    // The temporary RowsForm also bumps RowsForm::built, but no test depends on its absolute
    // value. Rows come out in declared order, so ids compare as an ordered list.
    for (const FormRow &row : RowsForm(QStringLiteral("x")).formRows())
        if (row.isShown(read))
            ids.append(row.id);
    QCOMPARE(ids, shown);
    // The extra parentheses keep the template argument commas from splitting the macro arguments.
    QVERIFY((RowValue::isOneOf<1, 9, 10>(9)));
    QVERIFY((!RowValue::isOneOf<1, 9, 10>(2)));
}

// A burst of changes rebuilds the form on show once, with the focused row
// kept; a form not on show never rebuilds.
void TstNavigation::rebuildFoldsABurstAndOnlyWhileShown()
{
    // The board starts at 0. After the burst below, board 2, motor 1 and restart 1 make rows 140,
    // 883, 6 and 7 show, which is why rowCount becomes 4.
    m_store->report(RowsForm::extensionBoard, 0);
    StackedForm *stack = m_window->stackedForm();
    stack->openForms(rowsForms, 0);
    BaseForm *first = stack->currentForm();
    first->setCurrentWidget(0);
    // This baseline lets the test count the builds caused by the burst alone.
    const int builds = RowsForm::built;

    // One frame of the link: several values at once.
    for (const auto &value :
         { qMakePair(RowsForm::extensionBoard, 1.0f), qMakePair(RowsForm::extensionBoard, 2.0f),
           qMakePair(RowsForm::motorType, 1.0f), qMakePair(RowsForm::restartSwitch, 1.0f) })
        m_store->params->slotParamUpdated(value.first, unTypeData::fromFloat(value.second).toU32(),
                                          ParamCmd::Value);
    // Four updates arrive before the event loop runs. The expected result is a single rebuild of
    // the list, so built rises by 2 and not 8, and focus stays on row 0.
    QTest::qWait(50);
    QCOMPARE(RowsForm::built, builds + 2); // one list of two forms
    QCOMPARE(stack->currentForm()->objectName(), QStringLiteral("first"));
    QCOMPARE(stack->currentForm()->rowCount(), 4);
    QCOMPARE(stack->currentForm()->currentRow(), 0);

    // The second form on show: the first, hidden, leaves it alone.
    stack->slotNextForm();
    // The second form is made current and its row 1 selected. The board change must then replace
    // it, leaving the QPointer null. The new "second" keeps row 1, and one more rebuild adds 2
    // builds, making 4 in total.
    const QPointer<BaseForm> second = stack->currentForm();
    second->setCurrentWidget(1);
    m_store->report(RowsForm::extensionBoard, 0);
    QTest::qWait(50);
    QVERIFY(second.isNull());
    QCOMPARE(stack->currentForm()->objectName(), QStringLiteral("second"));
    QCOMPARE(stack->currentForm()->currentRow(), 1);
    QCOMPARE(RowsForm::built, builds + 4);
}

// Under a dialog or while a row is being edited the rebuild waits; it comes
// once both are over.
void TstNavigation::rebuildWaitsForDialogAndEdit()
{
    // The board is reported 0 before opening, so the board change made under the dialog is a real
    // change.
    m_store->report(RowsForm::extensionBoard, 0);
    StackedForm *stack = m_window->stackedForm();
    stack->openForms(rowsForms, 0);
    const QPointer<BaseForm> form = stack->currentForm();

    {
        // A modal dialog stays open for this block. The board change must not rebuild while it is
        // open, even after the retry interval plus 100 ms. Leaving the block destroys the dialog,
        // and the rebuild must then follow within two retry intervals.
        QDialog dialog(m_window.get());
        dialog.setModal(true);
        dialog.show();
        m_store->report(RowsForm::extensionBoard, 1);
        QTest::qWait(StackedForm::rebuildRetryMs + 100);
        QVERIFY(form);
    }
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 2 * StackedForm::rebuildRetryMs);
    // The main window is made active again after the dialog, so the edit widget below can take
    // focus.
    QApplication::setActiveWindow(m_window.get());

    const QPointer<BaseForm> rebuilt = stack->currentForm();
    // Row 0 is FormRow::edit(140), so it must be a BaseEditWidget.
    auto *edit = qobject_cast<BaseEditWidget *>(rebuilt->rowWidget(0));
    QVERIFY(edit);
    rebuilt->setCurrentWidget(0);
    QTest::qWait(20);
    QVERIFY(edit->hasFocus());
    // Return starts editing, and a rebuild must wait for as long as the edit lasts. After Escape
    // ends the edit, the rebuild runs. Only row 140 remains, since the board is back to 0.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->isEditing());
    m_store->report(RowsForm::extensionBoard, 0);
    QTest::qWait(StackedForm::rebuildRetryMs + 100);
    QVERIFY(rebuilt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!edit->isEditing());
    QTRY_VERIFY_WITH_TIMEOUT(rebuilt.isNull(), 2 * StackedForm::rebuildRetryMs);
    QCOMPARE(stack->currentForm()->rowCount(), 1);
}

void TstNavigation::startKey_data()
{
    // keyLock is reported to 2051 and state to 13. A start is a write of 2.0 to 593. A running
    // state of 3 gives no message and no write, and a lock value of 1 or 2 gives one message and
    // no write.
    QTest::addColumn<float>("keyLock");
    QTest::addColumn<float>("state");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("messages");
    QTest::addColumn<Writes>("writes");

    const Writes start { { 593, 2.0f } };
    QTest::newRow("stopped, granted") << 0.0f << 0.0f << true << 1 << start; // prevented: no drive
    QTest::newRow("stopped, refused") << 0.0f << 0.0f << false << 1 << Writes {};
    QTest::newRow("running: nothing to start") << 0.0f << 3.0f << true << 0 << Writes {};
    QTest::newRow("key locked") << 1.0f << 0.0f << true << 1 << Writes {};
    QTest::newRow("key locked for both") << 2.0f << 0.0f << true << 1 << Writes {};
}

void TstNavigation::startKey()
{
    QFETCH(float, keyLock);
    QFETCH(float, state);
    QFETCH(bool, granted);
    QFETCH(int, messages);
    QFETCH(Writes, writes);

    // The lock and state are reported before the key is pressed, so slotStartCcs reads them. The
    // access hook grants only a check on 593 with mode 1.
    m_store->report(2051, keyLock);
    m_store->report(13, state);
    GuiContext::isAccess = [granted](QWidget *, quint16 id, int mode, const QString &) {
        return id == 593 && mode == 1 && granted;
    };
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    // Drops the writes made by the reports and by the window setup.
    takeWrites();
    m_window->slotStartCcs();
    QCOMPARE(shown.size(), messages);
    QCOMPARE(takeWrites(), writes);
}

void TstNavigation::stopKey_data()
{
    QTest::addColumn<float>("keyLock");
    QTest::addColumn<float>("state");
    QTest::addColumn<bool>("stopSent");

    // A stop is a write of 2.0 to 592. Lock 1 still allows it, lock 2 blocks it, and a stopped
    // state sends nothing.
    QTest::newRow("running") << 0.0f << 3.0f << true;
    QTest::newRow("start key locked only") << 1.0f << 3.0f << true;
    QTest::newRow("both keys locked") << 2.0f << 3.0f << false;
    QTest::newRow("already stopped") << 0.0f << 0.0f << false;
}

void TstNavigation::stopKey()
{
    QFETCH(float, keyLock);
    QFETCH(float, state);
    QFETCH(bool, stopSent);

    m_store->report(2051, keyLock);
    m_store->report(13, state);
    takeWrites();
    m_window->slotStopCcs();
    const auto writes = takeWrites();
    QCOMPARE(writes.contains(qMakePair(quint16(592), 2.0f)), stopSent);
    // The size check requires the stop to be the only write.
    QCOMPARE(writes.size(), stopSent ? 1 : 0);
}

void TstNavigation::lostLinkRefusesStartQueuesStopAndMarksTheWindow()
{
    // The title text is saved so the test can check it comes back once the link returns.
    auto *title = m_window->headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"));
    const QString formTitle = title->text();
    // The state is stopped and access is always granted, so the lost link is the only reason a
    // start could be refused.
    m_store->report(13, 0.0f);
    GuiContext::isAccess = [](QWidget *, quint16, int, const QString &) { return true; };
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    takeWrites();

    // Losing the link must set the dynamic "stale" property and replace the header title.
    m_window->setCoreConnected(false);
    QVERIFY(m_window->property("stale").toBool());
    QCOMPARE(title->text(), QStringLiteral("НЕТ СВЯЗИ С КОНТРОЛЛЕРОМ"));

    // The start must be refused with one message and no write.
    m_window->slotStartCcs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.last().at(1).toString(), QStringLiteral("ПУСК ЗАПРЕЩЕН\nНет связи с контроллером"));
    QVERIFY(takeWrites().isEmpty());

    // The image says stopped, but it is stale: the stop is queued anyway.
    m_window->slotStopCcs();
    // The stop is written even though the reported state is stopped, and it comes with a second
    // message.
    QCOMPARE(takeWrites(), (Writes { { 592, 2.0f } }));
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.last().at(1).toString().contains(QStringLiteral("будет отправлена")));

    // Restoring the link clears "stale" and puts back the saved title.
    m_window->setCoreConnected(true);
    QVERIFY(!m_window->property("stale").toBool());
    QCOMPARE(title->text(), formTitle);
}

void TstNavigation::wellNameLeavesUnreportedNumbersEmpty()
{
    auto *wellName = m_window->headerMainWindow()->findChild<QLabel *>(QStringLiteral("wellNameLabel_"));
    // slotUpdateValue is called directly, so the label is refreshed without waiting. With nothing
    // reported, the places for 515 and 517 stay empty. After 12 and 1234 are reported, they show
    // as whole numbers.
    m_window->headerMainWindow()->slotUpdateValue();
    QCOMPARE(wellName->text(), QStringLiteral("М-е- куст- скв-"));
    m_store->report(515, 12.0f);
    m_store->report(517, 1234.0f);
    m_window->headerMainWindow()->slotUpdateValue();
    QCOMPARE(wellName->text(), QStringLiteral("М-е-12 куст- скв-1234"));
}

void TstNavigation::idleReturnWaitsForTheHoldTimer()
{
    // The counter is captured by reference, so the hook is cleared at the end of the test, before
    // the counter goes out of scope. cleanup does not clear it.
    int screensBuilt = 0;
    GuiContext::stateScreens = [&screensBuilt] {
        ++screensBuilt;
        return QList<BaseForm *> { new TestForm(1, "state") };
    };
    m_store->report(473, 60);
    // The hold timer of the start runs out at once.
    QTRY_VERIFY(!m_window->isHoldTimerActive());
    // The first call builds the state screens once and starts the hold timer.
    m_window->slotShowForm();
    QCOMPARE(screensBuilt, 1);
    QVERIFY(m_window->isHoldTimerActive());

    // QTest also requires this debug line. It marks a second call made while the hold timer runs,
    // which must not build screens again.
    QTest::ignoreMessage(QtDebugMsg, "Delay Show Main Form");
    m_window->slotShowForm();
    QCOMPARE(screensBuilt, 1);
    GuiContext::stateScreens = nullptr;
}

void TstNavigation::errorCodeShownOnceUntilClosed()
{
    // Showing the same code twice shows one message. Each call still writes 0 to 765, so the test
    // expects two writes. After slotErrorDialogClosed, the same code shows again.
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    m_window->slotShowErrorDialog(5);
    m_window->slotShowErrorDialog(5);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(takeWrites().count(qMakePair(quint16(765), 0.0f)), 2);
    m_window->slotErrorDialogClosed();
    m_window->slotShowErrorDialog(5);
    QCOMPARE(shown.size(), 2);
}

void TstNavigation::everyImageLoads()
{
    const QDir images(QStringLiteral(":/images"));
    // At least 16 images must exist, and each must load as a pixmap. On failure the file name is
    // reported.
    QVERIFY(images.entryList().size() >= 16);
    for (const QString &name : images.entryList())
        QVERIFY2(!QPixmap(images.filePath(name)).isNull(), qPrintable(name));
    // The loading animation must be valid and have more than one frame.
    QMovie loading(QStringLiteral(":/images/loading"));
    QVERIFY(loading.isValid());
    QVERIFY(loading.frameCount() > 1);
}

// The moc include is needed because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
