#include "baseform.h"
#include "headerwidget.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelkeys.h"
#include "panelscreens.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "screenshot.h"
#include "stackedform.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <QtTest>

namespace {

constexpr quint16 paramPasswordProtection = 571;
constexpr quint16 paramExtensionBoard = 1644;
// Analog output 1: signal type, source, scale ends, value.
constexpr quint16 paramType = 1615;
constexpr quint16 paramSource = 1625;
constexpr quint16 paramScaleMin = 1629;
constexpr quint16 paramScaleMax = 1633;
constexpr quint16 paramValue = 1619;

// What a screen is saved with: its name, the way to it from the main
// menu and the controller's settings it is shown with.
struct Screen
{
    const char *name;
    QStringList path;
    QStringList settings;
};

const QStringList relayOutputs { "Оборудование", "Релейные выходы" };
const QStringList analogOutputs { "Оборудование", "Аналоговые выходы" };

const Screen screens[] = {
    { "relay1_alarm",
      relayOutputs + QStringList { "Релейный выход 1" },
      { "set 962 8", "set 1738 4", "set 1750 5" } },
    { "relay7_running", relayOutputs + QStringList { "Релейный выход 7" }, { "set 1732 2", "set 1768 10" } },
    { "analog2_current",
      analogOutputs + QStringList { "Аналоговый выход 2" },
      { "set 1616 2", "set 1626 6", "set 1630 0", "set 1634 60", "set 10002 30", "start" } },
    { "analog3_pressure",
      analogOutputs + QStringList { "Аналоговый выход 3" },
      { "set 39 1", "set 1617 1", "set 1627 15002", "set 1631 0", "set 1635 25" } },
    { "filters_drive3",
      { "Оборудование", "Фильтры" },
      { "set 685 3", "set 712 1", "set 713 1", "set 1101 1", "set 1684 0.25", "set 1685 40", "set 695 0.3",
        "set 714 60", "set 1340 0.012" } },
    { "bypass_drive3",
      { "Оборудование", "Байпасные контакторы" },
      { "set 685 3", "set 10504 0", "set 10507 1" } },
    { "bypass_drive2",
      { "Оборудование", "Байпасные контакторы" },
      { "set 685 2", "set 1052 1", "set 1055 1", "set 1056 0" } },
};

// Analog output 1 in the simulator with the motor at frequency Hz on a
// scale of 0-50 Hz: 4 mA plus the share of 16 mA, in amperes.
float expectedCurrent(float frequency)
{
    return 0.004f + 0.016f * frequency / 50.0f;
}

} // namespace

using namespace PanelKeys;
using namespace PanelScreens;

// The panel in this process against the simulated controller, driven from
// the keypad: analog output 1 set to the output frequency on a 0-50 Hz
// scale follows the running motor. The relay output, analog output, filter
// and bypass screens are saved in Russian and English for review.
class TstOutputsWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstOutputsWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void analogOutputFollowsTheMotor();
    void screenshots_data();
    void screenshots();

private:
    void set(const QString &line) { QVERIFY2(m_core->ok(line), qPrintable(line)); }
    float simulatorValue(quint16 id);

    CoreSimProcess *m_core;
};

void TstOutputsWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    set(QStringLiteral("set %1 0").arg(paramPasswordProtection));
    set(QStringLiteral("set %1 1").arg(paramExtensionBoard));
    QTRY_COMPARE(app()->parameters()->get(paramExtensionBoard), 1.0f);
    QTRY_COMPARE(app()->parameters()->get(paramPasswordProtection), 0.0f);
}

void TstOutputsWithCore::cleanupTestCase()
{
    m_core->ok(QStringLiteral("set %1 0").arg(paramLanguage));
}

float TstOutputsWithCore::simulatorValue(quint16 id)
{
    // "OK ID WORD MIN MAX PHYSIC"
    const QStringList words
        = m_core->command(QStringLiteral("get %1").arg(id)).last().split(QLatin1Char(' '));
    const quint32 word = words.value(2).toUInt(nullptr, 16);
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// The operator makes analog output 1 a 4-20 mA signal of the output
// frequency on a 0-50 Hz scale: the scale ends read in hertz, and the
// simulator's output follows the motor as it runs up and stops.
void TstOutputsWithCore::analogOutputFollowsTheMotor()
{
    set(QStringLiteral("set 10002 25"));
    QVERIFY(openFromMainMenu(analogOutputs + QStringList { "Аналоговый выход 1" }));
    QVERIFY(chooseItem(rowWithParam(paramType), QStringLiteral("4 - 20 мА")));
    QTRY_VERIFY(rowWithParam(paramSource) >= 0);
    QVERIFY(chooseItem(rowWithParam(paramSource), QStringLiteral("Вых. частота")));
    QTRY_VERIFY(rowWithParam(paramScaleMax) >= 0);
    // The controller gives the scale ends the frequency's quantity; the
    // screen shows them in its unit.
    QTRY_COMPARE_WITH_TIMEOUT(shownUnit(paramScaleMax), QStringLiteral("Гц"), 3000);
    QVERIFY(enterValue(paramScaleMin, QStringLiteral("0")));
    QVERIFY(enterValue(paramScaleMax, QStringLiteral("50")));
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(paramScaleMax), 50.0f, 3000);
    QCOMPARE(simulatorValue(paramScaleMin), 0.0f);
    QCOMPARE(simulatorValue(paramType), 2.0f);
    QCOMPARE(simulatorValue(paramSource), 10001.0f);

    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(paramValue), expectedCurrent(0.0f), 2000);
    set(QStringLiteral("start"));
    QTRY_VERIFY_WITH_TIMEOUT(simulatorValue(10001) > 5.0f, 3000);
    // While the motor runs up the output moves with it, then settles at
    // 25 Hz, 12 mA.
    const float rising = simulatorValue(paramValue);
    QVERIFY2(rising > expectedCurrent(0.0f), qPrintable(QString::number(double(rising))));
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(simulatorValue(paramValue) - expectedCurrent(25.0f)) < 1e-5f, 3000);
    // The panel sees it too, in milliamperes.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(app()->parameters()->get(paramValue) - expectedCurrent(25.0f)) < 1e-5f,
                             3000);
    set(QStringLiteral("stop"));
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(simulatorValue(paramValue) - expectedCurrent(0.0f)) < 1e-5f, 5000);
}

void TstOutputsWithCore::screenshots_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("language");
    for (const char *language : { "ru", "en" })
        for (int screen = 0; screen < int(std::size(screens)); ++screen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screens[screen].name, language)))
                << screen << QString::fromLatin1(language);
}

// Each screen with the simulator's values, its last rows as well when they
// do not fit, for review by eye.
void TstOutputsWithCore::screenshots()
{
    QFETCH(int, screen);
    QFETCH(QString, language);
    const Screen &shown = screens[screen];
    for (const QString &setting : shown.settings)
        set(setting);
    QTest::qWait(300);
    switchLanguage(*m_core, QStringLiteral("ru"));
    QVERIFY(openFromMainMenu(shown.path));
    switchLanguage(*m_core, language);
    saveScreen(QStringLiteral("outputs_%1_%2").arg(QString::fromLatin1(shown.name), language));
}

int main(int argc, char *argv[])
{
    return execWithCore<TstOutputsWithCore>(argc, argv);
}

#include "tst_outputswithcore.moc"
