/*
 * Checks, offscreen in a real main window, the downhole sensor menu and its setting, connection
 * and configuration screens against a new store for each test. A test reports values into the
 * store, opens a screen through showScreen, then checks the rows, buttons, header title and focus,
 * or the parameter writes caught by a QSignalSpy on Parameters::signalParamWrite. Two helpers
 * decode those writes: the first argument of each emission is read as the parameter id and the
 * second as a word turned into a float through unTypeData. The store is replaced in init and
 * dropped in cleanup, so reports never carry over from one test to the next.
 */
#include "basecombobox.h"
#include "combobox.h"
#include "common.h"
#include "dhsconfigurationform.h"
#include "dhsconnectform.h"
#include "dhsmenu.h"
#include "dhssettingform.h"
#include "dialogwatch.h"
#include "formrows.h"
#include "guicontext.h"
#include "language.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QPointer>
#include <QtTest>

namespace {

using FormRows::buttonTexts;
using FormRows::className;

// Most tests report this before showing a screen, so that the screen is built with the rows and
// buttons of that type.
constexpr quint16 paramDhsType = DhsMenu::paramDhsType;
// Result code of the configuration search. Codes 2 to 5 each bring a message and a write of 0 back
// to this parameter; other codes bring neither.
constexpr quint16 paramConfigSearch = DhsConfigurationForm::paramConfigSearch;
// Passed to openScreen and waited after reports, so that queued rebuilds and dialogs land before
// the checks. The command and search tests wait two or three times as long.
constexpr int settleMs = 50;

// Button texts on the menu. Each is also the title of the screen it opens, in upper case, as
// menuFollowsTheType checks.
const QString settingEntry = QStringLiteral("Параметры ТМС");
const QString connectEntry = QStringLiteral("Параметры связи ТМС");
const QString configurationEntry = QStringLiteral("Конфигурация ТМС");
// Command buttons on the setting screen, found by their text in commands.
const QString resetPicV2 = QStringLiteral("Сброс PICv2");
const QString readStatic = QStringLiteral("Чтение статических параметров");

// What every sensor reports, in the screen's order with the rest.
const QList<quint16> basicChannels { 15002, 15004, 15003, 15001, 15007, 15008 };

// Keeps the order of emission; an empty spy gives an empty list.
QList<quint16> writtenIds(const QSignalSpy &writes)
{
    QList<quint16> ids;
    for (const QList<QVariant> &write : writes)
        ids.append(quint16(write.at(0).toUInt()));
    return ids;
}

// The index must be below writes.size(), so callers check the write count or ids first.
float writtenValue(const QSignalSpy &writes, int index)
{
    return unTypeData::fromWord(writes.at(index).at(1).toUInt()).toFloat();
}

} // namespace

// The downhole sensor menu and its three screens on the shipped store,
// offscreen in a real main window: what each sensor type offers, the
// rebuild on a new type, the service commands and the configuration search.
class TstDhsScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    // Runs once before all tests; a failed style load fails the whole case.
    void initTestCase();
    void init();
    void cleanup();

    void menuFollowsTheType_data();
    void menuFollowsTheType();
    void buttonsFollowTheTypeOnShow();
    void typeChangeRebuildsTheScreenOnShow_data();
    void typeChangeRebuildsTheScreenOnShow();
    void settingRowsPerType_data();
    void settingRowsPerType();
    void everyTypeShowsItsChannelsOnceByName();
    void commands_data();
    void commands();
    void searchResultIsShownOnceAndCleared_data();
    void searchResultIsShownOnceAndCleared();
    void screenshots_data();
    void screenshots();

private:
    // Callers QVERIFY the result before they use it.
    BaseForm *showScreen(const QString &name) { return ScreenTest::openScreen(*m_window, name, settleMs); }
};

void TstDhsScreens::initTestCase()
{
    QVERIFY(loadPanelStyle());
}

void TstDhsScreens::init()
{
    useNewStore();
    // Called before the window is shown, so m_asked, which commands compares, covers only this
    // test's checks.
    recordAccessChecks();
    QVERIFY(showMainWindow());
}

void TstDhsScreens::cleanup()
{
    tearDown();
}

void TstDhsScreens::menuFollowsTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("forms");
    const QStringList entries { settingEntry, connectEntry, configurationEntry };
    const QStringList forms { "DhsSettingForm", "DhsConnectForm", "DhsConfigurationForm" };
    // Rows of entries and forms pair by index. Type 0 has neither; type 17 lacks only the
    // configuration screen, hence the first two of each.
    QTest::newRow("no sensor") << 0 << QStringList() << QStringList();
    QTest::newRow("type 1") << 1 << entries << forms;
    QTest::newRow("type 16") << 16 << entries << forms;
    QTest::newRow("type 17, no configuration files")
        << 17 << QStringList(entries.mid(0, 2)) << QStringList(forms.mid(0, 2));
    QTest::newRow("type 18") << 18 << entries << forms;
    QTest::newRow("type 25, the last") << 25 << entries << forms;
}

// The type selector with its 26 makes always; the interface and the
// entries only with a sensor; each entry opens its screen, and back lands
// on it.
void TstDhsScreens::menuFollowsTheType()
{
    QFETCH(int, type);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, forms);
    m_store->report(paramDhsType, float(type));
    BaseForm *menu = showScreen(QStringLiteral("DhsMenu"));
    QVERIFY(menu);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("ТМС"));
    // Type 0 shows only the type selector; any other type adds the interface selector as row 1.
    // The row count is the combos plus the entries, e.g. type 17 gives 2 + 2 = 4.
    const QList<quint16> combos = type == 0 ? QList<quint16> { paramDhsType }
                                            : QList<quint16> { paramDhsType, DhsMenu::paramDhsInterface };
    QCOMPARE(FormRows::paramIds(menu), combos);
    QCOMPARE(buttonTexts(menu), entries);
    QCOMPARE(menu->rowCount(), combos.size() + entries.size());
    const auto *types = qobject_cast<BaseComboBox *>(menu->rowWidget(0));
    QVERIFY(types);
    QCOMPARE(types->comboBox()->count(), 26);
    // The item index matches the type value: index 9 reads PICv2, the make that settingRowsPerType
    // reaches with type 9.
    QCOMPARE(types->comboBox()->itemText(9), QStringLiteral("PICv2"));
    if (type != 0) {
        const auto *interfaces = qobject_cast<BaseComboBox *>(menu->rowWidget(1));
        QVERIFY(interfaces);
        QCOMPARE(interfaces->comboBox()->count(), 2);
        QCOMPARE(interfaces->comboBox()->itemText(0), QStringLiteral("RS-485"));
        QCOMPARE(interfaces->comboBox()->itemText(1), QStringLiteral("RS-232"));
    }

    // Builds the forms the entries lead to without showing them. The caller owns the list, hence
    // the qDeleteAll.
    const QList<BaseForm *> next = DhsMenu::createNextForm();
    QCOMPARE(FormRows::classNames(next), forms);
    qDeleteAll(next);
    for (int entry = 0; entry < entries.size(); ++entry) {
        // Entry buttons follow the combo rows, e.g. for type 1 they are rows 2, 3 and 4.
        const int row = combos.size() + entry;
        current()->setCurrentWidget(row);
        // The Return key is sent to the row widget, so the test waits until it has the focus.
        QTRY_VERIFY(current()->rowWidget(row)->hasFocus());
        QTest::keyClick(current()->rowWidget(row), Qt::Key_Return);
        QTest::qWait(settleMs);
        QCOMPARE(className(current()), forms.at(entry));
        QCOMPARE(m_window->headerWidget()->title(), entries.at(entry).toUpper());
        // Escape goes to the opened screen's current row; the menu must come back with the same
        // row current and focused.
        QTest::keyClick(current()->rowWidget(current()->currentRow()), Qt::Key_Escape);
        QTest::qWait(settleMs);
        QCOMPARE(className(current()), QStringLiteral("DhsMenu"));
        QCOMPARE(current()->currentRow(), row);
        QTRY_VERIFY(current()->rowWidget(row)->hasFocus());
    }
}

// The controller reports a new type (or protocol version) while the menu
// is on show: the menu is built anew, its buttons follow, the type
// selector keeps the focus.
void TstDhsScreens::buttonsFollowTheTypeOnShow()
{
    // A QPointer turns to null when the menu is deleted, which proves a rebuild rather than an
    // update in place.
    QPointer<BaseForm> menu = showScreen(QStringLiteral("DhsMenu"));
    QVERIFY(menu);
    // With no type reported the menu holds only its type selector, as for type 0.
    QCOMPARE(menu->rowCount(), 1);
    const QStringList all { settingEntry, connectEntry, configurationEntry };
    // Each step's type differs from the one before, so every report must rebuild the menu, whether
    // the button set changes or not.
    const QList<QPair<int, QStringList>> steps {
        { 1, all }, { 17, QStringList(all.mid(0, 2)) }, { 25, all }, { 0, {} }, { 9, all }
    };
    for (const auto &step : steps) {
        m_store->report(paramDhsType, float(step.first));
        QTest::qWait(settleMs);
        QVERIFY2(menu.isNull(), qPrintable(QStringLiteral("type %1").arg(step.first)));
        menu = current();
        QCOMPARE(className(menu), QStringLiteral("DhsMenu"));
        QCOMPARE(buttonTexts(menu), step.second);
        QCOMPARE(menu->currentRow(), 0);
        QTRY_VERIFY(menu->rowWidget(0)->hasFocus());
    }
    // The type stays at 9 here; only the protocol changes, and that alone must rebuild the menu.
    m_store->report(DhsMenu::paramDhsProtocol, 2);
    QTest::qWait(settleMs);
    QVERIFY(menu.isNull());
    QCOMPARE(buttonTexts(current()), all);
    // Other sensor values leave the menu alone.
    menu = current();
    // 15002 is one of the basic channels; its value must not rebuild the menu.
    m_store->report(15002, 12.5f);
    QTest::qWait(settleMs);
    QVERIFY(!menu.isNull());
}

void TstDhsScreens::typeChangeRebuildsTheScreenOnShow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("focusedRow");
    // added and removed are the parameter ids expected to appear or vanish; focusedRow is the row
    // expected to hold the focus afterwards.
    QTest::newRow("menu, a sensor fitted")
        << "DhsMenu" << 0 << 1 << QList<int> { 1102 } << QList<int> {} << 0;
    QTest::newRow("menu, sensor removed")
        << "DhsMenu" << 17 << 0 << QList<int> {} << QList<int> { 1102 } << 0;
    QTest::newRow("settings, basic to PICv2")
        << "DhsSettingForm" << 2 << 9 << QList<int> { 15048, 15092 } << QList<int> {} << 3;
    // Traced against settingRowsPerType: type 1 holds 15048 and lacks 15092, 15009 and 15059,
    // while type 18 is the other way round.
    QTest::newRow("settings, type 1 to 18")
        << "DhsSettingForm" << 1 << 18 << QList<int> { 15092, 15009, 15059 } << QList<int> { 15048 } << 2;
    // Types 2 and 24 both show the basic channels, so no row comes or goes.
    QTest::newRow("settings, same channels")
        << "DhsSettingForm" << 2 << 24 << QList<int> {} << QList<int> {} << 1;
}

void TstDhsScreens::typeChangeRebuildsTheScreenOnShow()
{
    QFETCH(QString, screen);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    QFETCH(int, focusedRow);
    // Reported before the screen is shown, so the screen starts from this type.
    m_store->report(paramDhsType, float(from));
    // A change that brings no rows still builds the screen anew: the
    // runner's check for "left alone" does not apply.
    if (added.isEmpty() && removed.isEmpty()) {
        QPointer<BaseForm> before = showScreen(screen);
        QVERIFY(before);
        const QList<quint16> ids = FormRows::paramIds(before);
        m_store->report(paramDhsType, float(to));
        QTest::qWait(settleMs);
        // current() is the screen after the type change; it must hold the same ids in the same
        // order.
        QCOMPARE(FormRows::paramIds(current()), ids);
        return;
    }
    // Every case with row changes goes through the shared runner with the target type, the
    // expected changes and the focused row.
    RebuildRunner::run(*m_window, *m_store, screen, paramDhsType, float(to), added, removed, focusedRow,
                       settleMs);
}

void TstDhsScreens::settingRowsPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<quint16>>("channels");
    QTest::addColumn<QStringList>("buttons");
    const QList<quint16> &basic = basicChannels;
    // pic is the basic list with 15048 after 15003 and 15092 after 15001; zenith is the basic list
    // with 15092 and 15011.
    const QList<quint16> pic { 15002, 15004, 15003, 15048, 15001, 15092, 15007, 15008 };
    const QList<quint16> zenith { 15002, 15004, 15003, 15001, 15092, 15007, 15008, 15011 };
    QTest::newRow("1, discharge side and oil")
        << 1 << QList<quint16> { 15002, 15004, 15003, 15048, 15001, 15007, 15008, 15011, 15051, 15010 }
        << QStringList();
    QTest::newRow("2, basic") << 2 << basic << QStringList();
    QTest::newRow("9, PICv2") << 9 << pic << QStringList { resetPicV2, readStatic };
    QTest::newRow("13, Zenith") << 13 << zenith << QStringList { readStatic };
    QTest::newRow("17") << 17 << basic << QStringList();
    QTest::newRow("18, everything but the oil")
        << 18 << QList<quint16> { 15002, 15004, 15003, 15001, 15092, 15007,
                                  15008, 15009, 15059, 15011, 15051, 15010 }
        << QStringList();
    QTest::newRow("23, Zenith 2.48") << 23 << zenith << QStringList { readStatic };
    QTest::newRow("24, basic") << 24 << basic << QStringList();
    QTest::newRow("25, PICv3") << 25 << pic << QStringList { readStatic };
}

// The channels as status rows in the screen's order, then the commands.
void TstDhsScreens::settingRowsPerType()
{
    QFETCH(int, type);
    QFETCH(QList<quint16>, channels);
    QFETCH(QStringList, buttons);
    m_store->report(paramDhsType, float(type));
    BaseForm *form = showScreen(QStringLiteral("DhsSettingForm"));
    QVERIFY(form);
    QCOMPARE(FormRows::paramIds(form), channels);
    QCOMPARE(buttonTexts(form), buttons);
    // Equal counts mean the screen has no other rows, e.g. type 9 gives 8 channels + 2 buttons =
    // 10.
    QCOMPARE(form->rowCount(), channels.size() + buttons.size());
    // Only the channel rows are checked as status rows; the button rows follow them.
    for (int row = 0; row < channels.size(); ++row)
        QVERIFY(form->rowWidget(row)->inherits("BaseStatusWidget"));
}

// Over all 25 makes: the basic channels at least, each parameter once and
// named by its own name, which the event log and the console share.
void TstDhsScreens::everyTypeShowsItsChannelsOnceByName()
{
    // Built alone, without the window; only its row list is read.
    DhsSettingForm form;
    for (qint64 type = 1; type <= 25; ++type) {
        // Answers the type for paramDhsType and 0 for every other id, so whether a row is shown
        // depends on the type alone.
        const ParamReader read = [type](quint16 id) { return id == paramDhsType ? type : 0; };
        QList<quint16> shown;
        for (const FormRow &row : form.formRows()) {
            // Command rows carry no channel, so they are left out of the once-only and name
            // checks.
            if (!row.isShown(read) || row.kind == FormRow::Command)
                continue;
            QVERIFY2(!shown.contains(row.id),
                     qPrintable(QStringLiteral("type %1: %2 twice").arg(type).arg(row.id)));
            QVERIFY2(FormRows::isReadableName(Common::getTextFromId(row.id)),
                     qPrintable(QStringLiteral("type %1: %2 has no name").arg(type).arg(row.id)));
            shown.append(row.id);
        }
        // Every type must show at least the six basic channels.
        for (const quint16 channel : basicChannels)
            QVERIFY2(shown.contains(channel),
                     qPrintable(QStringLiteral("type %1 lacks %2").arg(type).arg(channel)));
    }
}

void TstDhsScreens::commands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("written");
    // granted is the access answer, yes the answer to a question, question empty for a command
    // that asks none, written whether one write of 1 is expected. Without a question yes has no
    // effect, e.g. "static parameters" writes with yes false.
    const QString settings = QStringLiteral("DhsSettingForm");
    const QString picQuestion = QStringLiteral("Сбросить PICv2?");
    QTest::newRow("PICv2 reset, yes")
        << 9 << settings << resetPicV2 << 15096 << true << true << picQuestion << true;
    QTest::newRow("PICv2 reset, no") << 9 << settings << resetPicV2 << 15096 << true << false << picQuestion
                                     << false;
    QTest::newRow("PICv2 reset, no access")
        << 9 << settings << resetPicV2 << 15096 << false << true << QString() << false;
    QTest::newRow("static parameters")
        << 25 << settings << readStatic << 15046 << true << false << QString() << true;
    QTest::newRow("static parameters, no access")
        << 13 << settings << readStatic << 15046 << false << true << QString() << false;

    const QString connect = QStringLiteral("DhsConnectForm");
    const QString counters = QStringLiteral("Сбросить счётчики");
    const QString countersQuestion = QStringLiteral("Сбросить счётчики качества связи?");
    QTest::newRow("counters, yes") << 1 << connect << counters << 912 << true << true << countersQuestion
                                   << true;
    QTest::newRow("counters, no") << 1 << connect << counters << 912 << true << false << countersQuestion
                                  << false;

    const QString search = QStringLiteral("Найти файлы конфигурации на USB носителе");
    QTest::newRow("search") << 1 << QStringLiteral("DhsConfigurationForm") << search << 1311 << true << false
                            << QString() << true;
    QTest::newRow("search, no access") << 1 << QStringLiteral("DhsConfigurationForm") << search << 1311
                                       << false << true << QString() << false;
}

// Each command: the access check on its parameter, its question if it has
// one, and only then one write of 1.
void TstDhsScreens::commands()
{
    QFETCH(int, type);
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(int, id);
    QFETCH(bool, granted);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(bool, written);
    m_store->report(paramDhsType, float(type));
    // Set before the screen is shown, so the access check made on the press gets this answer.
    m_granted = granted;
    BaseForm *form = showScreen(screen);
    QVERIFY(form);
    PushButton *target = FormRows::buttonWithText(form, button);
    QVERIFY(target);

    // Answers every question with yes and records the questions and messages shown.
    DialogWatch watch(m_window.get(), yes);
    // The spy starts after the screen is open, so only the command's writes are counted.
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(target, Qt::Key_Return);
    QTest::qWait(3 * settleMs);

    // The access check is made once, on the command's own parameter, even when it is refused.
    QCOMPARE(m_asked, QList<quint16> { quint16(id) });
    QCOMPARE(watch.questions, question.isEmpty() ? QStringList() : QStringList { question });
    QCOMPARE(watch.messages, QStringList());
    QCOMPARE(writtenIds(writes), written ? QList<quint16> { quint16(id) } : QList<quint16>());
    if (written)
        QCOMPARE(writtenValue(writes, 0), 1.0f);
}

void TstDhsScreens::searchResultIsShownOnceAndCleared_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("both files") << 2 << "Найдены файлы конфигурации ТМСН и ТМСП";
    QTest::newRow("downhole unit") << 3 << "Найден файл конфигурации ТМСН";
    QTest::newRow("surface unit") << 4 << "Найден файл конфигурации ТМСП";
    QTest::newRow("none") << 5 << "Файлы конфигурации не найдены";
    // Still searching (1) and an unknown code (6) show nothing and write nothing.
    QTest::newRow("still searching") << 1 << "";
    QTest::newRow("unknown code") << 6 << "";
}

// A result is shown once and 1311 written back to 0; the same result
// reported again before the controller takes the 0 is not shown again,
// while the result of a new search is. Other values are ignored.
void TstDhsScreens::searchResultIsShownOnceAndCleared()
{
    QFETCH(int, result);
    QFETCH(QString, message);
    // Type 1 offers the configuration screen.
    m_store->report(paramDhsType, 1);
    QVERIFY(showScreen(QStringLiteral("DhsConfigurationForm")));
    DialogWatch watch(m_window.get(), false);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    const QStringList once = message.isEmpty() ? QStringList() : QStringList { message };

    m_store->report(paramConfigSearch, float(result));
    QTest::qWait(2 * settleMs);
    QCOMPARE(watch.messages, once);
    QCOMPARE(writtenIds(writes), message.isEmpty() ? QList<quint16>() : QList<quint16> { paramConfigSearch });
    if (!message.isEmpty())
        QCOMPARE(writtenValue(writes, 0), 0.0f);

    // The same result comes again, preceded by a ParamCmd::Max report; neither the messages nor
    // the writes may grow.
    m_store->report(paramConfigSearch, float(result), ParamCmd::Max);
    m_store->report(paramConfigSearch, float(result));
    QTest::qWait(2 * settleMs);
    QCOMPARE(watch.messages, once);
    QCOMPARE(writes.size(), once.size());

    // The controller takes the 0; a new search ends with the same result.
    m_store->report(paramConfigSearch, 0);
    // After the controller's 0 the same code counts as a new result: messages and writes double,
    // while for codes without a message both stay empty.
    m_store->report(paramConfigSearch, float(result));
    QTest::qWait(2 * settleMs);
    QCOMPARE(watch.messages, once + once);
    QCOMPARE(writes.size(), 2 * once.size());
}

void TstDhsScreens::screenshots_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("language");
    // Seven screens for each language, fourteen rows in all.
    for (const QString language : { "ru", "en" }) {
        QTest::newRow(qPrintable("menu " + language)) << "DhsMenu" << 1 << language;
        for (const int type : { 1, 9, 13, 18 })
            QTest::newRow(qPrintable(QStringLiteral("settings %1 %2").arg(type).arg(language)))
                << "DhsSettingForm" << type << language;
        QTest::newRow(qPrintable("connect " + language)) << "DhsConnectForm" << 1 << language;
        QTest::newRow(qPrintable("configuration " + language)) << "DhsConfigurationForm" << 1 << language;
    }
}

// The screens with a sensor's plausible readings, for review by eye: a long
// screen also scrolled to its end, the search with its result.
void TstDhsScreens::screenshots()
{
    QFETCH(QString, screen);
    QFETCH(int, type);
    QFETCH(QString, language);
    const Language texts(language);
    // As the controller reports them, in base units: intake 4.53 MPa at
    // 78 °C, winding 96 °C, oil 91 °C, insulation 850 kOhm (the surface
    // unit's 1.2 MOhm), vibration about 0.3 g (2.1 mm/s), discharge 11.25 MPa
    // at 81 °C and 62.7 m3/day; a link with some losses and a 5 s time-out.
    const QList<QPair<quint16, float>> readings {
        { 15002, 4.53f },   { 15004, 78.2f }, { 15003, 95.6f }, { 15048, 90.8f }, { 15001, 850000 },
        { 15092, 1200000 }, { 15007, 0.35f }, { 15008, 0.41f }, { 15009, 0.28f }, { 15059, 0.0021f },
        { 15011, 11.25f },  { 15051, 81.3f }, { 15010, 62.7f }, { 901, 18234 },   { 902, 18102 },
        { 903, 132 },       { 904, 97 },      { 905, 31 },      { 906, 4 },       { 907, 99.3f },
        { 15137, 5 },       { 1102, 0 },
    };
    // All readings go into the store before the type, and so before the screen is shown.
    for (const auto &reading : readings)
        m_store->report(reading.first, reading.second);
    m_store->report(paramDhsType, float(type));
    BaseForm *form = showScreen(screen);
    QVERIFY(form);
    // Setting screens are named by type and language, the others by their class name in lower
    // case, e.g. "dhs_dhsmenu_ru".
    const QString name = screen == QLatin1String("DhsSettingForm")
        ? QStringLiteral("dhs_settings_type%1_%2").arg(type).arg(language)
        : QStringLiteral("dhs_%1_%2").arg(screen.toLower(), language);
    // An empty path means the shot was not saved.
    QVERIFY(!saveScreenshot(m_window.get(), name).isEmpty());
    if (screen == QLatin1String("DhsConfigurationForm")) {
        // The longest of the search results.
        m_store->report(paramConfigSearch, 2);
        QTest::qWait(settleMs);
        auto *message = form->findChild<MessageDialog *>();
        QVERIFY(message && message->isVisible());
        QVERIFY(!saveScreenshot(message, name + QStringLiteral("_found")).isEmpty());
        return;
    }
    // Screens of up to 8 rows get no second shot; longer ones are moved to their last row and shot
    // again.
    if (form->rowCount() <= 8)
        return;
    form->setCurrentWidget(form->rowCount() - 1);
    QTest::qWait(settleMs);
    QVERIFY(!saveScreenshot(m_window.get(), name + QStringLiteral("_end")).isEmpty());
}

QTEST_MAIN(TstDhsScreens)
#include "tst_dhsscreens.moc"
