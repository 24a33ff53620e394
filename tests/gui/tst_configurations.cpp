/*
 * Drives the configuration screens and the settings wizard of a real main window with key presses
 * and reported parameter values, then checks their rows, the dialogs they raise and the parameter
 * writes they make. Each test starts from init, which builds a fresh StoreFixture, points
 * ScreenTest at it, installs an access hook that records every asked id in m_asked and answers
 * with m_granted, reports two starting values and shows the window; cleanup tears these down
 * again. Helpers open forms through ScreenTest or MainWindow and then wait settleMs so queued
 * events run. DialogWatch gives each question a chosen Answer and collects the texts and progress
 * dialogs it sees, while a QSignalSpy on signalParamWrite counts writes.
 */
#include "basecombobox.h"
#include "baseeditwidget.h"
#include "combobox.h"
#include "configurationsform.h"
#include "dialogwatch.h"
#include "formrows.h"
#include "guicontext.h"
#include "language.h"
#include "lineedit.h"
#include "loadconfigurationform.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "optionsmenu.h"
#include "parameterscheck.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "saveconfigurationform.h"
#include "screenshot.h"
#include "screentest.h"
#include "settingswizardform.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QFile>
#include <QPointer>
#include <QtTest>

namespace {

using FormRows::buttonTexts;
using FormRows::buttonWithText;
using FormRows::className;
using Answer = DialogWatch::Answer;

// Parameter ids that the tests report or look for: the motor state, the access level, the start
// command written when a start goes on, whether confirmation is needed before a start, the datum
// typed into the wizard, and the datum changed behind the wizard's back.
constexpr quint16 paramState = 13;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramStartCommand = 593;
constexpr quint16 paramConfirmRequired = 782;
constexpr quint16 paramMotorCurrent = 10017;
constexpr quint16 paramCableLength = 35;
// Pause after each action so that queued signals, focus changes and repaints have run before the
// checks; commands waits three times as long.
constexpr int settleMs = 50;

// Collects the int item data of every combo entry in order, so the tests compare profile keys
// rather than texts; a combo with no items gives an empty list. With mask 0b00010 the result is
// {0, 6, 2}.
QList<int> comboKeys(const BaseComboBox *combo)
{
    // Keys are read from item data, not from the displayed text, so the checks do not depend on
    // the language.
    QList<int> keys;
    for (int i = 0; i < combo->comboBox()->count(); ++i)
        keys.append(combo->comboBox()->itemData(i).toInt());
    return keys;
}

} // namespace

// The configurations screens and the settings wizard on the shipped store,
// offscreen in a real main window: their rows, the commands they give the
// controller (and the ones they refuse), their rebuild on the profiles the
// controller reports, and the wizard opened by a refused start.
class TstConfigurations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screensOpenFromTheirEntriesAndComeBack();
    void activeConfigurationListsProfilesHoldingData_data();
    void activeConfigurationListsProfilesHoldingData();
    void screensFollowTheProfiles();
    void loadScreenWarnsEachTimeWithoutProfiles();
    void commands_data();
    void commands();
    void progressClosesWhenTheControllerClearsTheCommand();
    void profileOutsideTheRangeIsNeverWritten();
    void wizardRows_data();
    void wizardRows();
    void wizardEntryConfirmsItsDatum_data();
    void wizardEntryConfirmsItsDatum();
    void wizardMarksFollowTheCheck();
    void unconfirmedStartOpensTheWizard_data();
    void unconfirmedStartOpensTheWizard();
    void screenshots_data();
    void screenshots();

private:
    // All checks read through the stack's current form, so a form that was rebuilt and replaced is
    // picked up without keeping a pointer to it.
    BaseForm *current() const { return m_window->stackedForm()->currentForm(); }
    // Sends a key to the focused row's widget, the way the panel's keys reach a screen.
    void press(Qt::Key key);
    // Shows OptionsMenu among the main menu's forms, as "Настройки" does.
    void showOptionsMenu();
    // Opens ConfigurationsForm through ScreenTest and returns it, or null if it could not be
    // opened.
    BaseForm *showConfigurations();
    // Shows a profile screen among its siblings, as its button does.
    BaseForm *showProfileScreen(int index);
    // Opens a SettingsWizardForm on its own and returns it once it is current.
    BaseForm *showWizard();
    // Reports every wizard datum with the given value and withdraws the controller's confirmation.
    void reportWizardData(float value);

    // Each test gets its own store, so values reported in one test never carry over to the next.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    // Built only by the tests that need a ParametersCheck; cleanup resets it before the store it
    // was built on.
    std::unique_ptr<ParametersCheck> m_check;
    // Every id the access hook was asked for, in order; commands expects exactly one id per button
    // press.
    QList<quint16> m_asked;
    // What the access hook answers; init sets it back to true.
    bool m_granted = true;
};

void TstConfigurations::initTestCase()
{
    // Answer is used as a data column in commands_data, which requires a registered metatype.
    qRegisterMetaType<Answer>();
    // If the panel style and its font cannot be loaded, the whole test case stops here.
    QVERIFY(ScreenTest::loadPanelStyle(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf")));
}

void TstConfigurations::init()
{
    // A fresh fixture for each test function and each data row.
    m_store = std::make_unique<StoreFixture>();
    ScreenTest::useStore(*m_store);
    m_asked.clear();
    m_granted = true;
    // Replaces the access check for the whole test: it logs the asked id and grants or refuses
    // according to m_granted, so a refused command can be checked without entering any password.
    GuiContext::isAccess = [this](QWidget *, quint16 id, int, const QString &) {
        m_asked.append(id);
        return m_granted;
    };
    // Reported before the window is shown, so the window starts from these values.
    m_store->report(paramAccessLevel, 3);
    m_store->report(paramState, 0);
    m_window = ScreenTest::showWindow();
    QVERIFY(m_window);
}

void TstConfigurations::cleanup()
{
    // Torn down in reverse order of creation: the window, built last on the store, goes first,
    // then the check, then the store.
    ScreenTest::tearDown(m_window);
    m_check.reset();
    m_store.reset();
}

void TstConfigurations::press(Qt::Key key)
{
    // The key goes to the row widget of the current row, not to the form, just as a physical key
    // would reach the focused entry.
    QTest::keyClick(current()->rowWidget(current()->currentRow()), key);
    QTest::qWait(settleMs);
}

void TstConfigurations::showOptionsMenu()
{
    QVERIFY(ScreenTest::openScreen(*m_window, QStringLiteral("OptionsMenu"), settleMs));
}

BaseForm *TstConfigurations::showConfigurations()
{
    return ScreenTest::openScreen(*m_window, QStringLiteral("ConfigurationsForm"), settleMs);
}

BaseForm *TstConfigurations::showProfileScreen(int index)
{
    // Index 0 picks the save screen and any other index the load screen, the same order as the two
    // profile buttons on the configurations screen.
    return ScreenTest::openScreen(*m_window,
                                  index == 0 ? QStringLiteral("SaveConfigurationForm")
                                             : QStringLiteral("LoadConfigurationForm"),
                                  settleMs);
}

BaseForm *TstConfigurations::showWizard()
{
    // The factory is handed a list with the wizard as its only form and index 0, so the wizard
    // becomes current once the wait has passed.
    m_window->openForms([] { return QList<BaseForm *> { new SettingsWizardForm }; }, 0);
    QTest::qWait(settleMs);
    return current();
}

// Every datum of the check set and the controller's confirmation withdrawn:
// every entry starts unconfirmed.
void TstConfigurations::reportWizardData(float value)
{
    // The general ids come first and the filter ids after them, the same order the wizard builds
    // its rows in.
    QList<quint16> ids(std::begin(ParametersCheck::generalIdList), std::end(ParametersCheck::generalIdList));
    ids.append(
        QList<quint16>(std::begin(ParametersCheck::filterIdList), std::end(ParametersCheck::filterIdList)));
    for (const quint16 id : ids) {
        // Min 0 and max 1000 bound every datum, so an entry of 5000 is out of range while 42 and
        // 55 are inside it.
        m_store->report(id, 0.0f, ParamCmd::Min);
        m_store->report(id, 1000.0f, ParamCmd::Max);
        m_store->report(id, value);
    }
    // Reported last, after all the data, so every entry starts out unconfirmed.
    m_store->report(ParametersCheck::paramConfirmed, 0);
}

// Keys only: Настройки > Конфигурации, into each profile screen and back,
// every return focusing the entry that opened the screen.
void TstConfigurations::screensOpenFromTheirEntriesAndComeBack()
{
    // Mask 1 holds profile 1, so the load screen has a row and opens without a warning.
    m_store->report(ConfigurationsForm::paramProfiles, 1);
    showOptionsMenu();
    QCOMPARE(className(current()), QStringLiteral("OptionsMenu"));
    // Система, Пароли, Телемеханика, Единицы измерения, Интерфейс, then
    // Конфигурации.
    const int entry = buttonTexts(current()).indexOf(QStringLiteral("Конфигурации"));
    // The configurations entry is the sixth button of the options menu, at index 5.
    QCOMPARE(entry, 5);
    current()->setCurrentWidget(entry);
    // Focus follows setCurrentWidget only after events have run, so the check retries until it
    // holds.
    QTRY_VERIFY(current()->rowWidget(entry)->hasFocus());
    press(Qt::Key_Return);
    QCOMPARE(className(current()), QStringLiteral("ConfigurationsForm"));
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("КОНФИГУРАЦИИ"));
    // All five command buttons are shown in this order, so rows 2 and 3 are the two profile
    // screens and row 4 is the combo.
    QCOMPARE(buttonTexts(current()),
             QStringList({ "Сохранить конфигурацию на USB носитель", "Загрузить конфигурацию с USB носителя",
                           "Сохранить уставки в профиль", "Загрузить уставки из профиля",
                           "Сбросить все уставки по умолчанию" }));
    // The only parameter row on the screen is the active configuration, and it sits at row 4.
    QCOMPARE(FormRows::paramIds(current()), QList<quint16> { ConfigurationsForm::paramActive });
    QCOMPARE(FormRows::paramId(current(), 4), ConfigurationsForm::paramActive);
    QVERIFY(FormRows::isReadableName(FormRows::nameLabel(current(), 4)->text()));

    const QStringList titles { "СОХРАНЕНИЕ УСТАВОК В ПРОФИЛЬ", "ЗАГРУЗКА УСТАВОК ИЗ ПРОФИЛЯ" };
    // Rows 2 and 3 open the save and the load screen in turn; Escape must bring back the
    // configurations screen with the row that opened it current and focused.
    for (int screen = 0; screen < 2; ++screen) {
        const int row = 2 + screen;
        current()->setCurrentWidget(row);
        QTRY_VERIFY(current()->rowWidget(row)->hasFocus());
        press(Qt::Key_Return);
        QCOMPARE(m_window->headerWidget()->title(), titles.at(screen));
        QVERIFY(current()->rowCount() > 0);
        press(Qt::Key_Escape);
        QCOMPARE(className(current()), QStringLiteral("ConfigurationsForm"));
        QCOMPARE(current()->currentRow(), row);
        QTRY_VERIFY(current()->rowWidget(row)->hasFocus());
    }
    // One more Escape goes back to the options menu with the configurations entry current and
    // focused again.
    press(Qt::Key_Escape);
    QCOMPARE(className(current()), QStringLiteral("OptionsMenu"));
    QCOMPARE(current()->currentRow(), entry);
    QTRY_VERIFY(current()->rowWidget(entry)->hasFocus());
}

void TstConfigurations::activeConfigurationListsProfilesHoldingData_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("unbranded");
    QTest::addColumn<QList<int>>("keys");
    // Bits 0 to 4 of the mask stand for profiles 1 to 5, and keys 0 and 6 always come first. For
    // example, 0b10001 sets bits 0 and 4, giving profiles 1 and 5 and so keys {0, 6, 1, 5}; bit 5
    // (0b100000) lies past profile 5 and adds nothing.
    QTest::newRow("no profile") << 0 << false << QList<int> { 0, 6 };
    QTest::newRow("profile 2") << 0b00010 << false << QList<int> { 0, 6, 2 };
    QTest::newRow("profiles 1 and 5") << 0b10001 << false << QList<int> { 0, 6, 1, 5 };
    QTest::newRow("all profiles") << 0b11111 << false << QList<int> { 0, 6, 1, 2, 3, 4, 5 };
    QTest::newRow("no sixth profile") << 0b100000 << false << QList<int> { 0, 6 };
    QTest::newRow("unbranded panel") << 0b00100 << true << QList<int> { 0, 6, 3 };
}

void TstConfigurations::activeConfigurationListsProfilesHoldingData()
{
    QFETCH(int, mask);
    QFETCH(bool, unbranded);
    QFETCH(QList<int>, keys);
    // The screen is built with a scratch folder as the current directory, so whether a "logo.no"
    // marker exists is decided by this test alone.
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (unbranded) {
        // Opening the file for writing creates it empty; it closes when it goes out of scope, and
        // the folder is removed with it afterwards.
        QFile marker(QStringLiteral("logo.no"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    m_store->report(ConfigurationsForm::paramProfiles, float(mask));
    BaseForm *form = showConfigurations();
    // The current directory is restored once the screen is built; the checks below only look at
    // what was read while building.
    QDir::setCurrent(previous);

    const auto *combo = qobject_cast<BaseComboBox *>(form->rowWidget(4));
    QVERIFY(combo);
    QCOMPARE(comboKeys(combo), keys);
    // The first item's text depends on the marker file, the second is fixed, and each further item
    // is "Профиль N" for its key.
    QCOMPARE(combo->comboBox()->itemText(0),
             unbranded ? QStringLiteral("Zididu") : QStringLiteral("Основной"));
    QCOMPARE(combo->comboBox()->itemText(1), QStringLiteral("Zazuvivi"));
    for (int i = 2; i < keys.size(); ++i)
        QCOMPARE(combo->comboBox()->itemText(i), QStringLiteral("Профиль %1").arg(keys.at(i)));
}

// A new profile mask rebuilds the screen on show with the row focused; under
// a dialog the rebuild waits for it to close.
void TstConfigurations::screensFollowTheProfiles()
{
    m_store->report(ConfigurationsForm::paramProfiles, 0);
    // A QPointer shows whether the form was deleted when the mask changed.
    QPointer<BaseForm> form = showConfigurations();
    form->setCurrentWidget(4);
    QTRY_VERIFY(form->rowWidget(4)->hasFocus());
    // A new mask while the screen is on show replaces the form: the old one is gone, the new one
    // lists profile 2, and row 4 is current and focused again.
    m_store->report(ConfigurationsForm::paramProfiles, 0b00010);
    QTest::qWait(settleMs);
    QVERIFY(form.isNull());
    QCOMPARE(className(current()), QStringLiteral("ConfigurationsForm"));
    QCOMPARE(comboKeys(qobject_cast<BaseComboBox *>(current()->rowWidget(4))), QList<int>({ 0, 6, 2 }));
    QCOMPARE(current()->currentRow(), 4);
    QTRY_VERIFY(current()->rowWidget(4)->hasFocus());

    form = showProfileScreen(1);
    QCOMPARE(buttonTexts(form), QStringList { "Профиль 2" });
    // The dialog is a child of the form; while it is open a new mask must not rebuild the form, so
    // the form stays current.
    auto *dialog = new MessageDialog(QStringLiteral("..."), MessageDialog::Information, form);
    dialog->show();
    m_store->report(ConfigurationsForm::paramProfiles, 0b01010);
    QTest::qWait(settleMs);
    QCOMPARE(current(), form.data());
    dialog->accept();
    // The rebuild happens only after the dialog closes, and then lists profiles 2 and 4 from mask
    // 0b01010.
    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 2000);
    QCOMPARE(className(current()), QStringLiteral("LoadConfigurationForm"));
    QCOMPARE(buttonTexts(current()), QStringList({ "Профиль 2", "Профиль 4" }));

    // Changed while the sibling was on show: rebuilt when shown again.
    m_window->stackedForm()->slotPrevForm();
    m_store->report(ConfigurationsForm::paramProfiles, 0b00001);
    m_window->stackedForm()->slotNextForm();
    QTest::qWait(settleMs);
    QCOMPARE(className(current()), QStringLiteral("LoadConfigurationForm"));
    QCOMPARE(buttonTexts(current()), QStringList { "Профиль 1" });
}

void TstConfigurations::loadScreenWarnsEachTimeWithoutProfiles()
{
    const QString warning
        = QStringLiteral("Профили для загрузки отсутствуют!\nНеобходимо сохранить хотя бы один профиль");
    // Masks 0 and 0b100000 hold no profile from 1 to 5, so the load screen has no rows and warns;
    // 0b00100 holds profile 3, giving one row and no warning.
    for (const int mask : { 0, 0b100000, 0b00100 }) {
        m_store->report(ConfigurationsForm::paramProfiles, float(mask));
        // Answer::No dismisses each warning, and the watch records it.
        DialogWatch watch(m_window.get(), Answer::No);
        BaseForm *load = showProfileScreen(1);
        QCOMPARE(load->rowCount(), mask == 0b00100 ? 1 : 0);
        // Away to the save screen and back.
        m_window->stackedForm()->slotNextForm();
        QTest::qWait(settleMs);
        // Two steps forward return to the load screen from the save screen, which shows the load
        // screen a second time.
        m_window->stackedForm()->slotNextForm();
        QTest::qWait(settleMs);
        QCOMPARE(current(), load);
        // Without profiles the warning must appear on each showing, twice in all, and not only the
        // first time.
        const QStringList expected = mask == 0b00100 ? QStringList() : QStringList { warning, warning };
        QCOMPARE(watch.messages, expected);
    }
}

void TstConfigurations::commands_data()
{
    // Each row gives the button pressed and the id that must be asked for access. That same id
    // must be the one written, and "written" is the value written to it, or 0 for no write.
    // motorState is reported as the motor state, and answer is what the question gets.
    QTest::addColumn<int>("screen"); // 0 ConfigurationsForm, 1 save, 2 load
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("accessId");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("motorState");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::addColumn<int>("written"); // 0: nothing written
    QTest::addColumn<QString>("progress"); // empty: no progress dialog

    const QString saveUsb = "Сохранить конфигурацию на USB носитель";
    const QString saveUsbAsk = "Сохранить конфигурацию на USB накопитель?";
    const QString saveUsbWait = "Сохранение конфигурации на USB накопитель...";
    // Saving to USB is allowed even with a running motor state; it asks first and writes 1 with a
    // progress dialog.
    QTest::newRow("usb save, yes") << 0 << saveUsb << 1080 << true << 0 << Answer::Yes << saveUsbAsk << ""
                                   << 1 << saveUsbWait;
    QTest::newRow("usb save while running, yes")
        << 0 << saveUsb << 1080 << true << 2 << Answer::Yes << saveUsbAsk << "" << 1 << saveUsbWait;
    QTest::newRow("usb save, no") << 0 << saveUsb << 1080 << true << 0 << Answer::No << saveUsbAsk << "" << 0
                                  << "";
    QTest::newRow("usb save, left alone")
        << 0 << saveUsb << 1080 << true << 0 << Answer::LeftAlone << saveUsbAsk << "" << 0 << "";
    // A refused access asks nothing and writes nothing, although the access id is still asked.
    QTest::newRow("usb save, refused") << 0 << saveUsb << 1080 << false << 0 << Answer::Yes << ""
                                       << "" << 0 << "";

    const QString loadUsb = "Загрузить конфигурацию с USB носителя";
    const QString loadUsbAsk = "Загрузить конфигурацию с USB накопителя?";
    const QString loadUsbStop = "Для загрузки конфигурации остановите двигатель!";
    QTest::newRow("usb load, yes") << 0 << loadUsb << 1081 << true << 0 << Answer::Yes << loadUsbAsk << ""
                                   << 1 << "Загрузка конфигурации с USB накопителя...";
    // Loading with motor states 2 and 3 shows the stop-motor message instead of the question, and
    // writes nothing.
    QTest::newRow("usb load, running")
        << 0 << loadUsb << 1081 << true << 2 << Answer::Yes << "" << loadUsbStop << 0 << "";
    QTest::newRow("usb load, stopping")
        << 0 << loadUsb << 1081 << true << 3 << Answer::Yes << "" << loadUsbStop << 0 << "";
    QTest::newRow("usb load, refused") << 0 << loadUsb << 1081 << false << 0 << Answer::Yes << ""
                                       << "" << 0 << "";

    const QString reset = "Сбросить все уставки по умолчанию";
    const QString resetAsk = "Сбросить значения всех уставок по умолчанию?";
    // The reset writes 1 after "Да" but shows no progress dialog.
    QTest::newRow("reset, yes") << 0 << reset << 1078 << true << 0 << Answer::Yes << resetAsk << "" << 1
                                << "";
    QTest::newRow("reset, no") << 0 << reset << 1078 << true << 0 << Answer::No << resetAsk << "" << 0 << "";
    QTest::newRow("reset, refused") << 0 << reset << 1078 << false << 0 << Answer::Yes << ""
                                    << "" << 0 << "";

    // Save rows use profile buttons on the save screen, which lists every profile; the value
    // written is the profile number, so profile 3 writes 3.
    QTest::newRow("save profile 3, yes")
        << 1 << "Профиль 3" << 1075 << true << 0 << Answer::Yes << "Сохранить уставки в профиль 3?"
        << "" << 3 << "Сохранение уставок в профиль 3...";
    QTest::newRow("save profile 5, yes")
        << 1 << "Профиль 5" << 1075 << true << 0 << Answer::Yes << "Сохранить уставки в профиль 5?"
        << "" << 5 << "Сохранение уставок в профиль 5...";
    QTest::newRow("save profile 1, no")
        << 1 << "Профиль 1" << 1075 << true << 0 << Answer::No << "Сохранить уставки в профиль 1?"
        << "" << 0 << "";
    QTest::newRow("save profile 1, refused") << 1 << "Профиль 1" << 1075 << false << 0 << Answer::Yes << ""
                                             << "" << 0 << "";

    const QString loadStop = "Для загрузки уставок остановите двигатель!";
    // With mask 0b01010, the load screen offers only profiles 2 and 4.
    QTest::newRow("load profile 4, yes")
        << 2 << "Профиль 4" << 1076 << true << 0 << Answer::Yes << "Загрузить уставки из профиля 4?"
        << "" << 4 << "Загрузка уставок из профиля 4...";
    QTest::newRow("load profile 2, left alone")
        << 2 << "Профиль 2" << 1076 << true << 0 << Answer::LeftAlone << "Загрузить уставки из профиля 2?"
        << "" << 0 << "";
    QTest::newRow("load profile 2, running")
        << 2 << "Профиль 2" << 1076 << true << 2 << Answer::Yes << "" << loadStop << 0 << "";
    QTest::newRow("load profile 2, refused") << 2 << "Профиль 2" << 1076 << false << 0 << Answer::Yes << ""
                                             << "" << 0 << "";
}

// Each command: the access check, the motor check for loads, the question,
// and only on "Да" exactly one write of the command's value, with a
// progress dialog bound to it where the operation takes time.
void TstConfigurations::commands()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(int, accessId);
    QFETCH(bool, granted);
    QFETCH(int, motorState);
    QFETCH(Answer, answer);
    QFETCH(QString, question);
    QFETCH(QString, message);
    QFETCH(int, written);
    QFETCH(QString, progress);
    // Profiles 2 and 4 hold data, so the load rows find their buttons.
    m_store->report(ConfigurationsForm::paramProfiles, 0b01010);
    m_store->report(paramState, float(motorState));
    m_granted = granted;
    // Screen 0 is the configurations screen; screens 1 and 2 map to save index 0 and load index 1.
    BaseForm *form = screen == 0 ? showConfigurations() : showProfileScreen(screen - 1);
    PushButton *target = buttonWithText(form, button);
    QVERIFY(target);

    // The watch and the spy are set up just before the press, so only the writes and dialogs of
    // this command are counted.
    DialogWatch watch(m_window.get(), answer);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(target, Qt::Key_Return);
    // Three pauses give the access check, the question, the write and the progress dialog time to
    // run in turn.
    QTest::qWait(3 * settleMs);

    // Access is asked exactly once, before the motor state or any question is considered.
    QCOMPARE(m_asked, QList<quint16> { quint16(accessId) });
    QCOMPARE(watch.questions, question.isEmpty() ? QStringList() : QStringList { question });
    QCOMPARE(watch.messages, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(writes.size(), written ? 1 : 0);
    if (written) {
        QCOMPARE(writes.at(0).at(0).toInt(), accessId);
        // The written word is decoded as a float, so "save profile 5, yes" must read 5.0.
        QCOMPARE(unTypeData::fromWord(writes.at(0).at(1).toUInt()).toFloat(), float(written));
    }
    QCOMPARE(watch.progress.size(), progress.isEmpty() ? 0 : 1);
    if (!progress.isEmpty()) {
        ProgressBarDialog *dialog = watch.progress.at(0);
        QVERIFY(dialog && dialog->isVisible());
        // The text starts with the row's progress line followed by an elapsed-time line, which
        // must still read under ten seconds.
        QVERIFY2(dialog->text().startsWith(progress + QStringLiteral("\nпрошло 00:0")),
                 qPrintable(dialog->text()));
        // The dialog is rejected so that it does not stay open when the window is torn down.
        dialog->reject();
    }
}

void TstConfigurations::progressClosesWhenTheControllerClearsTheCommand()
{
    BaseForm *form = showProfileScreen(0);
    // The default store values are enough here, since the save screen offers every profile.
    DialogWatch watch(m_window.get(), Answer::Yes);
    QTest::keyClick(buttonWithText(form, QStringLiteral("Профиль 2")), Qt::Key_Return);
    QTRY_COMPARE(watch.progress.size(), 1);
    const QPointer<ProgressBarDialog> dialog = watch.progress.at(0);
    // Values that are still set, or that belong to the other command, leave the dialog open; only
    // clearing the save command's own parameter closes it.
    m_store->report(ConfigurationsForm::paramSaveProfile, 2);
    m_store->report(ConfigurationsForm::paramLoadProfile, 0);
    QTest::qWait(settleMs);
    QVERIFY(dialog && dialog->isVisible());
    m_store->report(ConfigurationsForm::paramSaveProfile, 0);
    QTRY_VERIFY(dialog.isNull());
}

// The only profile writes are the screens' commands, one per profile 1 to
// 5, each writing its own number.
void TstConfigurations::profileOutsideTheRangeIsNeverWritten()
{
    m_store->report(ConfigurationsForm::paramProfiles, 0b11111);
    for (const int screen : { 0, 1 }) {
        const auto *form = qobject_cast<BaseRowsForm *>(showProfileScreen(screen));
        QVERIFY(form);
        const QList<FormRow> rows = form->formRows();
        // Each screen has exactly profileCount rows, and row N-1 writes the number N to the
        // screen's own command id, so 0 or 6 can never be written.
        QCOMPARE(rows.size(), ConfigurationsForm::profileCount);
        for (int profile = 1; profile <= rows.size(); ++profile) {
            const FormRow &row = rows.at(profile - 1);
            QCOMPARE(row.kind, FormRow::Command);
            QCOMPARE(row.command.id,
                     screen == 0 ? ConfigurationsForm::paramSaveProfile
                                 : ConfigurationsForm::paramLoadProfile);
            QCOMPARE(row.command.value, float(profile));
        }
    }
}

void TstConfigurations::wizardRows_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<quint16>>("without");
    QTest::addColumn<bool>("filterRows");
    // method and filter are reported as they are; "without" lists the general ids left out, and
    // filterRows tells whether the filter ids follow. Filter values 1 and 3 both bring the filter
    // rows in.
    QTest::newRow("motor inductance, no filter") << 0 << 0 << QList<quint16> { 697 } << false;
    QTest::newRow("phase resistance, filter") << 1 << 1 << QList<quint16> { 696 } << true;
    QTest::newRow("both, filter") << 2 << 3 << QList<quint16> {} << true;
}

void TstConfigurations::wizardRows()
{
    QFETCH(int, method);
    QFETCH(int, filter);
    QFETCH(QList<quint16>, without);
    QFETCH(bool, filterRows);
    m_store->report(ParametersCheck::paramInductanceMethod, float(method));
    m_store->report(ParametersCheck::paramFilterPresent, float(filter));
    BaseForm *wizard = showWizard();
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("МАСТЕР НАСТРОЕК"));
    QList<quint16> expected;
    // The expected ids are built in the wizard's own order: general ids first, then filter ids.
    for (const quint16 id : ParametersCheck::generalIdList)
        if (!without.contains(id))
            expected.append(id);
    if (filterRows)
        for (const quint16 id : ParametersCheck::filterIdList)
            expected.append(id);
    QCOMPARE(FormRows::paramIds(wizard), expected);
    QCOMPARE(wizard->rowCount(), expected.size());
    for (int row = 0; row < wizard->rowCount(); ++row) {
        // Every wizard row is an edit widget whose name label is readable; on failure, the row's
        // id is printed.
        QVERIFY(qobject_cast<BaseEditWidget *>(wizard->rowWidget(row)));
        QVERIFY2(FormRows::isReadableName(FormRows::nameLabel(wizard, row)->text()),
                 qPrintable(QString::number(FormRows::paramId(wizard, row))));
    }

    // Another method or filter: built anew, the focused row kept.
    const QPointer<BaseForm> before = wizard;
    // Row 3 is made current before the filter flips, to show that a rebuild keeps the current row.
    before->setCurrentWidget(3);
    // Flipping the filter value rebuilds the wizard: the old form is deleted and the filter rows,
    // three of them, are added or removed.
    m_store->report(ParametersCheck::paramFilterPresent, filter ? 0.0f : 1.0f);
    QTest::qWait(settleMs);
    QVERIFY(before.isNull());
    QCOMPARE(FormRows::paramIds(current()).size(), expected.size() + (filterRows ? -3 : 3));
    QCOMPARE(current()->currentRow(), 3);

    // Escape leaves the wizard for the main menu.
    press(Qt::Key_Escape);
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
}

void TstConfigurations::wizardEntryConfirmsItsDatum_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("writes");
    // "42" equals the stored value: the datum is confirmed with no write. "55" is written and
    // confirmed. "0" is written but confirms nothing and brings a message. "5000" is above the max
    // of 1000: no write and no confirmation.
    QTest::newRow("the stored value") << "42" << true << 0;
    QTest::newRow("a new value") << "55" << true << 1;
    QTest::newRow("zero") << "0" << false << 1;
    QTest::newRow("out of range") << "5000" << false << 0;
}

// Only the datum entered loses its red mark, also when the entry equals the
// stored value; an entry of 0 confirms nothing, and the operator is told so.
void TstConfigurations::wizardEntryConfirmsItsDatum()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);
    QFETCH(int, writes);
    reportWizardData(42.0f);
    // The check is built after the data are reported, so it starts from unconfirmed entries.
    m_check = std::make_unique<ParametersCheck>(m_store->params.get());
    // The wizard reaches the check through this hook.
    GuiContext::parametersCheck = [this] { return m_check.get(); };
    BaseForm *wizard = showWizard();
    BaseEditWidget *entered = nullptr;
    for (int row = 0; row < wizard->rowCount(); ++row) {
        auto *edit = qobject_cast<BaseEditWidget *>(wizard->rowWidget(row));
        // Before any entry, every row carries the warning mark and its line edit a state of 3 or
        // more.
        QVERIFY(edit->isWarning());
        QCOMPARE(edit->lineEdit()->property("state").toInt() >= 3, true);
        if (edit->paramId() == paramMotorCurrent)
            entered = edit;
    }
    QVERIFY(entered);
    // Messages of a refused value are acknowledged.
    DialogWatch watch(m_window.get(), Answer::No);
    QSignalSpy written(m_store->params.get(), &Parameters::signalParamWrite);
    // The first Return opens editing, the typed text goes into the line edit, and a second Return
    // commits it.
    QTest::keyClick(entered, Qt::Key_Return);
    QVERIFY(entered->isEditing());
    QTest::keyClicks(entered->lineEdit(), typed);
    QTest::keyClick(entered->lineEdit(), Qt::Key_Return);
    QTest::qWait(settleMs);

    QCOMPARE(written.size(), writes);
    QCOMPARE(watch.messages.contains(QStringLiteral("Значение 0 не подтверждает параметр.\n"
                                                    "Введите действительное значение")),
             typed == QLatin1String("0"));
    QCOMPARE(m_check->entry(paramMotorCurrent)->confirmed, confirmed);
    QCOMPARE(entered->isWarning(), !confirmed);
    // Asking for state 0 afterwards shows whether the warning still overrides it: 0 only when
    // confirmed, otherwise 3.
    entered->setState(0);
    QCOMPARE(entered->lineEdit()->property("state").toInt(), confirmed ? 0 : 3);
    // All other rows keep their mark, since one entry confirms only its own datum.
    for (int row = 0; row < wizard->rowCount(); ++row) {
        auto *edit = qobject_cast<BaseEditWidget *>(wizard->rowWidget(row));
        if (edit != entered)
            QVERIFY2(edit->isWarning(), qPrintable(QString::number(edit->paramId())));
    }
}

// Confirmed data show no mark; a change made elsewhere while no wizard
// entry is recent withdraws every confirmation, and the marks come back.
void TstConfigurations::wizardMarksFollowTheCheck()
{
    reportWizardData(42.0f);
    // The controller's confirmation is reported before the check is built, so every entry starts
    // confirmed.
    m_store->report(ParametersCheck::paramConfirmed, 1);
    m_check = std::make_unique<ParametersCheck>(m_store->params.get());
    GuiContext::parametersCheck = [this] { return m_check.get(); };
    QVERIFY(m_check->entry(paramCableLength)->confirmed);
    BaseForm *wizard = showWizard();
    for (int row = 0; row < wizard->rowCount(); ++row)
        QVERIFY(!qobject_cast<BaseEditWidget *>(wizard->rowWidget(row))->isWarning());

    // Changing a datum from 42 to 43 while no wizard entry is recent withdraws every confirmation,
    // so every row is marked again.
    m_store->report(paramCableLength, 43.0f);
    QTest::qWait(settleMs);
    for (int row = 0; row < wizard->rowCount(); ++row)
        QVERIFY(qobject_cast<BaseEditWidget *>(wizard->rowWidget(row))->isWarning());
}

void TstConfigurations::unconfirmedStartOpensTheWizard_data()
{
    QTest::addColumn<int>("confirmRequired");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("wizard");
    // A start is refused only when confirmation is required (1) and the data are unconfirmed; not
    // required (0) lets even unconfirmed data start.
    QTest::newRow("unconfirmed") << 1 << false << true;
    QTest::newRow("confirmed") << 1 << true << false;
    QTest::newRow("not required") << 0 << false << false;
}

// Start with unconfirmed data: refused with a message, then the wizard is
// on show; otherwise the start goes on.
void TstConfigurations::unconfirmedStartOpensTheWizard()
{
    QFETCH(int, confirmRequired);
    QFETCH(bool, confirmed);
    QFETCH(bool, wizard);
    m_store->report(paramConfirmRequired, float(confirmRequired));
    // The hooks replace the confirmation state and the wizard factory, so the start path is tested
    // without a ParametersCheck.
    GuiContext::isConfirmed = [confirmed] { return confirmed; };
    GuiContext::settingsWizard = [] { return new SettingsWizardForm; };
    DialogWatch watch(m_window.get(), Answer::No);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    // Starting through the window's own slot; Answer::No acknowledges the refusal message.
    m_window->slotStartCcs();
    QTest::qWait(settleMs);

    QCOMPARE(watch.messages.contains(
                 QStringLiteral("ПУСК ЗАПРЕЩЕН\nНеобходимо подтвердить параметры в мастере настроек")),
             wizard);
    QCOMPARE(className(current()) == QLatin1String("SettingsWizardForm"), wizard);
    bool started = false;
    // The start is seen as any write to the start command id, since other writes may come along
    // with it.
    for (const QList<QVariant> &write : writes)
        started = started || write.at(0).toInt() == paramStartCommand;
    QCOMPARE(started, !wizard);
}

void TstConfigurations::screenshots_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    // Two languages times five screens make ten rows, each named "screen language".
    for (const QString language : { "ru", "en" })
        for (const QString screen :
             { "configurations", "saveconfiguration", "loadconfiguration", "settingswizard", "progress" })
            QTest::newRow(qPrintable(screen + " " + language)) << screen << language;
}

// Every screen with all its rows, and a progress dialog, for review by eye.
void TstConfigurations::screenshots()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    // Held for the whole row, so the screens are built with that language's texts.
    const Language texts(language);
    // Profiles 1, 3 and 5, method 2 and filter 1 show every profile row and every wizard row.
    m_store->report(ConfigurationsForm::paramProfiles, 0b10101);
    m_store->report(ParametersCheck::paramInductanceMethod, 2);
    m_store->report(ParametersCheck::paramFilterPresent, 1);
    reportWizardData(42.0f);
    m_check = std::make_unique<ParametersCheck>(m_store->params.get());
    GuiContext::parametersCheck = [this] { return m_check.get(); };
    // The motor current datum is handed to the check directly, with the same value 42 that is
    // already stored.
    m_check->slotSetValueParam(paramMotorCurrent, unTypeData::fromFloat(42.0f).toU32());

    QWidget *shot = m_window.get();
    if (screen == QLatin1String("configurations")) {
        showConfigurations();
    } else if (screen == QLatin1String("saveconfiguration")) {
        showProfileScreen(0);
    } else if (screen == QLatin1String("loadconfiguration")) {
        showProfileScreen(1);
    } else if (screen == QLatin1String("settingswizard")) {
        showWizard();
    } else {
        BaseForm *form = showConfigurations();
        // Runs the USB save command with its progress straight away, with no question, so that the
        // progress dialog can be captured.
        runFormCommand(form,
                       FormCommand::write(ConfigurationsForm::paramSaveUsb)
                           .withProgress(ConfigurationsForm::saveUsbCommand().progress));
        auto *dialog = m_window->findChild<ProgressBarDialog *>();
        QVERIFY(dialog);
        // Waits 300 ms so that the dialog has been painted before the shot, which is taken of the
        // dialog alone and not of the window.
        QTest::qWait(300);
        shot = dialog;
    }
    // Every shown screen must carry a title.
    QVERIFY(!current()->title().isEmpty());
    QVERIFY(!saveScreenshot(shot, QStringLiteral("config_%1_%2").arg(screen, language)).isEmpty());
    // Only the wizard has rows past its first page, so it is the only screen that gets a second
    // shot.
    if (screen != QLatin1String("settingswizard"))
        return;
    // The rows below the first page.
    current()->setCurrentWidget(current()->rowCount() - 1);
    QTest::qWait(settleMs);
    QVERIFY(!saveScreenshot(shot, QStringLiteral("config_%1_end_%2").arg(screen, language)).isEmpty());
}

// Builds the application and runs every private slot of the class as a test.
QTEST_MAIN(TstConfigurations)
#include "tst_configurations.moc"
