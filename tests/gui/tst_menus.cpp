/*
 * Drives a real MainWindow over a StoreFixture, offscreen, and checks the menus: which buttons
 * each one lists, which forms those buttons open, and where Escape leads back to. init builds the
 * store, hands its parameters and a MainMenu factory to GuiContext, then opens the window. cleanup
 * tears these down in reverse order. Navigation uses only press and pressTimes, which send keys to
 * the focused widget of the current form, as the keypad does. Several tests report parameter
 * values into the store and then watch whether the shown form is replaced.
 */
#include "basemenu.h"
#include "currentparamsmenu.h"
#include "equipmentmenu.h"
#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmotormenu.h"
#include "pushbutton.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <tuple>

namespace {

// Parameter 1644: the extension board is fitted.
constexpr quint16 paramExtensionBoard = 1644;
// Reported by dhsMenuRebuildsItselfWhileShown as the id that rebuilds DhsMenu while it is current.
constexpr quint16 paramDhsType = 39;

// Long enough for the focus hand-over and the deletion of replaced forms.
constexpr int settleMs = 50;

// Stands in for the state screens.
class StateScreen : public BaseForm
{
    Q_OBJECT
public:
    // Both overrides do nothing, so only this screen's class name and its place in the stack are
    // tested.
    void createForm() override { }
    void returnBackForm() override { }
};

// A menu whose entry, leading row and extra row each show from their own
// value of the extension board parameter on, after an entry always shown.
class ThresholdMenu : public BaseMenu
{
    Q_OBJECT
public:
    // Set to the class name, as the shipped menus' object names are in the tests below.
    ThresholdMenu() { setObjectName(QStringLiteral("ThresholdMenu")); }

    QList<MenuEntry> entries() const override
    {
        // At a board value of 0 only "always" is listed; from 1 on both are, so the rows 0→1 and
        // 1→0 change the entry list.
        return { entry(QStringLiteral("always")),
                 entry(QStringLiteral("from 1")).when(paramExtensionBoard, RowValue::atLeast<1>) };
    }

protected:
    QList<FormRow> leadingRows() const override
    {
        // Shown from 10 on, so moving from 9 to 10 changes the rows while the entries stay the
        // same.
        return { FormRow::status(40).when(paramExtensionBoard, RowValue::atLeast<10>) };
    }
    QList<FormRow> extraRows() const override
    {
        // Shown from 100 on: 99→100 changes the rows, while 1→9 and 100→500 leave all three
        // thresholds on the same side.
        return { FormRow::status(41).when(paramExtensionBoard, RowValue::atLeast<100>) };
    }

private:
    static MenuEntry entry(const QString &text)
    {
        MenuEntry entry;
        entry.text = text;
        // Each call builds a new StateScreen, so opening the entry never reuses a form.
        entry.create = [] { return new StateScreen; };
        return entry;
    }
};

QString className(const QObject *object)
{
    // A null object gives an empty string, so a missing current form fails a QCOMPARE with a
    // readable value instead of crashing.
    return object ? QLatin1String(object->metaObject()->className()) : QString();
}

QList<PushButton *> buttons(const BaseForm *form)
{
    QList<PushButton *> found;
    // Rows are walked in order and non-button rows are skipped, so an index into the result counts
    // buttons only, not form rows.
    for (int row = 0; row < form->rowCount(); ++row)
        if (auto *button = qobject_cast<PushButton *>(form->rowWidget(row)))
            found.append(button);
    return found;
}

QStringList buttonTexts(const BaseForm *form)
{
    QStringList texts;
    for (const PushButton *button : buttons(form))
        texts.append(button->text());
    return texts;
}

QStringList classNames(const QList<BaseForm *> &forms)
{
    QStringList names;
    for (const BaseForm *form : forms)
        names.append(className(form));
    return names;
}

} // namespace

// The menus in a real main window on the shipped store, offscreen: their
// entries, and going down and back up with the panel's keys.
class TstMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainMenuListsItsEntries();
    void firstLevelMenuGoesBackToMainMenu_data();
    void firstLevelMenuGoesBackToMainMenu();
    void mainMenuGoesBackToStateScreens();
    void stateScreensGoBackToCurrentParams_data();
    void stateScreensGoBackToCurrentParams();
    void equipmentEntriesFollowExtensionBoard_data();
    void equipmentEntriesFollowExtensionBoard();
    void deeperMenuGoesBackToItsParent_data();
    void deeperMenuGoesBackToItsParent();
    void outOfSyncFollowsTheMotorType_data();
    void outOfSyncFollowsTheMotorType();
    void dhsMenuRebuildsItselfWhileShown_data();
    void dhsMenuRebuildsItselfWhileShown();
    void menuRebuildsOnlyWhenItShowsOtherRows_data();
    void menuRebuildsOnlyWhenItShowsOtherRows();

private:
    // The form the stacked form shows now; it is replaced when a menu is opened or rebuilt.
    BaseForm *current() const { return m_window->stackedForm()->currentForm(); }
    // A key as the keypad sends it: to the widget with the focus, which must
    // be on the current form.
    bool press(Qt::Key key);
    bool pressTimes(Qt::Key key, int times);
    // The current form's focused row is its button at position.
    bool focusedOnButton(int position) const;

    // Declared before m_window, so by default it is destroyed after the window; cleanup keeps the
    // same order explicitly.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
};

void TstMenus::init()
{
    m_store = std::make_unique<StoreFixture>();
    // The parameters go to GuiContext before the window exists, so the first menu is built from
    // the store's values.
    GuiContext::setParameters(m_store->params.get());
    GuiContext::mainMenu = [] { return new MainMenu; };
    m_store->report(633, 0);
    m_window = std::make_unique<MainWindow>();
    m_window->createMainMenu();
    m_window->show();
    m_window->activateWindow();
    // The window must be active for QApplication::focusWidget to be set, which press relies on.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::qWait(settleMs);
}

void TstMenus::cleanup()
{
    m_window.reset();
    // Forms deleted with deleteLater are destroyed here, while the store and the GuiContext hooks
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The hooks are cleared so that no test inherits another test's factories, such as the
    // StateScreen list set in mainMenuGoesBackToStateScreens.
    GuiContext::mainMenu = nullptr;
    GuiContext::stateScreens = nullptr;
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

bool TstMenus::press(Qt::Key key)
{
    QWidget *focused = QApplication::focusWidget();
    // A key is refused when the focus is outside the current form, for example left on a replaced
    // form; the false result then fails the caller's QVERIFY instead of the key going elsewhere.
    if (!focused || !current() || (focused != current() && !current()->isAncestorOf(focused))) {
        qWarning() << "focus not on the current form:" << focused << current();
        return false;
    }
    QTest::keyClick(focused, key);
    // Waits so that focus hand-over and deferred deletion finish before the next check.
    QTest::qWait(settleMs);
    return true;
}

bool TstMenus::pressTimes(Qt::Key key, int times)
{
    // With zero presses no key is sent and the result is true; the loop stops at the first refused
    // press.
    for (int i = 0; i < times; ++i)
        if (!press(key))
            return false;
    return true;
}

bool TstMenus::focusedOnButton(int position) const
{
    const QList<PushButton *> shown = buttons(current());
    // Both the application focus and the form's current row must be that button; a position past
    // the last button gives false.
    return position < shown.size() && QApplication::focusWidget() == shown.at(position)
        && current()->rowWidget(current()->currentRow()) == shown.at(position);
}

void TstMenus::mainMenuListsItsEntries()
{
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
    QCOMPARE(current()->objectName(), QStringLiteral("MainMenu"));
    QCOMPARE(current()->title(), QStringLiteral("МЕНЮ"));
    QCOMPARE(buttonTexts(current()),
             QStringList({ "Текущие параметры", "Оборудование", "Защиты", "Технологические настройки",
                           "Записная книжка", "Настройки" }));
    for (const PushButton *button : buttons(current())) {
        // Each button needs a child QLabel named "iconButton_" with a non-null pixmap; the
        // button's text names the failure.
        const auto *icon = button->findChild<QLabel *>(QStringLiteral("iconButton_"));
        QVERIFY2(icon && !icon->pixmap(Qt::ReturnByValue).isNull(), qPrintable(button->text()));
    }
    QVERIFY(focusedOnButton(0));
}

void TstMenus::firstLevelMenuGoesBackToMainMenu_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("menu");
    // Listed in the main menu's button order, so a row's position is also the number of Down
    // presses needed.
    const QStringList menus { "CurrentParamsMenu",   "EquipmentMenu", "ProtectionsMenu",
                              "TechnologParamsMenu", "NotebookMenu",  "OptionsMenu" };
    for (int position = 0; position < menus.size(); ++position)
        QTest::newRow(qPrintable(menus.at(position))) << position << menus.at(position);
}

void TstMenus::firstLevelMenuGoesBackToMainMenu()
{
    QFETCH(int, position);
    QFETCH(QString, menu);
    // Read before navigating, because opening a menu replaces the main menu as the current form.
    const QString text = buttonTexts(current()).value(position);

    QVERIFY(pressTimes(Qt::Key_Down, position));
    QVERIFY(press(Qt::Key_Return));
    // The button opened its own form, among all the menu's forms.
    QCOMPARE(className(current()), menu);
    QCOMPARE(current()->objectName(), menu);
    // The title is the button's text upper-cased.
    QCOMPARE(current()->title(), text.toUpper());
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), position);
    // Opening a first-level menu loads all six of its siblings; Escape leaves the main menu alone
    // in the stack.
    QCOMPARE(m_window->stackedForm()->formsList().size(), 6);

    QVERIFY(press(Qt::Key_Escape));
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
    QCOMPARE(m_window->stackedForm()->formsList().size(), 1);
    QVERIFY(focusedOnButton(position));
}

void TstMenus::mainMenuGoesBackToStateScreens()
{
    // Escape on the main menu builds these forms through the hook; the first one becomes current
    // at index 0.
    GuiContext::stateScreens = [] { return QList<BaseForm *> { new StateScreen, new StateScreen }; };
    QVERIFY(press(Qt::Key_Escape));
    QCOMPARE(className(current()), QStringLiteral("StateScreen"));
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), 0);
}

void TstMenus::stateScreensGoBackToCurrentParams_data()
{
    QTest::addColumn<int>("position");
    // One data row per entry of CurrentParamsMenu, so every state screen is opened once.
    const int screens = CurrentParamsMenu::menuEntries().size();
    QVERIFY(screens > 2);
    for (int position = 0; position < screens; ++position)
        QTest::newRow(qPrintable(QString::number(position))) << position;
}

// Through "Текущие параметры", whichever screen: back lands on that entry,
// not on the entry at the screen's own position.
void TstMenus::stateScreensGoBackToCurrentParams()
{
    QFETCH(int, position);
    // The first main-menu button opens CurrentParamsMenu, as firstLevelMenuGoesBackToMainMenu
    // checks for position 0.
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(className(current()), QStringLiteral("CurrentParamsMenu"));
    QVERIFY(pressTimes(Qt::Key_Down, position));
    QVERIFY(press(Qt::Key_Return));
    // Checked by base class, so the same check holds for every position.
    QVERIFY(current()->inherits("BaseStatusForm"));

    QVERIFY(press(Qt::Key_Escape));
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
    QVERIFY(focusedOnButton(MainMenu::currentParamsEntry));
}

void TstMenus::equipmentEntriesFollowExtensionBoard_data()
{
    // The value is reported as a float; codes 1 and 2 both add the analog outputs entry, and 0
    // leaves it out.
    QTest::addColumn<float>("extensionBoard");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("forms");
    const QStringList texts {
        "Двигатель", "ТМПН", "ЧРП", "ТМС", "Счётчик электроэнергии", "Фильтры", "Насос", "Релейные выходы"
    };
    const QStringList forms { "MotorForm", "TransForm",   "VsdMenu",  "DhsMenu",
                              "EmForm",    "FiltersForm", "PumpForm", "RelayOutputsOptionsMenu" };
    QTest::newRow("no board") << 0.0f << texts << forms;
    QTest::newRow("board") << 1.0f << texts + QStringList { "Аналоговые выходы" }
                           << forms + QStringList { "AnalogOutputsMenu" };
    QTest::newRow("board, other code")
        << 2.0f << texts + QStringList { "Аналоговые выходы" } << forms + QStringList { "AnalogOutputsMenu" };
}

void TstMenus::equipmentEntriesFollowExtensionBoard()
{
    QFETCH(float, extensionBoard);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, forms);
    // Reported before the menu is opened, so the menu is built with this value.
    m_store->report(paramExtensionBoard, extensionBoard);

    QVERIFY(pressTimes(Qt::Key_Down, 1));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(className(current()), QStringLiteral("EquipmentMenu"));
    QCOMPARE(buttonTexts(current()), texts);

    // The forms the buttons open, in the buttons' order.
    const QList<BaseForm *> next = EquipmentMenu::createNextForm();
    QCOMPARE(classNames(next), forms);
    qDeleteAll(next);
    // One Down press fewer than the number of buttons reaches the last button.
    QVERIFY(pressTimes(Qt::Key_Down, texts.size() - 1));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(className(current()), forms.last());
    QCOMPARE(current()->title(), texts.last().toUpper());
}

void TstMenus::deeperMenuGoesBackToItsParent_data()
{
    QTest::addColumn<int>("parentPosition");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    const QList<std::tuple<int, QString, QStringList, QStringList>> parents {
        { 1,
          "EquipmentMenu",
          { "MotorForm", "TransForm", "VsdMenu", "DhsMenu", "EmForm", "FiltersForm", "PumpForm",
            "RelayOutputsOptionsMenu", "AnalogOutputsMenu" },
          { "Двигатель", "ТМПН", "ЧРП", "ТМС", "Счётчик электроэнергии", "Фильтры", "Насос",
            "Релейные выходы", "Аналоговые выходы" } },
        { 2,
          "ProtectionsMenu",
          { "ProtectionsSupplyMenu", "ProtectionsMotorMenu", "ProtectionsDhsMenu",
            "ProtectionAnalogInputsMenu", "ProtectionDigitalInputsMenu", "ProtectionsOtherMenu" },
          { "Защиты по сети", "Защиты двигателя", "Защиты по ТМС", "Защиты по аналоговым входам",
            "Защиты по цифровым входам", "Защиты прочие" } },
        { 3,
          "TechnologParamsMenu",
          { "ModesMenu", "CorrectionsForm", "MenuTechnologForm" },
          { "Режимы", "Корректировки", "Настройка меню технолога" } },
    };
    for (const auto &[parentPosition, parent, menus, titles] : parents)
        for (int position = 0; position < menus.size(); ++position)
            QTest::newRow(qPrintable(menus.at(position)))
                << parentPosition << parent << position << menus.at(position) << titles.at(position);
}

void TstMenus::deeperMenuGoesBackToItsParent()
{
    QFETCH(int, parentPosition);
    QFETCH(QString, parent);
    QFETCH(int, position);
    QFETCH(QString, menu);
    QFETCH(QString, title);
    // The board is reported so that EquipmentMenu lists AnalogOutputsMenu, which is the ninth row
    // of its table.
    m_store->report(paramExtensionBoard, 1);

    QVERIFY(pressTimes(Qt::Key_Down, parentPosition));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(className(current()), parent);
    QVERIFY(pressTimes(Qt::Key_Down, position));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(className(current()), menu);
    QCOMPARE(current()->objectName(), menu);
    QCOMPARE(current()->title(), title.toUpper());

    // The parent is rebuilt among its own siblings, with the button of the
    // menu that was open focused.
    QVERIFY(press(Qt::Key_Escape));
    QCOMPARE(className(current()), parent);
    // The expected siblings come from MainMenu's own factory, so the order is not written twice.
    const QList<BaseForm *> mainMenuForms = MainMenu::createNextForm();
    const QStringList parentSiblings = classNames(mainMenuForms);
    qDeleteAll(mainMenuForms);
    QCOMPARE(classNames(m_window->stackedForm()->formsList()), parentSiblings);
    // The parent sits at its main-menu position, and focusedOnButton then checks the child's
    // button inside it.
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), parentPosition);
    QVERIFY(focusedOnButton(position));
}

void TstMenus::outOfSyncFollowsTheMotorType_data()
{
    QTest::addColumn<qint64>("motorType");
    QTest::addColumn<bool>("listed");
    // The rows with the high word set show that only the low word matters: 0x10001 has low word 1
    // and is listed, 0x10000 has low word 0 and is not.
    QTest::newRow("induction") << qint64(0) << false;
    QTest::newRow("permanent magnet") << qint64(1) << true;
    QTest::newRow("permanent magnet, high word set") << qint64(0x10001) << true;
    QTest::newRow("induction, high word set") << qint64(0x10000) << false;
}

// Only a permanent-magnet motor falls out of synchronism: the motor type is
// the low word of 782. The entries are a table, checked without a window.
void TstMenus::outOfSyncFollowsTheMotorType()
{
    QFETCH(qint64, motorType);
    QFETCH(bool, listed);
    // Every other id reads as 0.
    const ParamReader read = [motorType](quint16 id) { return id == 782 ? motorType : 0; };
    QStringList texts;
    for (const MenuEntry &entry : BaseMenu::shownEntries(ProtectionsMotorMenu::menuEntries(), read))
        texts << entry.text;
    QCOMPARE(texts.contains(QStringLiteral("Рассинхронизация ПВЭД")), listed);
    // The table lists five entries besides this one.
    QCOMPARE(texts.size(), listed ? 6 : 5);
}

void TstMenus::dhsMenuRebuildsItselfWhileShown_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("rebuilt");
    // Columns: the id to report, whether DhsMenu itself is current, and whether the current form
    // is replaced.
    QTest::newRow("type while shown") << int(paramDhsType) << true << true;
    QTest::newRow("protocol while shown") << 15029 << true << true;
    QTest::newRow("other parameter") << 40 << true << false;
    QTest::newRow("type while a sibling is shown") << int(paramDhsType) << false << false;
}

void TstMenus::dhsMenuRebuildsItselfWhileShown()
{
    QFETCH(int, id);
    QFETCH(bool, shown);
    QFETCH(bool, rebuilt);
    const QList<BaseForm *> siblings = EquipmentMenu::createNextForm();
    const QStringList siblingNames = classNames(siblings);
    // The position is taken before the factory's forms are deleted; only their class names are
    // kept.
    const int dhsPosition = siblingNames.indexOf(QStringLiteral("DhsMenu"));
    qDeleteAll(siblings);
    const QPointer<BaseForm> dhs = ScreenTest::openScreen(*m_window, QStringLiteral("DhsMenu"), settleMs);
    QVERIFY(dhs);
    if (!shown)
        QVERIFY(press(Qt::Key_Left));
    const QPointer<BaseForm> before = current();

    // The value 3 is reported for every row; only the id differs between rows.
    m_store->report(quint16(id), 3);
    QTest::qWait(settleMs);
    QCOMPARE(className(current()), shown ? QStringLiteral("DhsMenu") : QStringLiteral("VsdMenu"));
    // QPointer becomes null when its form is deleted, so a null pointer shows the form was rebuilt
    // rather than kept.
    QCOMPARE(before.isNull(), rebuilt);
    QCOMPARE(dhs.isNull(), rebuilt);
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), shown ? dhsPosition : dhsPosition - 1);
    // Whether rebuilt or not, the stack keeps the same sibling classes in the same order.
    QCOMPARE(classNames(m_window->stackedForm()->formsList()), siblingNames);
}

void TstMenus::menuRebuildsOnlyWhenItShowsOtherRows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("same rows") << 1 << 9 << false;
    QTest::newRow("every row shown before and after") << 100 << 500 << false;
    QTest::newRow("entry shown") << 0 << 1 << true;
    QTest::newRow("entry hidden") << 1 << 0 << true;
    QTest::newRow("leading row shown") << 9 << 10 << true;
    QTest::newRow("extra row shown") << 99 << 100 << true;
}

// A change of a parameter that the conditions read rebuilds the menu on
// show only when it shows other entries or rows.
void TstMenus::menuRebuildsOnlyWhenItShowsOtherRows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, rebuilt);
    m_store->report(paramExtensionBoard, float(from));
    // ThresholdMenu is opened directly as the only form at index 0, bypassing the main menu.
    m_window->stackedForm()->openForms([] { return QList<BaseForm *> { new ThresholdMenu }; }, 0);
    QTest::qWait(settleMs);
    const QPointer<BaseForm> before = current();
    QCOMPARE(className(before), QStringLiteral("ThresholdMenu"));

    m_store->report(paramExtensionBoard, float(to));
    QTest::qWait(settleMs);
    QCOMPARE(className(current()), QStringLiteral("ThresholdMenu"));
    // The menu is a new object only when the reported change alters which entries or rows it
    // shows.
    QCOMPARE(before.isNull(), rebuilt);
}

QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
