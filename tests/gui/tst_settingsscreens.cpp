/*
 * Tests for the settings and notebook screens inside a real main window. ScreenTest::Fixture
 * supplies the window, the store, the access-check record and the helpers apply and current. init
 * gives every test row a new store and a shown window, and cleanup tears them down, so no row sees
 * another's values. A row puts its parameter values in place with apply before opening a screen,
 * then checks rows, list entries, button questions and writes, or a label. Writes are captured
 * from Parameters::signalParamWrite, and questions are answered by DialogWatch.
 */
#include "basecombobox.h"
#include "basestatuswidget.h"
#include "combobox.h"
#include "dialogwatch.h"
#include "formrows.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameterdef.h"
#include "parameters.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QtTest>

namespace {

// Pause after opening a screen or selecting a row; for a question left unanswered the test waits
// five times as long, 250 ms.
constexpr int settleMs = 50;
constexpr quint16 paramNtp = 1353;
constexpr quint16 paramOilCompany = 1330;
constexpr quint16 paramUseWellNames = 1663;
constexpr quint16 paramGuiRevision = 1103;

using ScreenTest::Setup;
using Writes = QList<QPair<int, float>>;
using Answer = DialogWatch::Answer;

} // namespace

// The settings and notebook screens on the shipped store, offscreen in a
// real main window: the rows their switches bring and take, the lists they
// offer, what their buttons ask and write, and the revision in hexadecimal.
class TstSettingsScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesRebuildTheScreen_data();
    void switchesRebuildTheScreen();
    void systemScreenRows_data();
    void systemScreenRows();
    void listsOffered_data();
    void listsOffered();
    void commandButtons_data();
    void commandButtons();
    void revisionInEightHexDigits_data();
    void revisionInEightHexDigits();

private:
    BaseForm *open(const QString &screen, const Setup &setup);
};

void TstSettingsScreens::initTestCase()
{
    // Answer is used as a data column type, so it has to be registered with the meta-type system
    // before any _data function runs.
    qRegisterMetaType<Answer>();
}

void TstSettingsScreens::init()
{
    // Each test row gets a new store and a recorded list of access checks, so ids asked and values
    // written in one row never carry into the next.
    useNewStore();
    recordAccessChecks();
    QVERIFY(showMainWindow());
}

void TstSettingsScreens::cleanup()
{
    tearDown();
}

BaseForm *TstSettingsScreens::open(const QString &screen, const Setup &setup)
{
    // The setup values go in before the screen opens, so the screen is first built with them.
    apply(setup);
    return ScreenTest::openScreen(*m_window, screen, settleMs);
}

void TstSettingsScreens::switchesRebuildTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("focusedRow");
    // The three rows that time synchronisation adds when switched on and removes when switched
    // off.
    const QList<int> ntpRows { 1367, 1354, 1355 };
    QTest::newRow("time synchronisation on") << "SystemForm" << Setup { { paramNtp, 0 } } << int(paramNtp)
                                             << 1.0f << ntpRows << QList<int> {} << 1;
    QTest::newRow("time synchronisation off") << "SystemForm" << Setup { { paramNtp, 1 } } << int(paramNtp)
                                              << 0.0f << QList<int> {} << ntpRows << 1;
    QTest::newRow("company 3 brings its start frequency")
        << "InterfaceForm" << Setup { { paramOilCompany, 0 } } << int(paramOilCompany) << 3.0f
        << QList<int> { 2160 } << QList<int> {} << 1;
    QTest::newRow("company 4 takes it")
        << "InterfaceForm" << Setup { { paramOilCompany, 3 } } << int(paramOilCompany) << 4.0f
        << QList<int> {} << QList<int> { 2160 } << 1;
    // Moving between these two company values must leave the rows unchanged, with nothing added
    // and nothing removed.
    QTest::newRow("company 1 after 0 changes nothing")
        << "InterfaceForm" << Setup { { paramOilCompany, 0 } } << int(paramOilCompany) << 1.0f
        << QList<int> {} << QList<int> {} << 1;
    // Here focus sits on row 3 after the rebuild, not row 1 as in the other rows.
    QTest::newRow("well names used") << "HoleForm" << Setup { { paramUseWellNames, 0 } }
                                     << int(paramUseWellNames) << 1.0f << QList<int> { 1657, 1659, 1661 }
                                     << QList<int> {} << 3;
}

// The screen on show is built anew with the rows the new value brings, the
// focus kept on its row.
void TstSettingsScreens::switchesRebuildTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    QFETCH(int, focusedRow);
    apply(setup);
    // RebuildRunner writes the value to the switch and checks the rows added and removed and the
    // row that keeps focus.
    RebuildRunner::run(*m_window, *m_store, screen, quint16(id), value, added, removed, focusedRow, settleMs);
}

void TstSettingsScreens::systemScreenRows_data()
{
    QTest::addColumn<float>("ntp");
    QTest::addColumn<int>("rows");
    // The seven rows with synchronisation on are these four plus the three rows it brings.
    QTest::newRow("synchronisation off: date, switch, two buttons") << 0.0f << 4;
    QTest::newRow("synchronisation on: zone, period and server as well") << 1.0f << 7;
}

void TstSettingsScreens::systemScreenRows()
{
    QFETCH(float, ntp);
    QFETCH(int, rows);
    BaseForm *form = open(QStringLiteral("SystemForm"), { { paramNtp, ntp } });
    QVERIFY(form);
    QCOMPARE(form->rowCount(), rows);
    // The two buttons are the same whatever the switch is set to.
    QCOMPARE(FormRows::buttonTexts(form), QStringList({ "Обновить ПО", "Перезагрузка ПО" }));
}

void TstSettingsScreens::listsOffered_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<int>>("keys");
    // The texts of the first and the last entries.
    QTest::addColumn<QStringList>("ends");

    QList<int> zones;
    // Offsets are in seconds, one hour apart: (50400 + 43200) / 3600 = 26 steps, so 27 zones, from
    // -43200 shown as UTC-12:00 to 50400 shown as UTC+14:00.
    for (int offset = -43200; offset <= 50400; offset += 3600)
        zones.append(offset);
    QCOMPARE(zones.size(), 27);
    QTest::newRow("time zones") << "SystemForm" << Setup { { paramNtp, 1 } } << 1367 << zones
                                << QStringList { "UTC-12:00", "UTC+14:00" };
    QTest::newRow("baud rates as numbers")
        << "TelemechanicsForm" << Setup {} << 581
        << QList<int> { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 }
        << QStringList { "1200", "115200" };
    QTest::newRow("parities") << "TelemechanicsForm" << Setup {} << 582 << QList<int> { 0, 1, 2 }
                              << QStringList { "None", "Even" };
    QTest::newRow("stop bits") << "TelemechanicsForm" << Setup {} << 583 << QList<int> { 1, 2 }
                               << QStringList { "1", "2" };
    QTest::newRow("motor power in kW or hp only")
        << "UnitsMeasureForm" << Setup {} << 1650 << QList<int> { 1, 2 } << QStringList { "кВт", "Л.С." };
    // The keys are deliberately not sorted; the list must offer them in exactly this order.
    QTest::newRow("oil companies in their order")
        << "InterfaceForm" << Setup {} << int(paramOilCompany) << QList<int> { 0, 1, 2, 4, 3 }
        << QStringList { "По умолчанию", "BP" };
    QList<int> levels;
    for (int level = 1; level <= 10; ++level)
        levels.append(level);
    // The keys run from 1 to 10 while the texts run from "10" to "100", so an entry's text is not
    // its key.
    QTest::newRow("dimmed brightness")
        << "InterfaceForm" << Setup {} << 1208 << levels << QStringList { "10", "100" };
    QTest::newRow("full brightness, the same list")
        << "InterfaceForm" << Setup {} << 1209 << levels << QStringList { "10", "100" };
    QTest::newRow("station currents as numbers")
        << "StationForm" << Setup {} << 884
        << QList<int> { 100, 160, 250, 400, 450, 630, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2400 }
        << QStringList { "100", "2400" };
}

void TstSettingsScreens::listsOffered()
{
    QFETCH(QString, screen);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, ends);
    QVERIFY(open(screen, setup));
    const auto *box = qobject_cast<BaseComboBox *>(FormRows::rowOf(current(), quint16(id)));
    QVERIFY(box);
    QList<int> offered;
    // The keys are read from each entry's item data in display order and compared as a whole list,
    // so both order and membership matter.
    for (int i = 0; i < box->comboBox()->count(); ++i)
        offered.append(box->comboBox()->itemData(i).toInt());
    QCOMPARE(offered, keys);
    QCOMPARE(box->comboBox()->itemText(0), ends.first());
    QCOMPARE(box->comboBox()->itemText(box->comboBox()->count() - 1), ends.last());
}

void TstSettingsScreens::commandButtons_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    // granted is what the access check returns, asked is the ids it should be asked for, question
    // is the text DialogWatch should see (empty when none), and writes is the parameter writes
    // expected.
    QTest::addColumn<bool>("granted");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QList<quint16>>("asked");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Writes>("writes");
    const QString update = QStringLiteral("Обновить ПО?");
    const QString reboot = QStringLiteral("Перезагрузить ПО?");
    const QString counters = QStringLiteral("Сбросить все счётчики?");
    const QString energy = QStringLiteral("Сбросить потребленую активную электоэнергию?");
    const QString link = QStringLiteral("Сбросить счётчики качества связи?");
    const QString energyButton = QStringLiteral("Сброс потреблёной активной электоэнергии");
    QTest::newRow("update") << "SystemForm"
                            << "Обновить ПО" << true << Answer::Yes << QList<quint16> { 757 } << update
                            << Writes { { 757, 1.0f } };
    QTest::newRow("reboot") << "SystemForm"
                            << "Перезагрузка ПО" << true << Answer::Yes << QList<quint16> { 758 } << reboot
                            << Writes { { 758, 1.0f } };
    // When the check is refused, no question is shown and nothing is written.
    QTest::newRow("reboot without the password")
        << "SystemForm"
        << "Перезагрузка ПО" << false << Answer::Yes << QList<quint16> { 758 } << QString() << Writes {};
    QTest::newRow("counters: 3, not 1") << "CountersForm"
                                        << "Сброс счётчиков" << true << Answer::Yes << QList<quint16> { 631 }
                                        << counters << Writes { { 631, 3.0f } };
    QTest::newRow("counters, No") << "CountersForm"
                                  << "Сброс счётчиков" << true << Answer::No << QList<quint16> { 631 }
                                  << counters << Writes {};
    QTest::newRow("counters, question timed out")
        << "CountersForm"
        << "Сброс счётчиков" << true << Answer::LeftAlone << QList<quint16> { 631 } << counters << Writes {};
    QTest::newRow("energy") << "EnergyConsumptionForm" << energyButton << true << Answer::Yes
                            << QList<quint16> { 852 } << energy << Writes { { 852, 3.0f } };
    // This screen asks for no access check, so asked stays empty and granted plays no part.
    QTest::newRow("link counters ask no password") << "TelemechanicsForm"
                                                   << "Сбросить счётчики" << false << Answer::Yes
                                                   << QList<quint16> {} << link << Writes { { 1656, 1.0f } };
    QTest::newRow("link counters, No")
        << "TelemechanicsForm"
        << "Сбросить счётчики" << false << Answer::No << QList<quint16> {} << link << Writes {};
}

// Access check where the screen has one, the question, and one write only
// on "Да".
void TstSettingsScreens::commandButtons()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(bool, granted);
    QFETCH(Answer, answer);
    QFETCH(QList<quint16>, asked);
    QFETCH(QString, question);
    QFETCH(Writes, writes);
    BaseForm *form = open(screen, {});
    QVERIFY(form);
    int row = 0;
    // Finds the first row that is a PushButton with the wanted text; the cast is repeated because
    // the row may not be a button at all.
    while (row < form->rowCount()
           && !(qobject_cast<PushButton *>(form->rowWidget(row))
                && qobject_cast<PushButton *>(form->rowWidget(row))->text() == button))
        ++row;
    // The button text is the failure message, so a missing button shows which one.
    QVERIFY2(row < form->rowCount(), qPrintable(button));
    form->setCurrentWidget(row);
    QTest::qWait(settleMs);

    // Set before the press, so the access check the button makes gets this answer.
    m_granted = granted;
    DialogWatch watch(m_window.get(), answer);
    QSignalSpy written(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(form->rowWidget(row), Qt::Key_Return);
    // For a question left unanswered, the longer wait gives the dialog time to close by itself
    // before the results are read.
    QTest::qWait(answer == Answer::LeftAlone ? 5 * settleMs : settleMs);

    QCOMPARE(m_asked, asked);
    QCOMPARE(watch.questions, question.isEmpty() ? QStringList() : QStringList { question });
    Writes sent;
    for (const QList<QVariant> &write : qAsConst(written))
        sent.append({ write.at(0).toInt(), unTypeData::fromWord(write.at(1).toUInt()).toFloat() });
    QCOMPARE(sent, writes);
}

void TstSettingsScreens::revisionInEightHexDigits_data()
{
    QTest::addColumn<quint32>("revision");
    QTest::addColumn<QString>("shown");
    // The revision is shown as eight upper-case hex digits, so 0x1a2b3 gains three leading zeros.
    QTest::newRow("padded with zeros") << quint32(0x1a2b3) << QStringLiteral("0001A2B3");
    QTest::newRow("all eight digits") << quint32(0xdeadbeef) << QStringLiteral("DEADBEEF");
}

void TstSettingsScreens::revisionInEightHexDigits()
{
    QFETCH(quint32, revision);
    QFETCH(QString, shown);
    QVERIFY(open(QStringLiteral("StationForm"), {}));
    // Reported after the screen is open, so the value label updates while on screen; QTRY_COMPARE
    // below waits for that update.
    m_store->reportWord(paramGuiRevision, revision);
    QWidget *row = FormRows::rowOf(current(), paramGuiRevision);
    QVERIFY(qobject_cast<BaseStatusWidget *>(row));
    QCOMPARE(row->findChild<QLabel *>(QStringLiteral("nameLabel_"))->text(),
             QStringLiteral("Ревизия ПО GUI"));
    QTRY_COMPARE(row->findChild<QLabel *>(QStringLiteral("valueLabel_"))->text(), shown);
}

QTEST_MAIN(TstSettingsScreens)
#include "tst_settingsscreens.moc"
