/*
 * Qt Test suite that drives the drive screens through a real main window on a new store for each
 * test. init loads a new store, starts recording access checks and shows the window, and
 * showScreen then opens screens by class name and lets settleMs pass. Tests set parameters with
 * report or apply before opening a screen, then press keys or report new values. Results are read
 * from a QSignalSpy on Parameters::signalParamWrite, from DialogWatch for questions and messages,
 * and from m_asked for the ids whose access was checked. Rebuild checks go through RebuildRunner,
 * which gets the window, the store and the expected row changes.
 */
#include "baseparamwidget.h"
#include "dialogwatch.h"
#include "formrows.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "rebuildrunner.h"
#include "screenfixture.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"
#include "vsdmenu.h"
#include "vsdservicemenu.h"
#include "vsdufsettingform.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

using FormRows::buttonTexts;
using FormRows::className;
using ScreenTest::Setup;
using Ids = QList<quint16>;

// Milliseconds of event processing allowed after opening a screen or reporting a value; commands
// waits three times this and the adaptation check four times.
constexpr int settleMs = 50;
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramMotorType = 782;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramControlSource = 10524;
// Taken from the form's own constant, so the test follows the id that the form reads.
constexpr quint16 paramCurveType = VsdUfSettingForm::paramCurveType;

// Each spy record holds the id and a raw word; fromWord turns the word back into a float, so a
// write of 2.0 reads back as {id, 2.0}.
QList<QPair<quint16, float>> writesOf(const QSignalSpy &writes)
{
    QList<QPair<quint16, float>> written;
    for (const QList<QVariant> &write : writes)
        written.append(
            { quint16(write.at(0).toUInt()), unTypeData::fromWord(write.at(1).toUInt()).toFloat() });
    return written;
}

// The kind of each row: E an edit, C a combo box, S a value shown.
QString rowKinds(const BaseForm *form)
{
    // Only rows the form counts in rowCount are listed; a row of any other class, such as a push
    // button, gives '?'. For example, drive 1 with a linear curve gives "CE".
    QString kinds;
    for (int row = 0; row < form->rowCount(); ++row) {
        const QWidget *widget = form->rowWidget(row);
        kinds += widget->inherits("BaseEditWidget") ? QLatin1Char('E')
            : widget->inherits("BaseComboBox")      ? QLatin1Char('C')
            : widget->inherits("BaseStatusWidget")  ? QLatin1Char('S')
                                                    : QLatin1Char('?');
    }
    return kinds;
}

// The U/f points of the drives whose curve the station draws by points
// (frequency, then voltage, six points).
const Ids sixPoints { 10031, 10030, 10033, 10032, 10035, 10034, 10037, 10036, 10039, 10038, 10041, 10040 };

} // namespace

// The drive menu, its service menu and their screens on a store, offscreen
// in a real main window: the commands with their access checks and
// questions, the U/f points by drive type, and the rebuilds on a new drive,
// motor, access level, control source or curve type.
class TstVsdScreens : public QObject, private ScreenTest::Fixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menusInOrder();
    void commands_data();
    void commands();
    void resetWaitOutlastsTheController();
    void ufRowsPerDriveType_data();
    void ufRowsPerDriveType();
    void rebuildsOnShow_data();
    void rebuildsOnShow();
    void frequencySetPointFollowsTheControlSource();
    void optionsRemindOfAdaptation_data();
    void optionsRemindOfAdaptation();

private:
    // Opens the named screen inside the window and waits settleMs; every caller QVERIFYs the
    // result before using it.
    BaseForm *showScreen(const QString &name) { return ScreenTest::openScreen(*m_window, name, settleMs); }
};

void TstVsdScreens::initTestCase()
{
    // Run once before all tests, so every screen is drawn with the panel style.
    QVERIFY(loadPanelStyle());
}

void TstVsdScreens::init()
{
    useNewStore();
    // From here on, each access check records its parameter id in m_asked and is answered with
    // m_granted.
    recordAccessChecks();
    QVERIFY(showMainWindow());
}

void TstVsdScreens::cleanup()
{
    tearDown();
}

// The drive type above the entries, the update of the drive's software
// below them; the service menu's entries after its rows, the reset last.
void TstVsdScreens::menusInOrder()
{
    // With drive type 1, the menu shows the drive's entries, and row 0 is the drive type parameter
    // itself.
    m_store->report(paramDriveType, 1);
    BaseForm *menu = showScreen(QStringLiteral("VsdMenu"));
    QVERIFY(menu);
    QCOMPARE(FormRows::paramId(menu, 0), paramDriveType);
    QCOMPARE(buttonTexts(menu),
             QStringList({ "Режимы пуска", "Настройки ЧРП", "Настройка U/f", "Подавление резонанса",
                           "Векторное управление", "Сервисное меню ЧРП", "Параметры связи с ЧРП",
                           "Обновить ПО ЧРП" }));
    // Eight button texts against seven forms: the final update button runs a command and opens no
    // screen.
    const QList<BaseForm *> forms = VsdMenu::createNextForm();
    QCOMPARE(FormRows::classNames(forms),
             QStringList({ "RunningModeMenu", "VsdOptionsForm", "VsdUfSettingForm", "VsdResonanceForm",
                           "VsdVectorForm", "VsdServiceMenu", "VsdConnectForm" }));
    qDeleteAll(forms);

    BaseForm *service = showScreen(QStringLiteral("VsdServiceMenu"));
    QVERIFY(service);
    QCOMPARE(buttonTexts(service),
             QStringList({ "Индикация параметров", "Дополнительные параметры", "Слова состояния",
                           "Контроль температуры", "Индикация температур", "Аппаратура ЧРП",
                           "Сбросить уставки по умолчанию" }));
    // The reset must be the last row of the service menu, after all the other entries.
    QVERIFY(qobject_cast<PushButton *>(service->rowWidget(service->rowCount() - 1)));
}

void TstVsdScreens::commands_data()
{
    // value 0 means no write is expected; granted false must give neither a question nor a write;
    // progress is the expected start of the wait dialog's text. For example, "defaults, yes" asks
    // its question, writes 1.0 to 772 and shows the wait dialog.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("progress");
    const QString menu = QStringLiteral("VsdMenu");
    const QString update = QStringLiteral("Обновить ПО ЧРП");
    const QString updateQuestion = QStringLiteral("Обновить ПО ЧРП?");
    QTest::newRow("update, yes") << menu << update << 2154 << 1.0f << true << true << updateQuestion
                                 << QString();
    QTest::newRow("update, no") << menu << update << 2154 << 0.0f << true << false << updateQuestion
                                << QString();
    QTest::newRow("update, refused") << menu << update << 2154 << 0.0f << false << true << QString()
                                     << QString();

    const QString connect = QStringLiteral("VsdConnectForm");
    const QString apply = QStringLiteral("Применить настройки порта");
    QTest::newRow("port settings, no question")
        << connect << apply << 761 << 1.0f << true << false << QString() << QString();
    QTest::newRow("port settings, refused")
        << connect << apply << 761 << 0.0f << false << true << QString() << QString();
    const QString counters = QStringLiteral("Сбросить счётчики");
    const QString countersQuestion = QStringLiteral("Сбросить счётчики качества связи?");
    QTest::newRow("counters, yes") << connect << counters << 913 << 1.0f << true << true << countersQuestion
                                   << QString();
    QTest::newRow("counters, no") << connect << counters << 913 << 0.0f << true << false << countersQuestion
                                  << QString();

    const QString service = QStringLiteral("VsdServiceMenu");
    const QString reset = QStringLiteral("Сбросить уставки по умолчанию");
    const QString resetQuestion = QStringLiteral("Сбросить значения уставок по умолчанию?");
    const QString wait = QStringLiteral("Ожидание применения...");
    QTest::newRow("defaults, yes") << service << reset << 772 << 1.0f << true << true << resetQuestion
                                   << wait;
    QTest::newRow("defaults, no") << service << reset << 772 << 0.0f << true << false << resetQuestion
                                  << QString();
    QTest::newRow("defaults, refused")
        << service << reset << 772 << 0.0f << false << true << QString() << QString();

    const QString hardware = QStringLiteral("VsdServiceHardwareForm");
    const QString proxy = QStringLiteral("Сбросить прокси");
    // This command writes 2, not 1, and its question text is the same as the button text.
    QTest::newRow("proxy, yes writes 2")
        << hardware << proxy << 10538 << 2.0f << true << true << proxy << QString();
    QTest::newRow("proxy, no") << hardware << proxy << 10538 << 0.0f << true << false << proxy << QString();
}

// Each command: the access check on its own parameter, its question if it
// has one, and then one write of its value (0: nothing written); a wait
// dialog only where the command has one, never on a refusal.
void TstVsdScreens::commands()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(bool, granted);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, progress);
    m_store->report(paramDriveType, 1);
    // Set before the key press, so the access check of this command is answered with it.
    m_granted = granted;
    BaseForm *form = showScreen(screen);
    QVERIFY(form);
    PushButton *target = FormRows::buttonWithText(form, button);
    QVERIFY(target);

    // Answers every question with yes or no and records the questions and messages that were
    // shown.
    DialogWatch watch(m_window.get(), yes);
    QSignalSpy writes(m_store->params.get(), &Parameters::signalParamWrite);
    QTest::keyClick(target, Qt::Key_Return);
    QTest::qWait(3 * settleMs);

    // Exactly one access check, on the command's own parameter, whether it is granted or refused.
    QCOMPARE(m_asked, QList<quint16> { quint16(id) });
    QCOMPARE(watch.questions, question.isEmpty() ? QStringList() : QStringList { question });
    QCOMPARE(watch.messages, QStringList());
    using Writes = QList<QPair<quint16, float>>;
    // A float compared against 0.0 decides whether one write of {id, value} is expected or none at
    // all.
    const Writes expected = value != 0.0f ? Writes { { quint16(id), value } } : Writes();
    QCOMPARE(writesOf(writes), expected);
    // The wait dialog is looked for among the window's children, so no dialog at all must exist
    // when progress is empty.
    const QList<ProgressBarDialog *> shown = m_window->findChildren<ProgressBarDialog *>();
    QCOMPARE(shown.size(), progress.isEmpty() ? 0 : 1);
    if (!progress.isEmpty())
        QVERIFY(shown.first()->isVisible() && shown.first()->text().startsWith(progress));
}

// The controller takes the reset back to 0 within a second, but the drive
// applies the defaults for longer: the wait dialog follows no parameter and
// goes after its own ten seconds.
void TstVsdScreens::resetWaitOutlastsTheController()
{
    BaseForm *form = showScreen(QStringLiteral("VsdServiceMenu"));
    QVERIFY(form);
    DialogWatch watch(m_window.get(), true);
    QTest::keyClick(FormRows::buttonWithText(form, QStringLiteral("Сбросить уставки по умолчанию")),
                    Qt::Key_Return);
    // Polls until the wait dialog exists after the question has been answered yes.
    QTRY_COMPARE(m_window->findChildren<ProgressBarDialog *>().size(), 1);
    // The QPointer becomes null when the dialog is destroyed, which the test waits for below.
    const QPointer<ProgressBarDialog> wait = m_window->findChild<ProgressBarDialog *>();
    QElapsedTimer shown;
    shown.start();
    // The reset parameter rising to 1 and falling back to 0 mimics the controller; half a second
    // later the dialog must still be up.
    m_store->report(VsdServiceMenu::paramResetDefaults, 1);
    m_store->report(VsdServiceMenu::paramResetDefaults, 0);
    QTest::qWait(500);
    QVERIFY(wait && wait->isVisible());
    // At most 12 seconds for the dialog to go, and at least 9000 ms after it appeared, which
    // allows timer slack around its ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(wait.isNull(), 12000);
    QVERIFY2(shown.elapsed() >= 9000, qPrintable(QString::number(shown.elapsed())));
}

void TstVsdScreens::ufRowsPerDriveType_data()
{
    // Setup pairs of id and value are applied in order before opening the screen. For example,
    // drive 1 with curve 3 gives the curve combo, the 10468 edit and then the twelve point edits:
    // "CE" followed by twelve E.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Ids>("ids");
    QTest::addColumn<QString>("kinds");
    QTest::newRow("1, a linear curve")
        << Setup { { paramDriveType, 1 }, { paramCurveType, 0 } } << Ids { paramCurveType, 10468 } << "CE";
    QTest::newRow("1, by points") << Setup { { paramDriveType, 1 }, { paramCurveType, 3 } }
                                  << Ids { paramCurveType, 10468 } + sixPoints << "CE" + QString(12, 'E');
    // Drive 2 shows the first eleven point ids with no curve combo; drive 3 shows the combo and
    // the first nine ids whatever the curve type.
    QTest::newRow("2") << Setup { { paramDriveType, 2 }, { paramCurveType, 3 } } << sixPoints.mid(0, 11)
                       << QString(11, 'E');
    QTest::newRow("3, the curve type whatever it is")
        << Setup { { paramDriveType, 3 }, { paramCurveType, 0 } }
        << Ids { paramCurveType } + sixPoints.mid(0, 9) << "C" + QString(9, 'E');
    const Ids limited { 10031, 10030, 10348, 10033, 10032, 10349, 10035, 10034, 10350, 10037, 10036,
                        10351, 10039, 10038, 10352, 10041, 10040, 10353, 10163, 10162, 10354 };
    // With no drive or an unknown one, the screen shows 21 rows: one shown value first, then
    // twenty edits.
    QTest::newRow("none") << Setup { { paramDriveType, 0 } } << limited << "S" + QString(20, 'E');
    QTest::newRow("an unknown type") << Setup { { paramDriveType, 7 } } << limited << "S" + QString(20, 'E');
}

// The points in the screen's order, by the kind of row each is.
void TstVsdScreens::ufRowsPerDriveType()
{
    QFETCH(Setup, setup);
    QFETCH(Ids, ids);
    QFETCH(QString, kinds);
    // Applied before the screen is opened, so the first build already uses these values.
    apply(setup);
    BaseForm *form = showScreen(QStringLiteral("VsdUfSettingForm"));
    QVERIFY(form);
    QCOMPARE(FormRows::paramIds(form), ids);
    QCOMPARE(rowKinds(form), kinds);
}

void TstVsdScreens::rebuildsOnShow_data()
{
    // After id is reported as value, the added ids must appear and the removed ones disappear, and
    // row focusedRow must still hold the focus. The row that reports 42 to 10001 expects no
    // rebuild at all.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("focusedRow");
    const QString options = QStringLiteral("VsdOptionsForm");
    QTest::newRow("options, drive 2 to 3")
        << options << Setup { { paramDriveType, 2 } } << int(paramDriveType) << 3.0f
        << QList<int> { paramControlSource, 10118 } << QList<int> {} << 4;
    QTest::newRow("options, drive 3 to none")
        << options << Setup { { paramDriveType, 3 } } << int(paramDriveType) << 0.0f << QList<int> {}
        << QList<int> { paramControlSource, 10118 } << 2;
    QTest::newRow("options, a permanent magnet motor")
        << options << Setup { { paramDriveType, 1 } } << int(paramMotorType) << float(0x10001)
        << QList<int> { 10300 } << QList<int> {} << 8;
    QTest::newRow("options, other values leave it") << options << Setup { { paramDriveType, 1 } } << 10001
                                                    << 42.0f << QList<int> {} << QList<int> {} << 3;
    QTest::newRow("U/f, drawn by points")
        << "VsdUfSettingForm" << Setup { { paramDriveType, 1 }, { paramCurveType, 0 } } << int(paramCurveType)
        << 3.0f << QList<int>(sixPoints.begin(), sixPoints.end()) << QList<int> {} << 1;
    QTest::newRow("service, drive 2 to 3")
        << "VsdServiceMenu" << Setup { { paramDriveType, 2 } } << int(paramDriveType) << 3.0f
        << QList<int> { 10229, 10021, 10170, 10164, 10165, 10166, 10167,
                        10175, 10185, 10198, 10239, 10528, 10288 }
        << QList<int> { 986, 10161 } << 2;
    QTest::newRow("status words, drive 2 to 3")
        << "VsdServicePswForm" << Setup { { paramDriveType, 2 } } << int(paramDriveType) << 3.0f
        << QList<int> { 10043, 10131 } << QList<int> { 887, 888, 889 } << 1;
}

// A change that shows other rows builds the screen anew with the focus
// kept; any other change leaves it as it is.
void TstVsdScreens::rebuildsOnShow()
{
    QFETCH(QString, screen);
    QFETCH(Setup, setup);
    QFETCH(int, id);
    QFETCH(float, value);
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, removed);
    QFETCH(int, focusedRow);
    apply(setup);
    // Opens the screen, reports id = value, waits settleMs, and checks the row changes and the
    // focus against the expected values.
    RebuildRunner::run(*m_window, *m_store, screen, quint16(id), value, added, removed, focusedRow, settleMs);
}

// The same parameters before and after, but edited or only shown: the
// maximum frequency by access level, the set-point by who controls the
// drive.
void TstVsdScreens::frequencySetPointFollowsTheControlSource()
{
    apply({ { paramDriveType, 3 }, { paramControlSource, 0 }, { paramAccessLevel, 3 } });
    QPointer<BaseForm> form = showScreen(QStringLiteral("VsdOptionsForm"));
    QVERIFY(form);
    // Looks at current() on every call, because a rebuild replaces the form; it returns a null
    // QChar if the parameter has no row.
    const auto kindOf = [this](quint16 id) {
        const BaseForm *shown = current();
        for (int row = 0; row < shown->rowCount(); ++row)
            if (FormRows::paramId(shown, row) == id)
                return rowKinds(shown).at(row);
        return QChar();
    };
    QCOMPARE(kindOf(10026), QLatin1Char('E'));
    QCOMPARE(kindOf(10002), QLatin1Char('E'));
    // Control source 1 must rebuild the screen, which destroys the old form and nulls the
    // QPointer, and show the set-point as a value only.
    m_store->report(paramControlSource, 1);
    QTest::qWait(settleMs);
    QVERIFY(form.isNull());
    QCOMPARE(kindOf(10002), QLatin1Char('S'));
    // Access level 2 turns the maximum frequency into a shown value; drive 2 then makes the
    // set-point editable again while the control source is still 1.
    m_store->report(paramAccessLevel, 2);
    QTest::qWait(settleMs);
    QCOMPARE(kindOf(10026), QLatin1Char('S'));
    m_store->report(paramDriveType, 2);
    QTest::qWait(settleMs);
    QCOMPARE(kindOf(10002), QLatin1Char('E'));
}

void TstVsdScreens::optionsRemindOfAdaptation_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("messages");
    const QStringList reminder { QStringLiteral("Внимание!\nНеобходимо провести автоадаптацию") };
    // 783 is reported as 1 or 0; only drive 2 with 1 must show the reminder, while drive 3 shows
    // nothing even with 1.
    QTest::newRow("drive 2, adaptation on") << Setup { { paramDriveType, 2 }, { 783, 1 } } << reminder;
    QTest::newRow("drive 2, adaptation off") << Setup { { paramDriveType, 2 }, { 783, 0 } } << QStringList();
    QTest::newRow("drive 3 does not adapt") << Setup { { paramDriveType, 3 }, { 783, 1 } } << QStringList();
}

// An operator's write on the drive's settings reminds of the
// auto-adaptation where the drive runs one.
void TstVsdScreens::optionsRemindOfAdaptation()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, messages);
    apply(setup);
    BaseForm *form = showScreen(QStringLiteral("VsdOptionsForm"));
    QVERIFY(form);
    // Answers any question with no; only the messages are checked here.
    DialogWatch watch(m_window.get(), false);
    auto *rotation
        = qobject_cast<BaseParamWidget *>(form->rowWidget(FormRows::paramIds(form).indexOf(10007)));
    QVERIFY(rotation && rotation->paramId() == 10007);
    // Emits the row's write signal as an operator's edit would, with 1.0 as a raw word.
    emit rotation->signalParamWrite(10007, unTypeData::fromFloat(1).toU32());
    QTest::qWait(4 * settleMs);
    QCOMPARE(watch.messages, messages);
}

// QTEST_MAIN provides the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstVsdScreens)
#include "tst_vsdscreens.moc"
