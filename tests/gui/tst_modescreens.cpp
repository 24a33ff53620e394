/*
 * Drives the start-mode and technological-mode screens and their menus in a real main window
 * through the private ScreenTest::Fixture base, which supplies m_window, m_store, apply, current
 * and the screenshot and style helpers. Each test puts (id, value) pairs into the store with
 * apply, then builds a menu's forms with createNextForm or opens a screen, and checks class names,
 * icons, dialogs, rebuilt rows or focus. The order matters: the forms a menu lists are fixed when
 * they are built, so a setup meant to change the list must be applied before createNextForm is
 * called. The screens() table names every mode screen with a store that lists it, and the data
 * functions for entry, focus and screenshot tests are made from that table.
 */
#include "basemodeform.h"
#include "basestatustextwidget.h"
#include "formrows.h"
#include "guicontext.h"
#include "jarringmodeform.h"
#include "language.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "modesmenu.h"
#include "optimizationvoltagemodeform.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "runningmodemenu.h"
#include "screenfixture.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"
#include "technologparamsmenu.h"
#include "vsdmenu.h"

#include <QPointer>
#include <QtTest>

namespace {

using FormRows::classNames;

// In the cases below, 1 stands for a stopped motor and 2 or 3 for a running one.
constexpr quint16 paramState = 13;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramBypassContactors = 1052;
// Only the low word counts: 65536 (0x10000) has a low word of 0 and brings no direct start.
constexpr quint16 paramEnergyMeterLink = 704;
// Read by its low word: 0x30001 (196609) counts as motor type 1, as the matching start-mode row
// expects.
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramOilCompany = 1330;
// At 5 the direct and soft starts drop out of the drive-3 list ("straight from the mains" rows).
constexpr quint16 paramBypassSync = 10504;
constexpr quint16 paramControlMethod = 10006;
// Passed to openScreen and waited after every key press or addForm, so that the stack and focus
// settle before checks.
constexpr int settleMs = 50;

using ScreenTest::Setup;
using FormsOfMenu = QList<BaseForm *> (*)();

// One row of the screens() table, which is used both to list screens and to find their setups.
struct Screen
{
    // Compared with FormRows::className of the form on show, and used as the tag of data rows.
    const char *className;
    // The store under which the screen is listed, with all its rows.
    Setup setup;
};

// Start-mode screens are the ones RunningModeMenu lists; all others come from ModesMenu. For
// example, RunPushModeForm counts as a start mode and PeriodicModeForm does not. It is only called
// with screen class names here.
bool isStartMode(const QString &className)
{
    return className.startsWith(QLatin1String("Run"));
}

// Every mode screen, each with a store that lists it and shows its
// conditional rows.
const QList<Screen> &screens()
{
    // Built once, on first call, and returned by reference. There are twenty entries: eleven start
    // modes with the "Run" prefix and nine technological modes. An empty setup means the fresh
    // store already lists the screen.
    static const QList<Screen> all {
        { "RunRevozarModeForm", { { paramDriveType, 3 }, { paramOilCompany, 2 }, { 1599, 1 } } },
        { "RunPickupModeForm", { { paramDriveType, 2 } } },
        { "RunSynchronFreqForm", {} },
        { "RunSkipResonantFreqForm", {} },
        { "RunPushModeForm", { { paramDriveType, 3 }, { paramAccessLevel, 3 } } },
        { "RunSwingModeForm", { { paramDriveType, 2 } } },
        { "RunDirectModeForm", { { paramDriveType, 3 } } },
        { "RunSoftModeForm", { { paramDriveType, 3 } } },
        { "RunAutoSettingMotorForm", { { paramDriveType, 1 } } },
        { "RunHighMomentForm", { { paramDriveType, 1 }, { paramMotorType, 1 } } },
        { "RunAutoAdaptationForm",
          { { paramDriveType, 2 },
            { paramMotorType, 1 },
            { paramControlMethod, 1 },
            { paramAccessLevel, 3 },
            { 1474, 1 },
            { 884, 400 } } },
        { "PeriodicModeForm", {} },
        { "AlternationFreqModeForm", {} },
        { "SoftChangeFreqModeForm", { { paramOilCompany, 4 } } },
        { "MaintenanceModeForm", { { 475, 4 } } },
        { "OptimizationVoltageModeForm", { { 961, 2 } } },
        { "JarringModeForm", { { 873, 1 } } },
        { "DelayedStartForm", {} },
        { "PumpingGasModeForm", { { 1716, 1 } } },
        { "CurrentLimitModeForm", {} },
    };
    return all;
}

// Linear search of the table; a name not in it gives an empty Setup, so nothing is applied.
Setup setupOf(const QString &className)
{
    for (const Screen &screen : screens())
        if (QLatin1String(screen.className) == className)
            return screen.setup;
    return {};
}

// Returns the message label of the first visible MessageDialog under window, or nullptr when none
// is visible. warningWhenShown treats nullptr as "no message".
QLabel *messageLabel(QWidget *window)
{
    for (MessageDialog *dialog : window->findChildren<MessageDialog *>())
        if (dialog->isVisible())
            return dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"));
    return nullptr;
}

// The first row bound to parameter id, or -1 when no row is.
int rowOf(const BaseForm *form, quint16 id)
{
    for (int row = 0; row < form->rowCount(); ++row)
        if (FormRows::paramId(form, row) == id)
            return row;
    return -1;
}

} // namespace

// The start-mode and technological-mode screens and their menus on the
// shipped store, offscreen in a real main window.
class TstModeScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startModesFollowDriveMotorAndControl_data();
    void startModesFollowDriveMotorAndControl();
    void menuIconsShowTheModeState_data();
    void menuIconsShowTheModeState();
    void warningWhenShown_data();
    void warningWhenShown();
    void pagingShowsOneWarningAtATime();
    void dependentRowsRebuildTheScreen_data();
    void dependentRowsRebuildTheScreen();
    void stateTextRows_data();
    void stateTextRows();
    void entryOpensTheScreenAndBackFocusesIt_data();
    void entryOpensTheScreenAndBackFocusesIt();
    void menusGoBackToTheirEntries();
    void maintenanceOpensTheAnalogInput();
    void screenshots_data();
    void screenshots();

private:
    // Shows a mode screen among its siblings, as its menu button would.
    BaseForm *showScreen(const QString &className);
};

void TstModeScreens::initTestCase()
{
    QVERIFY(loadPanelStyle());
}

// Each test function and each data row starts on a fresh store and window, so values reported by
// one row never reach the next.
void TstModeScreens::init()
{
    // The store is replaced before the window is shown on it.
    useNewStore();
    QVERIFY(showMainWindow());
}

void TstModeScreens::cleanup()
{
    tearDown();
}

// The result is null when the screen can't be reached; callers QVERIFY it.
BaseForm *TstModeScreens::showScreen(const QString &className)
{
    return ScreenTest::openScreen(*m_window, className, settleMs);
}

void TstModeScreens::startModesFollowDriveMotorAndControl_data()
{
    // Each row pairs a store setup with the exact, ordered class names
    // RunningModeMenu::createNextForm must return.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("modes");
    // Flying restart, synchronised start and resonance skipping are always
    // there; the rest follows drive type t, motor type m (low word of 782)
    // and control method c.
    const QStringList always { "RunPickupModeForm", "RunSynchronFreqForm", "RunSkipResonantFreqForm" };
    // Jogging and swing start, listed for drive types 2 and 3 unless motor type 1 with control
    // method 1 takes them out.
    const QStringList pushSwing { "RunPushModeForm", "RunSwingModeForm" };
    const QStringList directSoft { "RunDirectModeForm", "RunSoftModeForm" };
    // Drive type 1 gets auto-setting of the motor on top of jogging and swing.
    const QStringList ownDrive { "RunPushModeForm", "RunSwingModeForm", "RunAutoSettingMotorForm" };
    const QStringList revozar { "RunRevozarModeForm" };
    const QStringList direct { "RunDirectModeForm" };
    const QStringList highMoment { "RunHighMomentForm" };
    const QStringList adaptation { "RunAutoAdaptationForm" };

    // With no drive type reported, only the three modes that are always there remain.
    QTest::newRow("no drive") << Setup {} << always;
    QTest::newRow("t4") << Setup { { paramDriveType, 4 } } << always;
    QTest::newRow("t1 m0") << Setup { { paramDriveType, 1 } } << always + ownDrive;
    QTest::newRow("t1 m1 c1") << Setup {
        { paramDriveType, 1 }, { paramMotorType, 1 }, { paramControlMethod, 1 }
    } << always + ownDrive + highMoment;
    QTest::newRow("t2 m0, no bypass") << Setup { { paramDriveType, 2 } } << always + pushSwing;
    // The direct start needs both the bypass contactors and the meter link; the next two rows drop
    // one of them.
    QTest::newRow("t2 m0, bypass and meter")
        << Setup { { paramDriveType, 2 }, { paramBypassContactors, 1 }, { paramEnergyMeterLink, 1 } }
        << always + pushSwing + direct;
    QTest::newRow("t2 m0, bypass without meter")
        << Setup { { paramDriveType, 2 }, { paramBypassContactors, 1 } } << always + pushSwing;
    QTest::newRow("t2 m0, meter in the high word only")
        << Setup { { paramDriveType, 2 }, { paramBypassContactors, 1 }, { paramEnergyMeterLink, 65536 } }
        << always + pushSwing;
    QTest::newRow("t2 m1 c0") << Setup { { paramDriveType, 2 }, { paramMotorType, 1 } }
                              << always + pushSwing + highMoment;
    // Motor type 1 under control method 1 on drive 2 trades jogging and swing for auto-adaptation
    // only.
    QTest::newRow("t2 m1 c1") << Setup {
        { paramDriveType, 2 }, { paramMotorType, 1 }, { paramControlMethod, 1 }
    } << always + adaptation;
    QTest::newRow("t2 m1 in the low word, c1")
        << Setup { { paramDriveType, 2 }, { paramMotorType, 0x30001 }, { paramControlMethod, 1 } }
        << always + adaptation;
    // Motor type 2 leaves nothing but the three constant modes.
    QTest::newRow("t2 m2") << Setup { { paramDriveType, 2 }, { paramMotorType, 2 } } << always;
    QTest::newRow("t3 m0") << Setup { { paramDriveType, 3 } } << always + pushSwing + directSoft;
    QTest::newRow("t3 m0, straight from the mains")
        << Setup { { paramDriveType, 3 }, { paramBypassSync, 5 } } << always + pushSwing;
    QTest::newRow("t3 m1 c1") << Setup {
        { paramDriveType, 3 }, { paramMotorType, 1 }, { paramControlMethod, 1 }
    } << always + directSoft;
    QTest::newRow("t3 m1 c1, straight from the mains") << Setup {
        { paramDriveType, 3 }, { paramMotorType, 1 }, { paramControlMethod, 1 }, { paramBypassSync, 5 }
    } << always;
    // Company 2 puts the special-algorithm screen first, ahead of the constant modes; the
    // comparison is ordered, so its place is checked too. Company 4 lists it as well, company 3
    // does not.
    QTest::newRow("t3 m0, company 2") << Setup { { paramDriveType, 3 }, { paramOilCompany, 2 } }
                                      << revozar + always + pushSwing + directSoft;
    QTest::newRow("no drive, company 4") << Setup { { paramOilCompany, 4 } } << revozar + always;
    QTest::newRow("no drive, company 3") << Setup { { paramOilCompany, 3 } } << always;
    QTest::newRow("t1 m1, company 2")
        << Setup { { paramDriveType, 1 }, { paramMotorType, 1 }, { paramOilCompany, 2 } }
        << always + ownDrive + highMoment;
}

// The forms the menu opens, and its buttons in the same order, each button
// bound to its screen's mode.
void TstModeScreens::startModesFollowDriveMotorAndControl()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, modes);
    // Applied before the forms are built, since the list is decided at creation.
    apply(setup);
    const QList<BaseForm *> forms = RunningModeMenu::createNextForm();
    // QStringList comparison is ordered, so both membership and order must match.
    QCOMPARE(classNames(forms), modes);

    // The drive menu's forms are placed with the first one on show, and the next check expects
    // that form to be RunningModeMenu.
    m_window->addForm(VsdMenu::createNextForm(), 0, -1);
    QTest::qWait(settleMs);
    BaseForm *menu = current();
    QCOMPARE(FormRows::className(menu), QLatin1String("RunningModeMenu"));
    // One row per listed form, so row i of the menu is the entry for forms[i].
    QCOMPARE(menu->rowCount(), forms.size());
    for (int row = 0; row < forms.size(); ++row) {
        const auto *mode = qobject_cast<BaseModeForm *>(forms.at(row));
        QVERIFY(mode);
        // A mode switched on shows the "on" icon on its own button only.
        m_store->report(mode->modeId(), 3);
        const auto *icon = menu->rowWidget(row)->findChild<QLabel *>(QStringLiteral("iconButton_"));
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral(":/images/on_protection")).toImage());
        m_store->report(mode->modeId(), 0);
    }
    // These forms were only compared, never put on the window, so they are deleted here; the menu
    // on show has its own.
    qDeleteAll(forms);
}

void TstModeScreens::menuIconsShowTheModeState_data()
{
    // The two menus differ only at value 2: start modes show the restart icon, technological modes
    // the "on" icon.
    QTest::addColumn<bool>("startModes");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("icon");
    QTest::newRow("start mode off") << true << 0 << ":/images/off_protection";
    QTest::newRow("start mode once") << true << 1 << ":/images/on_protection";
    QTest::newRow("start mode permanent") << true << 2 << ":/images/restart_protection";
    QTest::newRow("start mode on") << true << 3 << ":/images/on_protection";
    QTest::newRow("technological off") << false << 0 << ":/images/off_protection";
    QTest::newRow("technological once") << false << 1 << ":/images/on_protection";
    QTest::newRow("technological permanent") << false << 2 << ":/images/on_protection";
    QTest::newRow("technological on") << false << 3 << ":/images/on_protection";
}

// The first entry of each menu (flying restart, periodic operation).
void TstModeScreens::menuIconsShowTheModeState()
{
    QFETCH(bool, startModes);
    QFETCH(int, value);
    QFETCH(QString, icon);
    m_store->report(startModes ? 691 : 447, float(value));
    // The chosen menu's forms are put on the window with its first form on show, and that form's
    // row 0 is checked.
    m_window->addForm(startModes ? VsdMenu::createNextForm() : TechnologParamsMenu::createNextForm(), 0, -1);
    QTest::qWait(settleMs);
    const auto *label = current()->rowWidget(0)->findChild<QLabel *>(QStringLiteral("iconButton_"));
    QVERIFY(label);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), QPixmap(icon).toImage());
}

void TstModeScreens::warningWhenShown_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Setup>("setup");
    // modal is checked only when a message label is found.
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("modal");
    // Compared verbatim with the dialog text, so changing the wording in a screen fails these
    // rows.
    const QString stop = QStringLiteral("Для включения режима остановите двигатель!");
    const QString vector = QStringLiteral("Для включения режима выберите Векторное управление");
    const Setup adaptation { { paramDriveType, 2 }, { paramMotorType, 1 }, { paramControlMethod, 1 } };
    const Setup jogging { { paramDriveType, 2 } };
    // Jogging warns while running when it is off or on (3), but not when 673 holds 1 or 2.
    QTest::newRow("jogging off, running")
        << "RunPushModeForm" << jogging + Setup { { paramState, 2 } } << stop << true;
    QTest::newRow("jogging on, running")
        << "RunPushModeForm" << jogging + Setup { { paramState, 3 }, { 673, 3 } } << stop << true;
    QTest::newRow("jogging once, running")
        << "RunPushModeForm" << jogging + Setup { { paramState, 2 }, { 673, 1 } } << QString() << false;
    QTest::newRow("jogging permanent, running")
        << "RunPushModeForm" << jogging + Setup { { paramState, 3 }, { 673, 2 } } << QString() << false;
    QTest::newRow("jogging off, stopped")
        << "RunPushModeForm" << jogging + Setup { { paramState, 1 } } << QString() << false;
    QTest::newRow("start-up program off, running")
        << "SoftChangeFreqModeForm" << Setup { { paramState, 2 } } << stop << true;
    QTest::newRow("periodic off, running")
        << "PeriodicModeForm" << Setup { { paramState, 2 } } << QString() << false;
    QTest::newRow("adaptation, vector, running")
        << "RunAutoAdaptationForm" << adaptation + Setup { { paramState, 2 } } << stop << true;
    QTest::newRow("adaptation, vector, stopped")
        << "RunAutoAdaptationForm" << adaptation << QString() << false;
    // Switching to control method 0 after the screen is built asks for vector control; 783 at 2
    // turns that warning off.
    QTest::newRow("adaptation, U/f on drive 2")
        << "RunAutoAdaptationForm" << adaptation + Setup { { paramControlMethod, 0 } } << vector << true;
    QTest::newRow("adaptation on, U/f on drive 2")
        << "RunAutoAdaptationForm" << adaptation + Setup { { paramControlMethod, 0 }, { 783, 2 } }
        << QString() << false;
}

// The screen says on show what keeps its mode from being switched on.
void TstModeScreens::warningWhenShown()
{
    QFETCH(QString, className);
    QFETCH(Setup, setup);
    QFETCH(QString, message);
    QFETCH(bool, modal);
    // The adaptation screen is listed only under vector control: the U/f
    // cases switch over after it is built.
    Setup listed = setup;
    if (className == QLatin1String("RunAutoAdaptationForm"))
        listed.removeAll(qMakePair(int(paramControlMethod), 0.0f));
    apply(listed);
    const QList<BaseForm *> forms
        = isStartMode(className) ? RunningModeMenu::createNextForm() : ModesMenu::createNextForm();
    // -1 when the setup does not list the screen, which fails the next check.
    const int index = classNames(forms).indexOf(className);
    QVERIFY(index >= 0);
    apply(setup);
    // The screen is shown at its own index among its siblings, and the warning is raised as it is
    // shown.
    m_window->addForm(forms, index, -1);
    QTest::qWait(settleMs);

    const QLabel *label = messageLabel(m_window.get());
    // A missing label compares as an empty string, so rows with no message pass only when no
    // dialog is visible.
    QCOMPARE(label ? label->text() : QString(), message);
    if (label)
        QCOMPARE(qobject_cast<QDialog *>(label->window())->isModal(), modal);
}

// Paging through the start modes with the motor running: each screen
// would warn, but one warning is on show at a time.
void TstModeScreens::pagingShowsOneWarningAtATime()
{
    // With drive type 2 and state 2, the start list begins with the pickup screen, and three pages
    // forward pass through three more screens.
    apply({ { paramDriveType, 2 }, { paramState, 2 } });
    QVERIFY(showScreen(QStringLiteral("RunPickupModeForm")));
    for (int page = 0; page < 3; ++page) {
        m_window->stackedForm()->slotNextForm();
        QTest::qWait(settleMs);
    }
    int shown = 0;
    // Only visible dialogs count; dialogs left hidden from earlier pages do not.
    for (const MessageDialog *dialog : m_window->findChildren<MessageDialog *>())
        shown += dialog->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
}

void TstModeScreens::dependentRowsRebuildTheScreen_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Setup>("setup");
    // The parameter changed while the screen is on show, with its new value and the parameter ids
    // whose rows must appear or disappear.
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    QTest::newRow("jogging, service level")
        << "RunPushModeForm" << Setup { { paramDriveType, 3 } } << int(paramAccessLevel) << 3.0f
        << QList<int> { 10074, 10290, 10292, 10072 } << QList<int> {};
    QTest::newRow("swing start, drive 2 to 3")
        << "RunSwingModeForm" << Setup { { paramDriveType, 2 } } << int(paramDriveType) << 3.0f
        << QList<int> {} << QList<int> { 1419, 1425, 1423, 1424, 683 };
    QTest::newRow("special algorithms, pump-down on")
        << "RunRevozarModeForm" << Setup { { paramOilCompany, 2 } } << 1599 << 1.0f
        << QList<int> { 1600, 1601, 1602, 1603, 1604, 1605, 1606 } << QList<int> {};
    const Setup adaptation {
        { paramDriveType, 2 }, { paramMotorType, 1 }, { paramControlMethod, 1 }, { paramAccessLevel, 3 }
    };
    QTest::newRow("adaptation by hand") << "RunAutoAdaptationForm" << adaptation << 1474 << 1.0f
                                        << QList<int> { 1397, 1398, 1400, 1401, 1219 } << QList<int> {};
    QTest::newRow("adaptation, station rating known")
        << "RunAutoAdaptationForm" << adaptation + Setup { { 1474, 1 } } << 884 << 400.0f
        << QList<int> { 1399 } << QList<int> {};
    QTest::newRow("adaptation, operator level")
        << "RunAutoAdaptationForm" << adaptation << int(paramAccessLevel) << 1.0f << QList<int> {}
        << QList<int> { 1474 };
    QTest::newRow("start-up program, company group")
        << "SoftChangeFreqModeForm" << Setup {} << int(paramOilCompany) << 2.0f
        << QList<int> { 2082, 2080, 672 } << QList<int> {};
    // Both maintenance-source rows drop parameter 6; only the first two bring a row of their own.
    QTest::newRow("maintained current from the model")
        << "MaintenanceModeForm" << Setup {} << 1519 << 1.0f << QList<int> { 1547 } << QList<int> { 6 };
    QTest::newRow("maintained analog input 1")
        << "MaintenanceModeForm" << Setup {} << 475 << 3.0f << QList<int> { 838 } << QList<int> { 6 };
    QTest::newRow("maintained pressure")
        << "MaintenanceModeForm" << Setup {} << 475 << 1.0f << QList<int> {} << QList<int> { 6 };
    QTest::newRow("gas by load") << "PumpingGasModeForm" << Setup { { 1716, 1 } } << 1726 << 1.0f
                                 << QList<int> { 1728, 1713 } << QList<int> { 1121, 1114, 1712 };
    QTest::newRow("gas detection on") << "PumpingGasModeForm" << Setup {} << 1716 << 1.0f
                                      << QList<int> { 1712, 1714, 1715 } << QList<int> {};
    // A plain set-point leaves the rows as they are: nothing added, nothing removed.
    QTest::newRow("a set-point changes nothing")
        << "PumpingGasModeForm" << Setup {} << 500 << 40.0f << QList<int> {} << QList<int> {};
}

// The screen on show is built anew with the rows the new value brings, and
// the focus stays on the row it was on.
void TstModeScreens::dependentRowsRebuildTheScreen()
{
    QFETCH(QString, className);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    // The base setup is applied before RebuildRunner opens the screen, so the screen starts in the
    // state the row describes.
    apply(setup);
    RebuildRunner::run(*m_window, *m_store, className, quint16(id), value, added, removed, 2, settleMs);
}

void TstModeScreens::stateTextRows_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("texts");
    // One state text per code, in the same order as the codes.
    QTest::newRow("jarring") << "JarringModeForm" << int(JarringModeForm::paramJarringState)
                             << QList<int> { 0, 1, 2, 3 }
                             << QStringList { "Откл", "Ожидание", "Частота F1", "Частота F2" };
    QTest::newRow("voltage optimisation")
        << "OptimizationVoltageModeForm" << int(OptimizationVoltageModeForm::paramOptimizationState)
        << QList<int> { 0, 1, 2, 3, 4 }
        << QStringList { "Откл", "Пауза", "Понижение U", "Повышение U", "1 цикл" };
}

// Each controller state code shows its text; a code without one keeps the
// last text.
void TstModeScreens::stateTextRows()
{
    QFETCH(QString, className);
    QFETCH(int, id);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, texts);
    // One pass per code plus a final pass with code 9, which has no text. For jarring the codes
    // are 0, 1, 2 and 3, then 9.
    for (int i = 0; i <= codes.size(); ++i) {
        const bool unknown = i == codes.size();
        m_store->report(quint16(id), unknown ? 9.0f : float(codes.at(i)));
        // Opened anew on every pass, so the value reported just before is the one the screen is
        // built with.
        BaseForm *form = showScreen(className);
        QVERIFY(form);
        const int row = rowOf(form, quint16(id));
        QVERIFY(qobject_cast<BaseStatusTextWidget *>(form->rowWidget(row)));
        const auto *value = form->rowWidget(row)->findChild<QLabel *>(QStringLiteral("valueTextLabel_"));
        // A fresh screen that meets an unknown code shows an empty text.
        QCOMPARE(value->text(), unknown ? QString() : texts.at(i));
        if (unknown)
            continue;
        // An unknown code on show keeps the text.
        m_store->report(quint16(id), 9.0f);
        // Waits much longer than settleMs, so the row has time to take the new value before the
        // text is checked again.
        QTest::qWait(700);
        QCOMPARE(value->text(), texts.at(i));
    }
}

void TstModeScreens::entryOpensTheScreenAndBackFocusesIt_data()
{
    QTest::addColumn<QString>("className");
    // One data row per table entry, tagged with its class name.
    for (const Screen &screen : screens())
        QTest::newRow(screen.className) << QString::fromLatin1(screen.className);
}

// Enter on the entry opens the screen; going back lands on the entry.
void TstModeScreens::entryOpensTheScreenAndBackFocusesIt()
{
    QFETCH(QString, className);
    // The screen's own setup makes its menu list it.
    apply(setupOf(className));
    const bool start = isStartMode(className);
    const QList<BaseForm *> forms = start ? RunningModeMenu::createNextForm() : ModesMenu::createNextForm();
    const int entry = classNames(forms).indexOf(className);
    // Built only to find the entry's row, which equals the screen's index in the list; the menu on
    // show builds its own forms.
    qDeleteAll(forms);
    QVERIFY(entry >= 0);
    QVERIFY(showScreen(start ? QStringLiteral("RunningModeMenu") : QStringLiteral("ModesMenu")));
    const QString menu = FormRows::className(current());
    current()->setCurrentWidget(entry);
    // Focus arrives through events, so it is polled instead of checked once.
    QTRY_VERIFY(current()->rowWidget(entry)->hasFocus());

    QTest::keyClick(current()->rowWidget(entry), Qt::Key_Return);
    QTest::qWait(settleMs);
    QCOMPARE(FormRows::className(current()), className);
    QVERIFY(!current()->title().isEmpty());
    // With all its rows: each named for the operator and bound once.
    QList<quint16> bound;
    // A row with parameter id 0 is bound to no parameter and may repeat; any other id may appear
    // only once.
    for (int row = 0; row < current()->rowCount(); ++row) {
        if (const QLabel *name = FormRows::nameLabel(current(), row))
            QVERIFY2(FormRows::isReadableName(name->text()), qPrintable(name->text()));
        const quint16 id = FormRows::paramId(current(), row);
        QVERIFY2(id == 0 || !bound.contains(id), qPrintable(QString::number(id)));
        bound.append(id);
    }
    // The key goes to the widget of the current row, as a panel key press would.
    QTest::keyClick(current()->rowWidget(current()->currentRow()), Qt::Key_Escape);
    QTest::qWait(settleMs);
    QCOMPARE(FormRows::className(current()), menu);
    // Going back must restore both the current row and the focus on the entry.
    QCOMPARE(current()->currentRow(), entry);
    QTRY_VERIFY(current()->rowWidget(entry)->hasFocus());
}

// The start modes sit under the drive menu below its type; the modes under
// the technologist's settings.
void TstModeScreens::menusGoBackToTheirEntries()
{
    QVERIFY(showScreen(QStringLiteral("RunningModeMenu")));
    // Going back from the start modes must land on row 1 of the drive menu, just below the
    // drive-type row.
    QTest::keyClick(current()->rowWidget(0), Qt::Key_Escape);
    QTest::qWait(settleMs);
    QCOMPARE(FormRows::className(current()), QLatin1String("VsdMenu"));
    QCOMPARE(FormRows::paramId(current(), 0), paramDriveType);
    QCOMPARE(qobject_cast<PushButton *>(current()->rowWidget(1))->text(), QStringLiteral("Режимы пуска"));
    QCOMPARE(current()->currentRow(), 1);

    QVERIFY(showScreen(QStringLiteral("ModesMenu")));
    // Going back from the technological modes lands on row 0 of the technologist's settings menu.
    QTest::keyClick(current()->rowWidget(0), Qt::Key_Escape);
    QTest::qWait(settleMs);
    QCOMPARE(FormRows::className(current()), QLatin1String("TechnologParamsMenu"));
    QCOMPARE(current()->currentRow(), 0);
}

void TstModeScreens::maintenanceOpensTheAnalogInput()
{
    m_store->report(475, 5); // analog input 3
    BaseForm *form = showScreen(QStringLiteral("MaintenanceModeForm"));
    QVERIFY(form);
    PushButton *button = nullptr;
    // Stops at the first row whose widget is a PushButton.
    for (int row = 0; row < form->rowCount() && !button; ++row)
        button = qobject_cast<PushButton *>(form->rowWidget(row));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Настроить"));
    QTest::keyClick(button, Qt::Key_Return);
    QTest::qWait(settleMs);
    // The button opens the settings form of the input chosen by 475.
    QCOMPARE(FormRows::className(current()), QLatin1String("ProtectionAnalogInput3Form"));
}

void TstModeScreens::screenshots_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("language");
    // Each of the twenty table screens and these three menus, in both languages: 46 rows, tagged
    // "<class> <language>".
    const QStringList menus { "RunningModeMenu", "ModesMenu", "VsdMenu" };
    for (const QString language : { "ru", "en" }) {
        for (const Screen &screen : screens())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screen.className, language)))
                << QString::fromLatin1(screen.className) << language;
        for (const QString &menu : menus)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(menu, language))) << menu << language;
    }
}

// Every screen with all its rows, its first page and its last, for review
// by eye.
void TstModeScreens::screenshots()
{
    QFETCH(QString, className);
    QFETCH(QString, language);
    const Language texts(language);
    // The drive menu shares the start-mode menu's setup, so both show every start mode of company
    // group 2 on drive 3.
    if (className == QLatin1String("RunningModeMenu") || className == QLatin1String("VsdMenu")) {
        // Every start mode of the company group on drive 3.
        apply({ { paramDriveType, 3 }, { paramOilCompany, 2 }, { 691, 1 }, { 1020, 2 } });
        showScreen(className);
    } else if (className == QLatin1String("ModesMenu")) {
        // The technological menu gets its own setup before it is opened.
        apply({ { 447, 3 }, { 474, 3 } });
        showScreen(className);
    } else {
        apply(setupOf(className));
        showScreen(className);
    }
    QTest::qWait(settleMs);
    BaseForm *form = current();
    QCOMPARE(FormRows::className(form), className);
    QVERIFY(!form->title().isEmpty());
    // The file name uses the lowercased class name, for example "modes_jarringmodeform_en" for the
    // jarring screen in English.
    const QString name = QStringLiteral("modes_%1_%2").arg(className.toLower(), language);
    QVERIFY(!saveScreenshot(m_window.get(), name).isEmpty());
    // Only forms with more than eight rows get a second shot; moving the current row to the last
    // one makes the form show its end.
    if (form->rowCount() > 8) {
        form->setCurrentWidget(form->rowCount() - 1);
        QTest::qWait(settleMs);
        QVERIFY(!saveScreenshot(m_window.get(), name + QStringLiteral("_end")).isEmpty());
    }
}

// QTEST_MAIN makes the application and runs every slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstModeScreens)
#include "tst_modescreens.moc"
