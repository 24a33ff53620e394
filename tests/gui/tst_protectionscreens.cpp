/*
 * Opens the protection settings screens in a main window built by ScreenTest::Fixture, on a fresh
 * store in every test. It checks which parameter rows each screen shows, how a screen is rebuilt
 * when a value it depends on changes, the reset-to-defaults question, and a screenshot of each
 * screen in two languages. The screens table pairs each screen class with its restart-permission
 * parameter and drives the data-driven tests, and showScreen opens only classes listed in it. init
 * reports the values that bring every menu entry and then shows the window. Access checks go
 * through GuiContext::isAccess, which tests replace to grant or refuse access and to record what
 * was asked.
 */
#include "basecombobox.h"
#include "baseeditwidget.h"
#include "baseprotectionform.h"
#include "combobox.h"
#include "formrows.h"
#include "guicontext.h"
#include "language.h"
#include "lineedit.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"
#include "protectionanaloginputform.h"
#include "protectionsmenu.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

namespace {

constexpr quint16 paramShowRestart = 1483;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramExtensionBoard = 1644;
// The functions of digital inputs 1 and 13 (0: the input's own name), and
// the measured quantity of analog input 1.
constexpr quint16 paramInput1Function = 1231;
constexpr quint16 paramInput13Function = 1788;
constexpr quint16 paramAnalog1Kind = 822;
// The wait after opening a screen or acting on it, before looking at the result; the longer waits
// are multiples of it or of the forms' own timers.
constexpr int settleMs = 50;

// One row of the screens table.
struct Screen
{
    const char *className;
    quint16 restartId; // 0: a protection without automatic restart
};

// Every protection screen with its restart-permission parameter.
const QList<Screen> &screens()
{
    // Built once and returned by reference, so the pointers findScreen hands out stay valid for
    // the whole run.
    static const QList<Screen> all {
        { "ProtectionOvervoltageInputForm", 1484 },
        { "ProtectionUndervoltageInputForm", 1485 },
        { "ProtectionImbalanceVoltageInputForm", 1486 },
        { "ProtectionImbalanceCurrentInputForm", 1487 },
        { "ProtectionPhaseRotationForm", 0 },
        { "ProtectionPowerOffForm", 0 },
        { "ProtectionOverloadMotorForm", 1488 },
        { "ProtectionUnderloadMotorForm", 1489 },
        { "ProtectionImbalanceCurrentMotorForm", 1490 },
        { "ProtectionTurbineRotationForm", 0 },
        { "ProtectionCurrentMotorForm", 1511 },
        { "ProtectionOutOfSyncMotorForm", 1491 },
        { "ProtectionPressureIntakeForm", 1493 },
        { "ProtectionPressureDischargeForm", 1494 },
        { "ProtectionTemperatureMotorForm", 1492 },
        { "ProtectionVibrationMotorForm", 1496 },
        { "ProtectionFlowDischargeForm", 1497 },
        { "ProtectionTemperatureIntakeForm", 2075 },
        { "ProtectionConnectDhsForm", 2107 },
        { "ProtectionResistanceIsolationForm", 1495 },
        { "ProtectionOvernumberOfStartForm", 0 },
        { "ProtectionLockDoorForm", 0 },
        { "HardwareVsdForm", 1498 },
        { "VsdNoConnectForm", 0 },
        { "ProtectionOverheatInputFilterForm", 1512 },
        { "ProtectionOverheatIgbtForm", 1577 },
        { "ProtectionDigitalInput1Form", 1499 },
        { "ProtectionDigitalInput13Form", 1807 },
        { "ProtectionAnalogInput1Form", 1507 },
    };
    return all;
}

const Screen *findScreen(const QString &className)
{
    // Linear search by class name; names outside the table give nullptr.
    for (const Screen &screen : screens())
        if (QLatin1String(screen.className) == className)
            return &screen;
    return nullptr;
}

} // namespace

// The protection settings screens on the shipped store, offscreen in a real
// main window: which rows they show, how they rebuild themselves and the
// reset of a protection's settings.
class TstProtectionScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restartRowsFollowTheSwitch_data();
    void restartRowsFollowTheSwitch();
    void dependentRowsRebuildTheScreen_data();
    void dependentRowsRebuildTheScreen();
    void analogUnitsFollowTheQuantity_data();
    void analogUnitsFollowTheQuantity();
    void editSurvivesTheNewAccessLevel();
    void resetAsksAndWritesOnlyOnYes_data();
    void resetAsksAndWritesOnlyOnYes();
    void screenshots_data();
    void screenshots();

private:
    // Shows a screen among its siblings, as its menu button would.
    BaseForm *showScreen(const QString &className);
};

void TstProtectionScreens::initTestCase()
{
    // Loaded once for the whole run, before any window is shown.
    QVERIFY(loadPanelStyle());
}

void TstProtectionScreens::init()
{
    // Each test starts from a new store, so values reported in one test never leak into the next.
    useNewStore();
    // Every entry of the protection menus present.
    apply({ { paramAccessLevel, 3 }, { paramMotorType, 1 }, { paramExtensionBoard, 1 } });
    // The window is shown after these values, so its menus are built with every entry.
    QVERIFY(showMainWindow());
}

void TstProtectionScreens::cleanup()
{
    tearDown();
}

BaseForm *TstProtectionScreens::showScreen(const QString &className)
{
    // Classes outside the table give nullptr, which the callers' QVERIFY turns into a failure.
    return findScreen(className) ? ScreenTest::openScreen(*m_window, className, settleMs) : nullptr;
}

void TstProtectionScreens::restartRowsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("className");
    // One row per screen, named after its class.
    for (const Screen &screen : screens())
        QTest::newRow(screen.className) << QString::fromLatin1(screen.className);
}

// Only the switch decides: no screen shows a restart permission while it is
// off, and each restartable one shows exactly its own while it is on.
void TstProtectionScreens::restartRowsFollowTheSwitch()
{
    QFETCH(QString, className);
    // Holds every restart-permission id in the table, with the 0 marker removed, so a screen that
    // shows another screen's permission is caught too.
    QSet<quint16> restartIds;
    for (const Screen &screen : screens())
        restartIds.insert(screen.restartId);
    restartIds.remove(0);
    const quint16 ownRestart = findScreen(className)->restartId;

    // The screen is opened again for each switch position, so it is built with that value.
    for (const int shown : { 0, 1 }) {
        m_store->report(paramShowRestart, float(shown));
        BaseForm *form = showScreen(className);
        QVERIFY(form);
        const QList<quint16> ids = FormRows::paramIds(form);
        QSet<quint16> restartRows;
        for (const quint16 id : ids)
            if (restartIds.contains(id))
                restartRows.insert(id);
        QSet<quint16> expected;
        // Expected is empty with the switch off or on a screen without restart; otherwise it holds
        // just the screen's own id.
        if (shown && ownRestart)
            expected.insert(ownRestart);
        QCOMPARE(restartRows, expected);
    }
}

void TstProtectionScreens::dependentRowsRebuildTheScreen_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("addedIds");
    // Each row gives the screen, the parameter changed, its new value and the rows that value
    // should add.
    QTest::newRow("out of sync by angle")
        << "ProtectionOutOfSyncMotorForm" << 1217 << 1.0f << QList<int> { 1212, 1177, 1211 };
    QTest::newRow("out of sync by drive")
        << "ProtectionOutOfSyncMotorForm" << 1322 << 1.0f << QList<int> { 10497 };
    QTest::newRow("dhs link, block") << "ProtectionConnectDhsForm" << 2088 << 1.0f
                                     << QList<int> { 2090, 2091 };
    QTest::newRow("dhs link, restart")
        << "ProtectionConnectDhsForm" << 2088 << 2.0f << QList<int> { 2090, 2091, 2092, 2093, 2094 };
    QTest::newRow("motor temperature, restart")
        << "ProtectionTemperatureMotorForm" << 223 << 2.0f << QList<int> { 231, 227, 228, 229 };
    QTest::newRow("door on") << "ProtectionLockDoorForm" << 402 << 1.0f << QList<int> { 10540 };
    QTest::newRow("filter on") << "ProtectionOverheatInputFilterForm" << 967 << 3.0f
                               << QList<int> { 971, 972, 973 };
    QTest::newRow("digital input named by the operator")
        << "ProtectionDigitalInput1Form" << int(paramInput1Function) << 0.0f << QList<int> { 2125 };
    // The same 0 that adds a name row to input 1 adds none to input 13.
    QTest::newRow("extension input has no name")
        << "ProtectionDigitalInput13Form" << int(paramInput13Function) << 0.0f << QList<int> {};
    QTest::newRow("restart rows switched on")
        << "ProtectionOverloadMotorForm" << int(paramShowRestart) << 1.0f << QList<int> { 1488 };
    // A value that no row depends on must add nothing.
    QTest::newRow("a set-point changes nothing")
        << "ProtectionOutOfSyncMotorForm" << 200 << 50.0f << QList<int> {};
}

// The screen on show is built anew with the rows the new value brings, and
// the focus stays on the row it was on.
void TstProtectionScreens::dependentRowsRebuildTheScreen()
{
    QFETCH(QString, className);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, addedIds);
    // Every parameter the table changes, 1483 included, starts at 0, so each new value in the
    // table is a real change.
    for (const quint16 off : { 1217, 1322, 2088, 223, 402, 967, 1483 })
        m_store->report(off, 0);
    // Inputs wired to a function of their own: no name row yet.
    for (const quint16 function : { paramInput1Function, paramInput13Function })
        m_store->report(function, 1);
    // RebuildRunner::run does the checks, given the window, the store, the screen, the parameter,
    // its new value and the ids it should add.
    RebuildRunner::run(*m_window, *m_store, className, quint16(id), value, addedIds, {}, 1, settleMs);
}

void TstProtectionScreens::analogUnitsFollowTheQuantity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unitId"); // 0: the quantity has no unit row
    QTest::addColumn<QStringList>("units");
    // Quantity 2 brings unit row 586, 11 brings 585, 3 brings 587 and 6 brings 589; 7 and 0 bring
    // no unit row.
    QTest::newRow("temperature") << 2 << 586 << QStringList { "°C", "°F" };
    QTest::newRow("line pressure") << 11 << 585
                                   << QStringList { "МПа", "атм", "кг/см2", "бар", "psi", "кПа" };
    QTest::newRow("vibration acceleration") << 3 << 587 << QStringList { "g", "м/с2", "мм/с2" };
    QTest::newRow("flow") << 6 << 589 << QStringList { "м3/сут", "м3/ч", "барр/сут", "барр/ч" };
    QTest::newRow("frequency") << 7 << 0 << QStringList {};
    QTest::newRow("none") << 0 << 0 << QStringList {};
}

// A new quantity changes nothing at once; after the unit timer the screen
// shows the units of the new quantity, on the row the focus was on.
void TstProtectionScreens::analogUnitsFollowTheQuantity()
{
    QFETCH(int, kind);
    QFETCH(int, unitId);
    QFETCH(QStringList, units);
    constexpr quint16 pressureUnit = 585;
    // Quantity 1 starts the screen with the pressure unit row 585 in it.
    m_store->report(paramAnalog1Kind, 1);
    const QPointer<BaseForm> before = showScreen(QStringLiteral("ProtectionAnalogInput1Form"));
    QVERIFY(before);
    QVERIFY(FormRows::paramIds(before).contains(pressureUnit));
    // Row 1 is focused so the test can check that the rebuilt screen keeps it.
    const int focusedRow = 1;
    before->setCurrentWidget(focusedRow);

    m_store->report(paramAnalog1Kind, float(kind));
    // Half a delay in, the same form is still current: the change is not applied at once.
    QTest::qWait(ProtectionAnalogInputForm::unitsDelayMs / 2);
    QCOMPARE(current(), before.data());
    // After one and a half delays in all, the old form has been destroyed, which the QPointer
    // shows by turning null.
    QTest::qWait(ProtectionAnalogInputForm::unitsDelayMs);
    QVERIFY(before.isNull());
    QCOMPARE(current()->currentRow(), focusedRow);
    const QList<quint16> ids = FormRows::paramIds(current());
    // Of the four unit rows, only the one for the new quantity is present.
    for (const quint16 unit : { 585, 586, 587, 589 })
        QCOMPARE(ids.contains(unit), unit == unitId);
    if (!unitId)
        return;
    int unitRow = 0;
    // The loop finds the unit row's index; the row exists because unitId is non-zero and its
    // presence was checked above.
    while (FormRows::paramId(current(), unitRow) != unitId)
        ++unitRow;
    const auto *row = qobject_cast<BaseComboBox *>(current()->rowWidget(unitRow));
    QVERIFY(row);
    QStringList shown;
    // The combo box lists exactly the units of the quantity, in order.
    for (int i = 0; i < row->comboBox()->count(); ++i)
        shown.append(row->comboBox()->itemText(i));
    QCOMPARE(shown, units);
}

// The password dialog grants a level; the controller reports it while the
// operator begins the edit. The rows that follow the level come once the
// edit is over, and the digits typed are written.
void TstProtectionScreens::editSurvivesTheNewAccessLevel()
{
    // The screen is first built at level 1.
    m_store->report(paramAccessLevel, 1);
    BaseForm *form = showScreen(QStringLiteral("ProtectionResistanceIsolationForm"));
    QVERIFY(form);
    const int setPointRow = FormRows::paramIds(form).indexOf(245);
    QVERIFY(setPointRow >= 0);
    // The password dialog: modal while the level arrives.
    GuiContext::isAccess = [this](QWidget *parent, quint16, int, const QString &) {
        QDialog password(parent);
        password.setModal(true);
        password.show();
        // The new level arrives while the modal dialog is up; the dialog goes away when the lambda
        // returns and grants access.
        m_store->report(paramAccessLevel, 3);
        return true;
    };
    auto *edit = qobject_cast<BaseEditWidget *>(form->rowWidget(setPointRow));
    QVERIFY(edit);
    form->setCurrentWidget(setPointRow);
    QTest::qWait(settleMs);
    QSignalSpy written(m_store->params.get(), &Parameters::signalParamWrite);

    // Return starts the edit, which asks for access and so brings the new level in.
    QTest::keyClick(edit, Qt::Key_Return);
    // After one rebuild retry period the edit must still be open: the rebuild the new level brings
    // is held back while editing.
    QTest::qWait(StackedForm::rebuildRetryMs + settleMs);
    QVERIFY(edit->isEditing());
    QTest::keyClicks(edit->lineEdit(), QStringLiteral("500"));
    // Confirming with Return writes 500 to parameter 245 exactly once.
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.at(0).at(0).value<quint16>(), quint16(245));
    // The rebuilt screen must restore the row that has the focus after the edit.
    const int focusedRow = form->currentRow();

    const QPointer<BaseForm> edited = form;
    // The held-back rebuild comes within two retry periods and replaces the form with a new one of
    // the same screen.
    QTRY_VERIFY_WITH_TIMEOUT(edited.isNull(), 2 * StackedForm::rebuildRetryMs);
    QCOMPARE(current()->objectName(), QStringLiteral("ProtectionResistanceIsolationForm"));
    QCOMPARE(current()->currentRow(), focusedRow);
}

void TstProtectionScreens::resetAsksAndWritesOnlyOnYes_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("resetId");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    // Each row gives the screen, its reset parameter, whether access is granted, the answer to the
    // question and whether a write follows; timeout leaves the question to close by itself.
    QTest::newRow("yes") << "ProtectionOvervoltageInputForm" << 602 << true << "yes" << true;
    QTest::newRow("no") << "ProtectionOvervoltageInputForm" << 602 << true << "no" << false;
    QTest::newRow("left alone") << "ProtectionOvervoltageInputForm" << 602 << true << "timeout" << false;
    QTest::newRow("refused") << "ProtectionOvervoltageInputForm" << 602 << false << "" << false;
    QTest::newRow("digital input, yes") << "ProtectionDigitalInput1Form" << 626 << true << "yes" << true;
    QTest::newRow("extension input, no") << "ProtectionDigitalInput13Form" << 1789 << true << "no" << false;
    QTest::newRow("extension input, refused")
        << "ProtectionDigitalInput13Form" << 1789 << false << "" << false;
    QTest::newRow("all protections, yes") << "ProtectionsMenu" << 1031 << true << "yes" << true;
    QTest::newRow("all protections, refused") << "ProtectionsMenu" << 1031 << false << "" << false;
}

void TstProtectionScreens::resetAsksAndWritesOnlyOnYes()
{
    QFETCH(QString, className);
    QFETCH(int, resetId);
    QFETCH(bool, granted);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    QList<quint16> asked;
    // Records each access request and grants or refuses it as the row says.
    GuiContext::isAccess = [granted, &asked](QWidget *, quint16 id, int, const QString &) {
        asked.append(id);
        return granted;
    };
    // ProtectionsMenu is not in the screens table, so it is added to the window directly; the
    // comma expression waits and then takes the current form.
    BaseForm *form = className == QLatin1String("ProtectionsMenu")
        ? (m_window->addForm(new ProtectionsMenu, -1), QTest::qWait(settleMs), current())
        : showScreen(className);
    QVERIFY(form);
    // The reset button is the last row.
    auto *button = qobject_cast<PushButton *>(form->rowWidget(form->rowCount() - 1));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Сбросить уставки по умолчанию"));

    bool asksQuestion = false;
    // Runs from the event loop while the question is up; when access is refused no dialog is
    // visible, so asksQuestion stays false.
    QTimer::singleShot(settleMs, [&] {
        auto *question = m_window->findChild<MessageDialog *>();
        if (!question || !question->isVisible())
            return;
        asksQuestion = true;
        if (answer == QLatin1String("timeout")) {
            // For the timeout row, the dialog's own close timer is shortened to settleMs and
            // started, so it closes unanswered.
            question->setCloseDialogInterval(settleMs);
            question->startCloseDialogTimer();
            return;
        }
        // "Нет" has the focus; Left moves it to "Да".
        if (answer == QLatin1String("yes"))
            QTest::keyClick(question, Qt::Key_Left);
        // Return on the focused button gives the answer: Нет by default, Да after Left.
        QTest::keyClick(question->button(question->focusedButton()), Qt::Key_Return);
        // A question the keys did not close must not hold the test up.
        if (question->isVisible())
            question->done(-1);
    });
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(button, Qt::Key_Return);
    // Covers the single shot at settleMs and the timed close about one more settleMs later.
    QTest::qWait(2 * settleMs);

    // Access is asked exactly once, for the reset parameter.
    QCOMPARE(asked, QList<quint16> { quint16(resetId) });
    QCOMPARE(asksQuestion, granted);
    QCOMPARE(writes.size(), written ? 1 : 0);
    if (written) {
        QCOMPARE(writes.at(0).at(0).toInt(), resetId);
        // The reset write carries 1.0 as a float word.
        QCOMPARE(unTypeData::fromWord(writes.at(0).at(1).toUInt()).toFloat(), 1.0f);
    }
}

void TstProtectionScreens::screenshots_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("language");
    // Every screen in both languages; each row is named by class and language.
    for (const QString language : { "ru", "en" })
        for (const Screen &screen : screens())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screen.className, language)))
                << QString::fromLatin1(screen.className) << language;
}

// Every screen with all its rows, for review by eye.
void TstProtectionScreens::screenshots()
{
    QFETCH(QString, className);
    QFETCH(QString, language);
    // Constructed before the screen is opened, so it exists while the screen is built and
    // captured.
    const Language texts(language);
    // All switches on, restarts set to 2, input 1 named by the operator and analog input 1 at
    // quantity 1, so each screen shows its dependent rows.
    m_store->report(paramShowRestart, 1);
    for (const quint16 on : { 1217, 1322, 402, 967 })
        m_store->report(on, 1);
    for (const quint16 restart : { 2088, 223 })
        m_store->report(restart, 2);
    m_store->report(paramInput1Function, 0);
    m_store->report(paramAnalog1Kind, 1);
    BaseForm *form = showScreen(className);
    QVERIFY(form);
    QVERIFY(!form->title().isEmpty());
    // An empty file name from saveScreenshot fails the test.
    QVERIFY(
        !saveScreenshot(m_window.get(), QStringLiteral("protection_%1_%2").arg(className.toLower(), language))
             .isEmpty());
}

// Creates the application object and runs the slots; the moc include below supplies the Q_OBJECT
// code for this class.
QTEST_MAIN(TstProtectionScreens)
#include "tst_protectionscreens.moc"
