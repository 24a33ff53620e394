#include "accessdialog.h"
#include "baseform.h"
#include "basestatuswidget.h"
#include "eventitem.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "lineedit.h"
#include "log_event_form.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "screenshot.h"
#include "stackedform.h"

#include <QLabel>
#include <QtTest>

namespace {

template<class T> T *visibleTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

// Answers the password dialog the next key opens, as an operator would.
void answerPasswordDialog(QObject *context, const QString &password, bool *seen)
{
    QTimer::singleShot(0, context, [password, seen] {
        AccessDialog *dialog = visibleTopLevel<AccessDialog>();
        if (!dialog)
            return;
        *seen = true;
        QTest::keyClicks(dialog->passEdit(), password);
        QTest::keyClick(dialog->passEdit(), Qt::Key_F4);
    });
}

} // namespace

// The panel in this process against the simulated controller, watched the
// way an operator watches it: the state screens while the station starts,
// runs, trips and waits to restart, and the event list while it trips.
class TstStateWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstStateWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void startFromThePanelShowsTheConditionAndTheRamp();
    void tripShowsInTheEventListAndOnTheConditionPanel();
    void screenshotsOfEveryStateScreen();

private:
    static MainApplication *app() { return MainApplication::getInstance(); }
    static MainWindow *window() { return app()->mainWindow(); }
    static BaseForm *currentForm() { return window()->stackedForm()->currentForm(); }
    static QByteArray currentClass() { return currentForm()->metaObject()->className(); }
    static void press(int key) { app()->getEvent(key, QString()); }
    static QLabel *conditionLabel()
    {
        return currentForm()->findChild<QLabel *>(QStringLiteral("conditionLabel_"));
    }
    static QString conditionText() { return conditionLabel() ? conditionLabel()->text() : QString(); }
    static QString conditionStyle() { return conditionLabel() ? conditionLabel()->styleSheet() : QString(); }
    static QString rowValue(quint16 id);
    void set(const QString &line) { QVERIFY2(m_core->ok(line), qPrintable(line)); }
    void showStateScreens();
    void screenshotCarousel(const QString &suffix);

    CoreSimProcess *m_core;
};

QString TstStateWithCore::rowValue(quint16 id)
{
    for (BaseStatusWidget *row : currentForm()->findChildren<BaseStatusWidget *>())
        if (row->paramId() == id && row->isVisible())
            return row->findChild<QLabel *>(QStringLiteral("valueLabel_"))->text();
    return QString();
}

void TstStateWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    app()->init();
    QTRY_VERIFY_WITH_TIMEOUT(window() && window()->isVisible(), 60000);
    // Password protection on, no access level; every state screen in the
    // carousel, the technologist's screen last with three rows.
    set("set 571 1");
    set("set 572 0");
    set("set 1518 1");
    set("set 1644 1");
    set("set 1666 1");
    set("set 1667 10001");
    set("set 1668 6");
    set("set 1669 12");
    QTRY_COMPARE(app()->parameters()->get(1669), 12.0f);
    showStateScreens();
}

void TstStateWithCore::showStateScreens()
{
    // Back to the main menu first, so that the carousel is built anew.
    window()->addForm(GuiContext::mainMenu(), -1);
    window()->showMainParamsForm();
    QTRY_COMPARE(currentClass(), QByteArray("CurrentMainParamsForm"));
}

void TstStateWithCore::startFromThePanelShowsTheConditionAndTheRamp()
{
    QTRY_VERIFY(conditionText().contains(QStringLiteral("СТОП")));
    QVERIFY(conditionStyle().contains(QStringLiteral("#FFFFFF;")));

    bool passwordAsked = false;
    answerPasswordDialog(this, QStringLiteral("1111"), &passwordAsked);
    press(Qt::Key_F9);
    QVERIFY(passwordAsked);
    QApplication::setActiveWindow(window());

    // Starting, the frequency ramping up, then running at the set-point.
    QTRY_VERIFY_WITH_TIMEOUT(conditionText().contains(QStringLiteral("ЗАПУСК")), 10000);
    QVERIFY(conditionStyle().contains(QStringLiteral("#00C600")));
    QStringList frequencies;
    QElapsedTimer waited;
    waited.start();
    while (!conditionText().contains(QStringLiteral("РАБОТА")) && waited.elapsed() < 15000) {
        const QString shown = rowValue(10001);
        if (frequencies.isEmpty() || frequencies.last() != shown)
            frequencies << shown;
        QTest::qWait(50);
    }
    QVERIFY2(conditionText().contains(QStringLiteral("РАБОТА")), qPrintable(conditionText()));
    QVERIFY(conditionStyle().contains(QStringLiteral("#00C600")));
    QTRY_COMPARE(rowValue(10001), QStringLiteral("50.00"));
    const bool ramped = std::any_of(frequencies.cbegin(), frequencies.cend(), [](const QString &text) {
        const float value = text.toFloat();
        return value > 0.0f && value < 50.0f;
    });
    QVERIFY2(ramped, qPrintable(frequencies.join(QLatin1Char(' '))));
}

void TstStateWithCore::tripShowsInTheEventListAndOnTheConditionPanel()
{
    // The event list open while the protection trips.
    window()->addForm(new LogEventForm(app()->logEvent()), -1);
    auto *list = qobject_cast<LogEventForm *>(currentForm());
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->isFinished(), 30000);
    // A restart delay of 30 s, so that the countdown reads in seconds.
    set("set 122 30");
    set("trip");
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<EventItem *>(list->rowWidget(0))
                                 && qobject_cast<EventItem *>(list->rowWidget(0))->message()
                                     == QStringLiteral("Стоп. Перегруз двигателя"),
                             10000);
    QVERIFY(!saveScreenshot(window(), QStringLiteral("event_list_after_trip_ru")).isEmpty());

    // Once stopped, the controller waits to restart: the panel shows its
    // restart screen. On the state screens the condition is orange, with
    // the reason of the stop and the time to the restart.
    QTRY_COMPARE_WITH_TIMEOUT(currentClass(), QByteArray("RestartForm"), 15000);
    showStateScreens();
    QTRY_VERIFY_WITH_TIMEOUT(conditionText().contains(QStringLiteral("ОЖИДАНИЕ АПВ")), 15000);
    QVERIFY(conditionStyle().contains(QStringLiteral("#FF8000")));
    QVERIFY2(conditionText().contains(QStringLiteral("Перегруз двигателя")), qPrintable(conditionText()));
    QVERIFY2(conditionText().contains(QRegularExpression(QStringLiteral("До пуска: 0:00:[0-3]\\d"))),
             qPrintable(conditionText()));
    QVERIFY(!saveScreenshot(window(), QStringLiteral("state_restart_wait_ru")).isEmpty());

    // The Stop key cancels the restart.
    press(Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(633), 0.0f, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(conditionText().contains(QStringLiteral("СТОП")), 10000);
}

void TstStateWithCore::screenshotCarousel(const QString &suffix)
{
    showStateScreens();
    const int count = window()->stackedForm()->formsList().size();
    for (int page = 0; page < count; ++page) {
        // One refresh of every row after the page is shown.
        QTest::qWait(700);
        const QString name = QStringLiteral("state_%1_%2").arg(currentForm()->objectName(), suffix);
        QVERIFY(!saveScreenshot(window(), name).isEmpty());
        press(Qt::Key_F7);
    }
}

void TstStateWithCore::screenshotsOfEveryStateScreen()
{
    for (const char *language : { "ru", "en" }) {
        set(QStringLiteral("set 570 %1").arg(qstrcmp(language, "en") == 0 ? 1 : 0));
        QTest::qWait(300);
        screenshotCarousel(QStringLiteral("stopped_%1").arg(QLatin1String(language)));
        set("start");
        QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(13), 3.0f, 10000);
        screenshotCarousel(QStringLiteral("running_%1").arg(QLatin1String(language)));
        set("stop");
        QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(13), 0.0f, 10000);
    }
    window()->addForm(new LogEventForm(app()->logEvent()), -1);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LogEventForm *>(currentForm())->isFinished(), 30000);
    QVERIFY(!saveScreenshot(window(), QStringLiteral("event_list_en")).isEmpty());
    set("set 570 0");
}

int main(int argc, char *argv[])
{
    return execWithCore<TstStateWithCore>(argc, argv);
}

#include "tst_statewithcore.moc"
