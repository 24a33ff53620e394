#include "accessdialog.h"
#include "baseform.h"
#include "basestatuswidget.h"
#include "headerwidget.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelkeys.h"
#include "panelscreens.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "screenshot.h"
#include "stackedform.h"

#include <memory>
#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

constexpr quint16 paramPasswordProtection = 571;
constexpr quint16 paramScreenMode = 1666;
constexpr quint16 firstRowParam = 1667;
constexpr quint16 paramCorrections = 2085;
constexpr quint16 paramCurrentGainA = 10164;
constexpr quint16 paramState = 13;
constexpr int running = 3;

const QString technologMenu = QStringLiteral("Технологические настройки");
const QString correctionsMenu = QStringLiteral("Корректировки");
const QString technologSetUp = QStringLiteral("Настройка меню технолога");

// The nine correction screens by their entries.
const QStringList correctionEntries {
    "Корректировка тока на входе",       "Корректировка напряжения на входе",
    "Корректировка тока на выходе",      "Корректировка напряжения на выходе",
    "Корректировка тока трансформатора", "Корректировка напряжения трансформатора",
    "Корректировка тока двигателя",      "Корректировка напряжения двигателя",
    "Корректировка аналоговых входов",
};

// The service level's password, as the simulator starts with it: the
// sensor gains are set at that level.
const QString servicePassword = QStringLiteral("3333");

// Types password into the next access dialog that shows within five
// seconds.
void answerPasswordOnce(QObject *context, const QString &password)
{
    auto *poll = new QTimer(context);
    auto polls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, polls, password] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<AccessDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                poll->deleteLater();
                QTest::keyClicks(dialog->passEdit(), password);
                QTest::keyClick(dialog->passEdit(), Qt::Key_F4);
                return;
            }
        }
        if (++*polls == 250)
            poll->deleteLater();
    });
    poll->start(20);
}

} // namespace

using namespace PanelKeys;
using namespace PanelScreens;

// The panel in this process against the simulated controller, driven from
// the keypad: a parameter put on the technologist's screen through its
// set-up shows on that state screen; a correction set on its screen is held
// by the controller and acts on what it measures. Every screen of the
// corrections and of the set-up is saved in Russian and English, with the
// motor running, for review.
class TstCorrectionsWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstCorrectionsWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void parameterPutOnTheTechnologScreenShowsThere();
    void correctionIsHeldAndActs();
    void screenshotsOfTheCorrections();
    void screenshotsOfTheTechnologSetUp();

private:
    void set(const QString &line) { QVERIFY2(m_core->ok(line), qPrintable(line)); }
    // The state screen on show: its value rows by parameter, with their names.
    static QMap<quint16, QString> stateRows();
    // Escape until the technologist's state screen shows.
    static bool backToStateScreens();

    CoreSimProcess *m_core;
};

void TstCorrectionsWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    set(QStringLiteral("set %1 0").arg(paramPasswordProtection));
    for (int row = 0; row < 14; ++row)
        set(QStringLiteral("set %1 0").arg(firstRowParam + row));
    QTRY_COMPARE(app()->parameters()->get(paramPasswordProtection), 0.0f);
}

void TstCorrectionsWithCore::cleanupTestCase()
{
    m_core->ok(QStringLiteral("stop"));
    m_core->ok(QStringLiteral("set %1 0").arg(paramLanguage));
}

QMap<quint16, QString> TstCorrectionsWithCore::stateRows()
{
    QMap<quint16, QString> rows;
    for (const BaseStatusWidget *row : current()->findChildren<BaseStatusWidget *>())
        rows.insert(row->paramId(), row->findChild<QLabel *>(QStringLiteral("nameLabel_"))->text());
    return rows;
}

// The technologist's screen made the only state screen and given the supply
// current of phase A on its fourth row, from the keys: Escape from the main
// menu shows it with that row, by the name it was chosen by, and a value.
void TstCorrectionsWithCore::parameterPutOnTheTechnologScreenShowsThere()
{
    QVERIFY(openFromMainMenu({ technologMenu, technologSetUp }));
    const QString choice = QStringLiteral("Ток фазы A ВХОД");
    QVERIFY(chooseItem(rowWithParam(firstRowParam + 3), choice));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(firstRowParam + 3), 857.0f, 5000);
    QVERIFY(chooseItem(rowWithParam(paramScreenMode), QStringLiteral("Единственное")));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramScreenMode), 3.0f, 5000);
    QTRY_COMPARE(app()->parameters()->getInteger(paramScreenMode), qint64(3));

    QVERIFY(backToStateScreens());
    QCOMPARE(stateRows().value(857), choice);
    QTRY_VERIFY(current()->findChildren<BaseStatusWidget *>().size() == 2);
    for (const BaseStatusWidget *row : current()->findChildren<BaseStatusWidget *>())
        QTRY_VERIFY(row->findChild<QLabel *>(QStringLiteral("valueLabel_"))->text() != notShown);
}

// The corrections switched on and phase A's current gain set from the
// keys reach the controller; with the motor running, phase A's current on
// the screen reads the gain above phase B's.
void TstCorrectionsWithCore::correctionIsHeldAndActs()
{
    QVERIFY(openFromMainMenu({ technologMenu, correctionsMenu }));
    QVERIFY(chooseItem(rowWithParam(paramCorrections), QStringLiteral("Вкл")));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramCorrections), 1.0f, 5000);
    QVERIFY(openEntry(QStringLiteral("Корректировка тока двигателя")));
    answerPasswordOnce(this, servicePassword);
    QVERIFY(enterValue(paramCurrentGainA, QStringLiteral("1.25")));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramCurrentGainA), 1.25f, 5000);
    QTRY_COMPARE(shownValue(paramCurrentGainA), QStringLiteral("1.250"));

    set(QStringLiteral("set 10002 30"));
    set(QStringLiteral("start"));
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), float(running), 15000);
    QTest::qWait(1500);
    // Half a percent of noise on each phase.
    const float ratio = shownValue(2).toFloat() / shownValue(3).toFloat();
    QVERIFY2(qAbs(ratio - 1.25f) < 0.03f, qPrintable(shownValue(2) + " / " + shownValue(3)));
}

// Every correction screen and their menu in both languages, the motor
// running at 30 Hz, the corrections on.
void TstCorrectionsWithCore::screenshotsOfTheCorrections()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramState), float(running), 15000);
    const QStringList shots { "menu",          "current_in",    "voltage_in",    "current_out",
                              "voltage_out",   "current_trans", "voltage_trans", "current_motor",
                              "voltage_motor", "analog_inputs" };
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language);
        for (int screen = 0; screen < shots.size(); ++screen) {
            QStringList path { technologMenu, correctionsMenu };
            if (screen > 0)
                path.append(correctionEntries.at(screen - 1));
            QVERIFY2(openFromMainMenu(path), qPrintable(path.last()));
            QTRY_COMPARE(rowsWithoutValue(), QStringList());
            saveScreen(QStringLiteral("corrections_%1_%2").arg(shots.at(screen), language));
        }
    }
    switchLanguage(*m_core, QStringLiteral("ru"));
}

// The set-up with a few rows chosen, and the state screen it makes.
void TstCorrectionsWithCore::screenshotsOfTheTechnologSetUp()
{
    const QList<QPair<int, int>> chosen {
        { 0, 2 }, { 1, 3 }, { 2, 4 }, { 4, 1155 }, { 5, 10004 }, { 13, 12 }
    };
    for (const auto &[row, id] : chosen)
        set(QStringLiteral("set %1 %2").arg(firstRowParam + row).arg(id));
    QTRY_COMPARE(app()->parameters()->getInteger(firstRowParam + 13), qint64(12));
    for (const QString language : { "ru", "en" }) {
        switchLanguage(*m_core, language);
        QVERIFY(openFromMainMenu({ technologMenu, technologSetUp }));
        saveScreen(QStringLiteral("technolog_setup_%1").arg(language));
        QVERIFY(backToStateScreens());
        QTest::qWait(1000);
        QVERIFY(!saveScreenshot(window(), QStringLiteral("technolog_state_%1").arg(language)).isEmpty());
    }
    switchLanguage(*m_core, QStringLiteral("ru"));
}

bool TstCorrectionsWithCore::backToStateScreens()
{
    const QString stateScreen = QStringLiteral("CurrentMenuTechnologForm");
    for (int presses = 0; presses < 4 && current()->objectName() != stateScreen; ++presses) {
        const BaseForm *before = current();
        press(Qt::Key_F3);
        if (!QTest::qWaitFor([before] { return current() != before; }, 2000))
            break;
    }
    return current()->objectName() == stateScreen;
}

int main(int argc, char *argv[])
{
    return execWithCore<TstCorrectionsWithCore>(argc, argv);
}

#include "tst_correctionswithcore.moc"
