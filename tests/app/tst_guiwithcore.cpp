#include "baseform.h"
#include "headerwidget.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "panelkeys.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "stackedform.h"

#include <QLabel>
#include <QtTest>

using namespace PanelKeys;

// The panel's application and GUI in this process against the simulated
// controller: keys come in as the keypad delivers them (getEvent) and go
// through the application's key handling to the forms and the station.
class TstGuiWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstGuiWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void menuAndBackKeepTheFocus();
    void startAndStopKeysDriveTheStation();
    void lostLinkRefusesStartAndSendsStopOnReturn();

private:
    float simulatorValue(quint16 id)
    {
        const QString word = m_core->command(QStringLiteral("get %1").arg(id)).last().split(' ').value(2);
        return unTypeData::fromWord(word.toUInt(nullptr, 16)).toFloat();
    }

    CoreSimProcess *m_core;
};

void TstGuiWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
}

void TstGuiWithCore::menuAndBackKeepTheFocus()
{
    BaseForm *menu = current();
    QTRY_VERIFY(menu->rowWidget(0)->hasFocus());
    // The protections are the fourth entry, after the archives.
    press(Qt::Key_F8);
    press(Qt::Key_F8);
    press(Qt::Key_F8);
    QTRY_VERIFY(menu->rowWidget(3)->hasFocus());
    press(Qt::Key_F4);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("ЗАЩИТЫ"));
    QCOMPARE(QLatin1String(current()->metaObject()->className()), QLatin1String("ProtectionsMenu"));
    QTRY_VERIFY(current()->rowWidget(0)->hasFocus());

    // Back: a new main menu with the button of the protections focused.
    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("МЕНЮ"));
    QTRY_VERIFY(current()->rowWidget(3)->hasFocus());
}

void TstGuiWithCore::startAndStopKeysDriveTheStation()
{
    QCOMPARE(simulatorValue(13), 0.0f);
    press(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(simulatorValue(13) != 0.0f, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(app()->parameters()->get(13) != 0.0f, 10000);
    press(Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(13), 0.0f, 30000);
}

// The link is lost under a running motor: the screen goes stale, Start is
// refused, and the Stop pressed meanwhile stops the motor once the link is
// back; nothing starts it again.
void TstGuiWithCore::lostLinkRefusesStartAndSendsStopOnReturn()
{
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(13), 0.0f, 30000);
    press(Qt::Key_F9);
    // Running (condition 3), in the simulator and on the panel.
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(666), 3.0f, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(app()->parameters()->get(666), 3.0f, 10000);
    auto *title = window()->headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"));

    QVERIFY(m_core->ok(QStringLiteral("fault silence on")));
    QTRY_VERIFY_WITH_TIMEOUT(window()->property("stale").toBool(), 30000);
    QCOMPARE(title->text(), QStringLiteral("НЕТ СВЯЗИ С КОНТРОЛЛЕРОМ"));

    QSignalSpy messages(window(), &MainWindow::signalMessage);
    press(Qt::Key_F9);
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(messages.last().at(1).toString().startsWith(QStringLiteral("ПУСК ЗАПРЕЩЕН")));
    press(Qt::Key_F10);
    QTRY_COMPARE(messages.size(), 2);
    QVERIFY(messages.last().at(1).toString().contains(QStringLiteral("будет отправлена")));
    QVERIFY(simulatorValue(13) != 0.0f);

    QVERIFY(m_core->ok(QStringLiteral("fault silence off")));
    QTRY_VERIFY_WITH_TIMEOUT(!window()->property("stale").toBool(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(simulatorValue(13), 0.0f, 30000);
    QTest::qWait(2000);
    QCOMPARE(simulatorValue(13), 0.0f);
}

int main(int argc, char *argv[])
{
    return execWithCore<TstGuiWithCore>(argc, argv);
}

#include "tst_guiwithcore.moc"
