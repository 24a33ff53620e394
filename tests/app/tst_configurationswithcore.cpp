#include "basecombobox.h"
#include "baseform.h"
#include "combobox.h"
#include "headerwidget.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "panelkeys.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "progressbardialog.h"
#include "pushbutton.h"
#include "stackedform.h"

#include <QPointer>
#include <QtTest>

namespace {

constexpr quint16 paramSaveProfile = 1075;
constexpr quint16 paramLoadProfile = 1076;
constexpr quint16 paramActive = 1077;
constexpr quint16 paramProfiles = 1079;
constexpr int profile = 2;
// The controller works on a profile for about 2 s.
constexpr int commandMs = 10000;

} // namespace

using namespace PanelKeys;

// The panel in this process against the simulated controller, driven from
// the keypad: profile 2 saved through the question and the progress
// dialog, the controller's list of profiles gaining it on both screens, and
// the profile loaded back.
class TstConfigurationsWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstConfigurationsWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void profileSavedAndLoadedBackFromTheKeys();

private:
    static QList<int> activeConfigurations();
    // Presses Enter on the button, answers "Да" and waits for the progress
    // dialog the command brings up to close when the controller is done.
    void runCommand(const QString &button, quint16 commandId);

    CoreSimProcess *m_core;
};

void TstConfigurationsWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    // No password protection, the motor stopped, no profile saved.
    QVERIFY(m_core->ok(QStringLiteral("set 571 0")));
    QVERIFY(m_core->ok(QStringLiteral("set 13 0")));
    QVERIFY(m_core->ok(QStringLiteral("set %1 0").arg(paramProfiles)));
    QTRY_COMPARE(app()->parameters()->getInteger(paramProfiles), 0);
}

QList<int> TstConfigurationsWithCore::activeConfigurations()
{
    QList<int> keys;
    for (int row = 0; row < current()->rowCount(); ++row) {
        const auto *combo = qobject_cast<BaseComboBox *>(current()->rowWidget(row));
        if (combo && combo->paramId() == paramActive)
            for (int i = 0; i < combo->comboBox()->count(); ++i)
                keys.append(combo->comboBox()->itemData(i).toInt());
    }
    return keys;
}

void TstConfigurationsWithCore::runCommand(const QString &button, quint16 commandId)
{
    const int row = rowWithText(button);
    QVERIFY2(row >= 0, qPrintable(button));
    QVERIFY(focusRow(row));
    bool asked = false;
    QTimer::singleShot(0, this, [&asked] {
        auto *question = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (!question)
            return;
        asked = true;
        question->accept();
    });
    QList<float> reported;
    const QMetaObject::Connection watch = connect(app()->parameters(), &Parameters::signalParamUpdated, this,
                                                  [&reported, commandId](quint16 id) {
                                                      if (id == commandId)
                                                          reported.append(app()->parameters()->get(id));
                                                  });
    press(Qt::Key_F4);
    QVERIFY(asked);
    const QPointer<ProgressBarDialog> progress = window()->findChild<ProgressBarDialog *>();
    QVERIFY(progress && progress->isVisible());
    // The controller reports the command at work, then done.
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), commandMs);
    disconnect(watch);
    QCOMPARE(reported.value(0), float(profile));
    QCOMPARE(reported.value(reported.size() - 1, -1.0f), 0.0f);
    // The offscreen platform does not hand the activation back to the
    // window when the dialog closes, as a window system does.
    QApplication::setActiveWindow(window());
    QTRY_VERIFY(QApplication::focusWidget());
}

void TstConfigurationsWithCore::profileSavedAndLoadedBackFromTheKeys()
{
    QVERIFY(openEntry(QStringLiteral("Настройки")));
    QVERIFY(openEntry(QStringLiteral("Конфигурации")));
    QCOMPARE(activeConfigurations(), QList<int>({ 0, 6 }));

    QVERIFY(openEntry(QStringLiteral("Сохранить уставки в профиль"),
                      QStringLiteral("Сохранение уставок в профиль")));
    runCommand(QStringLiteral("Профиль %1").arg(profile), paramSaveProfile);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(app()->parameters()->getInteger(paramProfiles) & (1 << (profile - 1)), 5000);

    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("КОНФИГУРАЦИИ"));
    QCOMPARE(activeConfigurations(), QList<int>({ 0, 6, profile }));

    QVERIFY(openEntry(QStringLiteral("Загрузить уставки из профиля"),
                      QStringLiteral("Загрузка уставок из профиля")));
    runCommand(QStringLiteral("Профиль %1").arg(profile), paramLoadProfile);
}

int main(int argc, char *argv[])
{
    return execWithCore<TstConfigurationsWithCore>(argc, argv);
}

#include "tst_configurationswithcore.moc"
