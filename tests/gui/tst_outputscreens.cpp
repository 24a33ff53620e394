/*
 * Data-driven checks of the output screens, run on a new store before each test with the main
 * window shown; tearDown follows each test. Each test applies a Setup of parameter values, then
 * opens a screen by class name through the menus with ScreenTest::openScreen. A null result means
 * no menu path reaches that screen. It then checks either the shown parameter ids (sorted, so row
 * order is ignored) and button texts, the rebuild after a change through RebuildRunner::run, the
 * dialog texts collected by DialogWatch, or the writes seen by a spy on signalParamWrite.
 */
#include "dialogwatch.h"
#include "formrows.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Wait in ms after opening a screen or reporting a value. The dialog checks wait four times this.
constexpr int settleMs = 50;
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramExtensionBoard = 1644;

using ScreenTest::Setup;

// Widens the quint16 ids to int so they compare with the QList<int> data columns. Sorting both
// sides makes the comparison ignore row order.
QList<int> sortedIds(const BaseForm *form)
{
    QList<int> ids;
    for (const quint16 id : FormRows::paramIds(form))
        ids.append(id);
    return RebuildRunner::sorted(ids);
}

} // namespace

// The relay and analog output screens, the filter screen and the bypass
// contactor screen on the shipped store, offscreen in a real main window:
// the rows each setting shows, the rebuild of the screen on show only, the
// scale ends in their source's unit, the filter warnings and the bypass
// commands.
class TstOutputScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsFollowTheSettings_data();
    void rowsFollowTheSettings();
    void relayMenuOffersTheBoardsOutputs_data();
    void relayMenuOffersTheBoardsOutputs();
    void changeRebuildsItsOwnScreen_data();
    void changeRebuildsItsOwnScreen();
    void scaleEndsTakeTheSourcesUnit();
    void filterWarnings_data();
    void filterWarnings();
    void bypassCommandsAskAndWriteOnYes_data();
    void bypassCommandsAskAndWriteOnYes();
};

void TstOutputScreens::init()
{
    // A new store for each test keeps values applied by one row away from the next. QVERIFY here
    // fails the test if the window cannot be shown.
    useNewStore();
    QVERIFY(showMainWindow());
}

void TstOutputScreens::cleanup()
{
    tearDown();
}

void TstOutputScreens::rowsFollowTheSettings_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("buttons");
    const QStringList none;
    // Relay 1's action 962 drives its rows: 0 shows only 962, 8 adds 1738, 1750 and 1762, and 2
    // adds only 1750 and 1762.
    QTest::newRow("relay, no action")
        << "RelayOutputsOptions1Form" << Setup { { 962, 0 } } << QList<int> { 962 } << none;
    QTest::newRow("relay, alarm") << "RelayOutputsOptions1Form" << Setup { { 962, 8 } }
                                  << QList<int> { 962, 1738, 1750, 1762 } << none;
    QTest::newRow("relay, running") << "RelayOutputsOptions1Form" << Setup { { 962, 2 } }
                                    << QList<int> { 962, 1750, 1762 } << none;
    QTest::newRow("relay, manual or automatic")
        << "RelayOutputsOptions4Form" << Setup { { 965, 10 } } << QList<int> { 965, 1753, 1765 } << none;
    QTest::newRow("extension relay, alarm")
        << "RelayOutputsOptions12Form" << Setup { { paramExtensionBoard, 1 }, { 1737, 8 } }
        << QList<int> { 1737, 1749, 1761, 1773 } << none;
    // The analog rows all start with the extension board fitted, and board + Setup joins the two
    // value lists.
    const Setup board { { paramExtensionBoard, 1 } };
    QTest::newRow("analog, off") << "AnalogOutput2Form" << board + Setup { { 1616, 0 }, { 1626, 10001 } }
                                 << QList<int> { 1616 } << none;
    QTest::newRow("analog, no source") << "AnalogOutput2Form" << board + Setup { { 1616, 2 }, { 1626, 0 } }
                                       << QList<int> { 1616, 1626 } << none;
    // Source value 10001 is itself a parameter id, and it appears as a row of its own next to 1630
    // and 1634. With source 0, only 1616 and 1626 remain.
    QTest::newRow("analog, frequency")
        << "AnalogOutput2Form" << board + Setup { { 1616, 1 }, { 1626, 10001 } }
        << QList<int> { 1616, 1626, 10001, 1630, 1634 } << none;
    QTest::newRow("filters off") << "FiltersForm" << Setup { { 712, 0 }, { 713, 0 } }
                                 << QList<int> { 712, 713 } << none;
    QTest::newRow("output filter, drive 1") << "FiltersForm" << Setup { { paramDriveType, 1 }, { 712, 1 } }
                                            << QList<int> { 712, 1684, 1685, 713 } << none;
    // Compared with drive 1, drive 3 adds row 10552 to the output filter rows.
    QTest::newRow("output filter, drive 3") << "FiltersForm" << Setup { { paramDriveType, 3 }, { 712, 1 } }
                                            << QList<int> { 712, 1684, 1685, 10552, 713 } << none;
    const QStringList bypassCommands { "Синхронизация с сетью", "Переход с режима на режим" };
    // On drive 3 the screen shows only 10507 and the two command buttons, whatever 1052 holds. On
    // drive 2, 1052 shows alone or with 1055 and 1056 when set to 1.
    QTest::newRow("bypass, drive 3") << "BypassContactorsForm" << Setup { { paramDriveType, 3 }, { 1052, 0 } }
                                     << QList<int> { 10507 } << bypassCommands;
    QTest::newRow("bypass, drive 3, contactors fitted")
        << "BypassContactorsForm" << Setup { { paramDriveType, 3 }, { 1052, 1 } } << QList<int> { 10507 }
        << bypassCommands;
    QTest::newRow("bypass, drive 2, no contactors")
        << "BypassContactorsForm" << Setup { { paramDriveType, 2 }, { 1052, 0 } } << QList<int> { 1052 }
        << none;
    QTest::newRow("bypass, drive 2, contactors fitted")
        << "BypassContactorsForm" << Setup { { paramDriveType, 2 }, { 1052, 1 } }
        << QList<int> { 1052, 1055, 1056 } << none;
}

// Each screen opened from the menus shows the rows its settings call for.
void TstOutputScreens::rowsFollowTheSettings()
{
    QFETCH(QString, className);
    QFETCH(Setup, setup);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, buttons);
    apply(setup);
    // The class name is added to the failure text so a screen that no menu reaches is named.
    const BaseForm *form = ScreenTest::openScreen(*m_window, className, settleMs);
    QVERIFY2(form, qPrintable(className + QStringLiteral(": no menu leads to it")));
    QCOMPARE(sortedIds(form), RebuildRunner::sorted(ids));
    QCOMPARE(FormRows::buttonTexts(form), buttons);
}

void TstOutputScreens::relayMenuOffersTheBoardsOutputs_data()
{
    // With board 0 the menu offers 4 relay outputs, and with board 1 it offers 12. The last button
    // text carries that number.
    QTest::addColumn<float>("board");
    QTest::addColumn<int>("outputs");
    QTest::newRow("main board only") << 0.0f << 4;
    QTest::newRow("extension board") << 1.0f << 12;
}

void TstOutputScreens::relayMenuOffersTheBoardsOutputs()
{
    QFETCH(float, board);
    QFETCH(int, outputs);
    apply({ { paramExtensionBoard, board } });
    const BaseForm *menu
        = ScreenTest::openScreen(*m_window, QStringLiteral("RelayOutputsOptionsMenu"), settleMs);
    QVERIFY(menu);
    const QStringList texts = FormRows::buttonTexts(menu);
    QCOMPARE(texts.size(), outputs);
    QCOMPARE(texts.last(), QStringLiteral("Релейный выход %1").arg(outputs));
    // Opening the last button must show RelayOutputsOptions<n>Form inside a forms list of n
    // siblings.
    m_window->stackedForm()->currentForm()->showNextForm(menu->childButtonRow(outputs - 1));
    QTest::qWait(settleMs);
    QCOMPARE(FormRows::className(current()), QStringLiteral("RelayOutputsOptions%1Form").arg(outputs));
    QCOMPARE(m_window->stackedForm()->formsList().size(), outputs);
}

void TstOutputScreens::changeRebuildsItsOwnScreen_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    // On relay 3's screen, 964 changed from 0 to 8 adds 1740, 1752 and 1764, and from 8 to 2
    // removes only 1740. Changing 962, which belongs to relay 1, must change nothing there.
    QTest::newRow("relay action to alarm") << "RelayOutputsOptions3Form" << Setup { { 964, 0 } } << 964
                                           << 8.0f << QList<int> { 1740, 1752, 1764 } << QList<int> {};
    QTest::newRow("relay action from alarm") << "RelayOutputsOptions3Form" << Setup { { 964, 8 } } << 964
                                             << 2.0f << QList<int> {} << QList<int> { 1740 };
    QTest::newRow("another relay's action") << "RelayOutputsOptions3Form" << Setup { { 964, 0 } } << 962
                                            << 8.0f << QList<int> {} << QList<int> {};
    // Output 3 is on with source 1627 = 10001. Output 1625 also names 10001, so changing 1625 must
    // leave this screen alone.
    const Setup output3 { { paramExtensionBoard, 1 }, { 1617, 2 }, { 1627, 10001 }, { 1625, 10001 } };
    // Changing the source from 10001 to 6 swaps row 10001 for row 6.
    QTest::newRow("analog source") << "AnalogOutput3Form" << output3 << 1627 << 6.0f << QList<int> { 6 }
                                   << QList<int> { 10001 };
    QTest::newRow("another analog output's source")
        << "AnalogOutput3Form" << output3 << 1625 << 6.0f << QList<int> {} << QList<int> {};
    // Switching output 3 off drops its source, the source's row, and 1631 and 1635.
    QTest::newRow("analog output off") << "AnalogOutput3Form" << output3 << 1617 << 0.0f << QList<int> {}
                                       << QList<int> { 1627, 10001, 1631, 1635 };
    // The input filter rows are added or removed together, and drive 3 also adds 10328.
    const QList<int> inputFilterRows { 695, 714, 1340, 786, 1101, 10327 };
    QTest::newRow("input filter on") << "FiltersForm" << Setup { { paramDriveType, 1 }, { 713, 0 } } << 713
                                     << 1.0f << inputFilterRows << QList<int> {};
    QTest::newRow("input filter on, drive 3")
        << "FiltersForm" << Setup { { paramDriveType, 3 }, { 713, 0 } } << 713 << 1.0f
        << inputFilterRows + QList<int> { 10328 } << QList<int> {};
    QTest::newRow("input filter off") << "FiltersForm" << Setup { { paramDriveType, 1 }, { 713, 1 } } << 713
                                      << 0.0f << QList<int> {} << inputFilterRows;
    QTest::newRow("bypass contactors fitted")
        << "BypassContactorsForm" << Setup { { paramDriveType, 2 }, { 1052, 0 } } << 1052 << 1.0f
        << QList<int> { 1055, 1056 } << QList<int> {};
    // On drive 3 the screen shows no contactor rows, so setting 1052 to 1 adds nothing.
    QTest::newRow("bypass contactors, drive 3")
        << "BypassContactorsForm" << Setup { { paramDriveType, 3 }, { 1052, 0 } } << 1052 << 1.0f
        << QList<int> {} << QList<int> {};
}

// A change rebuilds the screen on show when it is that screen's own
// setting, with the rows the new value calls for; any other leaves it.
void TstOutputScreens::changeRebuildsItsOwnScreen()
{
    QFETCH(QString, className);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    apply(setup);
    // RebuildRunner::run opens the screen, reports id = value, and compares the rows added and
    // removed.
    RebuildRunner::run(*m_window, *m_store, className, quint16(id), value, added, removed, 0, settleMs);
}

// The scale ends are shown in the unit of the measurement the output
// carries once the controller gives them its quantity; their stored values
// stay as they are.
void TstOutputScreens::scaleEndsTakeTheSourcesUnit()
{
    // Output 1's source 1625 is set to this id, and its unit is the one the scale end must take.
    constexpr quint16 activePower = 1163; // kW on screen
    constexpr quint16 scaleMax = 1633;
    constexpr float physicActivePower = 10.0f;
    apply({ { paramExtensionBoard, 1 }, { 1615, 2 }, { 1625, activePower }, { scaleMax, 5000.0f } });
    // The raw stored word is kept so the test can check later that showing the value in another
    // unit did not change it.
    const quint32 stored = m_store->params->getData(scaleMax);
    QVERIFY(ScreenTest::openScreen(*m_window, QStringLiteral("AnalogOutput1Form"), settleMs));
    // Opening the screen already gives the scale end the source's output unit.
    QCOMPARE(m_store->params->getParameter(scaleMax)->unitOut,
             m_store->params->getParameter(activePower)->unitOut);

    // Reports 10 as the scale end's physical quantity. The line edit must then show "5.0" with the
    // source's unit label, while getData still returns the stored word.
    m_store->report(scaleMax, physicActivePower, ParamCmd::Physic);
    QTest::qWait(settleMs);
    const BaseForm *form = current();
    const QWidget *widget = FormRows::rowOf(form, scaleMax);
    QVERIFY(widget);
    QCOMPARE(widget->findChild<QLabel *>(QStringLiteral("unitLabel_"))->text(), QStringLiteral("кВт"));
    QCOMPARE(widget->findChild<QLineEdit *>()->text(), QStringLiteral("5.0"));
    QCOMPARE(m_store->params->getData(scaleMax), stored);
}

void TstOutputScreens::filterWarnings_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("messages");
    const QStringList overheatOff { "Защита по перегреву фильтра отключена" };
    // On drive 2, turning the output filter off while the overheat guard is off, or the guard off
    // while the filter is off, gives the same single message. Drive 1 or the guard on gives none,
    // and 783 set to 1 gives a different message.
    QTest::newRow("output filter off, overheat guard off")
        << Setup { { paramDriveType, 2 }, { 712, 1 }, { 1101, 0 } } << 712 << 0.0f << overheatOff;
    QTest::newRow("overheat guard off, output filter off")
        << Setup { { paramDriveType, 2 }, { 712, 0 }, { 713, 1 }, { 1101, 1 } } << 1101 << 0.0f
        << overheatOff;
    QTest::newRow("overheat guard on")
        << Setup { { paramDriveType, 2 }, { 712, 1 }, { 1101, 1 } } << 712 << 0.0f << QStringList {};
    QTest::newRow("drive 1") << Setup { { paramDriveType, 1 }, { 712, 1 }, { 1101, 0 } } << 712 << 0.0f
                             << QStringList {};
    QTest::newRow("auto-adaptation mode") << Setup { { paramDriveType, 2 }, { 783, 0 } } << 783 << 1.0f
                                          << QStringList { "Внимание!\nНеобходимо провести автоадаптацию" };
}

void TstOutputScreens::filterWarnings()
{
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QStringList, messages);
    apply(setup);
    QVERIFY(ScreenTest::openScreen(*m_window, QStringLiteral("FiltersForm"), settleMs));
    // The watch collects dialog texts and answers with false, and the report is made after opening
    // so the screen reacts to a change.
    DialogWatch watch(m_window.get(), false);
    m_store->report(quint16(id), value);
    QTest::qWait(4 * settleMs);
    QCOMPARE(watch.messages, messages);
}

void TstOutputScreens::bypassCommandsAskAndWriteOnYes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("question");
    const QString sync = QStringLiteral("Синхронизация с сетью");
    const QString transition = QStringLiteral("Переход с режима на режим");
    const QString syncQuestion = QStringLiteral("Синхронизировать с сетью?");
    // 10504 belongs to the sync button and 10505 to the transition button. When access is refused
    // there is no question and no write. A "no" answer asks but does not write.
    QTest::newRow("synchronise, yes") << sync << true << true << 10504 << true << syncQuestion;
    QTest::newRow("synchronise, no") << sync << true << false << 10504 << false << syncQuestion;
    QTest::newRow("synchronise, refused") << sync << false << true << 10504 << false << QString();
    QTest::newRow("change over, yes")
        << transition << true << true << 10505 << true << QStringLiteral("Перейти с режима на режим?");
}

// Each command is checked for access on its own parameter, asks, and
// writes 1 to it on "Да" only.
void TstOutputScreens::bypassCommandsAskAndWriteOnYes()
{
    QFETCH(QString, button);
    QFETCH(bool, granted);
    QFETCH(bool, yes);
    QFETCH(int, command);
    QFETCH(bool, written);
    QFETCH(QString, question);
    QList<quint16> checked;
    // Each checked id is recorded, so the test can require exactly one access check, made on the
    // command's own id.
    GuiContext::isAccess = [granted, &checked](QWidget *, quint16 id, int, const QString &) {
        checked.append(id);
        return granted;
    };
    apply({ { paramDriveType, 3 } });
    const BaseForm *form
        = ScreenTest::openScreen(*m_window, QStringLiteral("BypassContactorsForm"), settleMs);
    QVERIFY(form);
    PushButton *pressed = FormRows::buttonWithText(form, button);
    QVERIFY(pressed);
    // The watch answers each question with the row's yes value and records the question texts.
    DialogWatch watch(m_window.get(), yes);
    // The spy is created after the screen opens, so only writes caused by the button press are
    // counted.
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(pressed, Qt::Key_Return);
    QTest::qWait(4 * settleMs);

    QCOMPARE(checked, QList<quint16> { quint16(command) });
    QCOMPARE(watch.questions, question.isEmpty() ? QStringList {} : QStringList { question });
    QCOMPARE(writes.size(), written ? 1 : 0);
    if (written) {
        QCOMPARE(writes.at(0).at(0).toInt(), command);
        // The written value must decode to 1.0 through unTypeData.
        QCOMPARE(unTypeData::fromWord(writes.at(0).at(1).toUInt()).toFloat(), 1.0f);
    }
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TstOutputScreens)
#include "tst_outputscreens.moc"
