#include "baseeditwidget.h"
#include "baseform.h"
#include "dialogwatch.h"
#include "headerwidget.h"
#include "lineedit.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "panelkeys.h"
#include "panelscreens.h"
#include "panelwithcore.h"
#include "parameters.h"
#include "progressbardialog.h"
#include "screenshot.h"
#include "screentest.h"
#include "stackedform.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

constexpr quint16 paramDriveType = 685;
constexpr quint16 paramUpdate = 2154;
constexpr quint16 paramUpdateProgress = 724;
constexpr quint16 paramUpdateSize = 725;
// U/f point 2: its frequency.
constexpr quint16 paramPointFrequency = 10033;
constexpr int settleMs = 100;

// Every drive screen, in the order of the menus.
const QStringList driveScreens {
    "VsdMenu",
    "VsdOptionsForm",
    "VsdUfSettingForm",
    "VsdResonanceForm",
    "VsdVectorForm",
    "VsdServiceMenu",
    "VsdServiceIndicationParamForm",
    "VsdServiceAdditionalForm",
    "VsdServicePswForm",
    "VsdTemperatureForm",
    "VsdServiceIndicationTemperatureForm",
    "VsdServiceHardwareForm",
    "VsdConnectForm",
};

} // namespace

using namespace PanelKeys;
using namespace PanelScreens;

// The panel in this process against the simulated controller, driven from
// the keypad: the drive's software updated with the main window following
// its progress to the end, a U/f point changed and held by the controller,
// and every drive screen for each drive type in Russian and English.
class TstVsdWithCore : public QObject
{
    Q_OBJECT
public:
    explicit TstVsdWithCore(CoreSimProcess *core)
        : m_core(core)
    { }

private slots:
    void initTestCase();
    void softwareUpdateFromTheKeys();
    void ufPointHeldByTheController();
    void screenshotsOfEveryDriveScreen();

private:
    void openDriveMenu();
    // The main window's progress dialog of the drive's update, while shown.
    static ProgressBarDialog *updateProgress()
    {
        for (ProgressBarDialog *dialog : window()->findChildren<ProgressBarDialog *>())
            if (dialog->isVisible() && dialog->text().startsWith(QStringLiteral("Обновление ПО ЧРП:")))
                return dialog;
        return nullptr;
    }

    CoreSimProcess *m_core;
};

void TstVsdWithCore::initTestCase()
{
    QVERIFY(m_core->start());
    QVERIFY(startAtMainMenu());
    // No password protection, service access (the drive's commands and
    // U/f points ask for it), the motor stopped, the station's own drive.
    QVERIFY(m_core->ok(QStringLiteral("set 571 0")));
    QVERIFY(m_core->ok(QStringLiteral("set 572 3")));
    QVERIFY(m_core->ok(QStringLiteral("set 13 0")));
    QVERIFY(m_core->ok(QStringLiteral("set %1 1").arg(paramDriveType)));
    QTRY_COMPARE(app()->parameters()->get(571), 0.0f);
    QTRY_COMPARE(app()->parameters()->get(572), 3.0f);
}

void TstVsdWithCore::openDriveMenu()
{
    window()->createMainMenu();
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("МЕНЮ"));
    QVERIFY(openEntry(QStringLiteral("Оборудование")));
    QVERIFY(openEntry(QStringLiteral("ЧРП")));
}

// "Да" to the question; the controller reports the update running, the
// main window shows its progress in kilobytes, and at the end tells the
// operator and answers the controller's 2 with 0.
void TstVsdWithCore::softwareUpdateFromTheKeys()
{
    openDriveMenu();
    if (QTest::currentTestFailed())
        return;
    const int row = rowWithText(QStringLiteral("Обновить ПО ЧРП"));
    QVERIFY(row >= 0 && focusRow(row));
    QString question;
    QTimer::singleShot(0, this, [&question] {
        if (auto *dialog = qobject_cast<MessageDialog *>(QApplication::activeModalWidget())) {
            question = DialogWatch::messageText(dialog);
            dialog->accept();
        }
    });
    press(Qt::Key_F4);
    QCOMPARE(question, QStringLiteral("Обновить ПО ЧРП?"));

    QPointer<ProgressBarDialog> progress;
    QTRY_VERIFY_WITH_TIMEOUT(progress = updateProgress(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(progress && progress->maximum() == 384, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(progress && progress->value() > 0 && progress->value() < 384, 3000);
    QVERIFY(!saveScreenshot(window(), QStringLiteral("vsd_update_progress_ru")).isEmpty());
    QVERIFY(!saveScreenshot(progress, QStringLiteral("vsd_update_progress_dialog_ru")).isEmpty());

    QString done;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&done] {
        for (MessageDialog *dialog : window()->findChildren<MessageDialog *>())
            if (dialog->isVisible() && done.isEmpty()) {
                done = DialogWatch::messageText(dialog);
                dialog->accept();
            }
    });
    poll.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(done, QStringLiteral("Обновление ЧРП завершено!"), 3000);
    QCOMPARE(m_core->value(paramUpdateProgress), m_core->value(paramUpdateSize));
    QTRY_COMPARE(m_core->value(paramUpdate), 0.0f);
    QApplication::setActiveWindow(window());
}

// Point 2's frequency typed on the keypad reaches the controller, which
// holds it: the screen built anew shows it.
void TstVsdWithCore::ufPointHeldByTheController()
{
    openDriveMenu();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(openEntry(QStringLiteral("Настройка U/f")));
    const int row = rowWithParam(paramPointFrequency);
    QVERIFY(row >= 0 && moveToRow(row));
    auto *edit = qobject_cast<BaseEditWidget *>(current()->rowWidget(row));
    QVERIFY(edit);
    press(Qt::Key_F4);
    QTRY_VERIFY(edit->isEditing());
    QApplication::setActiveWindow(window());
    typeNumber(QStringLiteral("12.5"));
    press(Qt::Key_F4);
    QVERIFY(!edit->isEditing());
    QTRY_COMPARE_WITH_TIMEOUT(m_core->value(paramPointFrequency), 12.5f, 5000);

    press(Qt::Key_F3);
    QTRY_COMPARE(window()->headerWidget()->title(), QStringLiteral("ЧРП"));
    QVERIFY(openEntry(QStringLiteral("Настройка U/f")));
    auto *shown = qobject_cast<BaseEditWidget *>(current()->rowWidget(rowWithParam(paramPointFrequency)));
    QVERIFY(shown);
    QTRY_COMPARE(shown->lineEdit()->text(), QStringLiteral("12.50"));
    QCOMPARE(m_core->value(paramPointFrequency), 12.5f);
}

// Each screen as the controller reports it, a long one also scrolled to
// its end, for every drive type in both languages (570 chooses it).
void TstVsdWithCore::screenshotsOfEveryDriveScreen()
{
    for (const char *language : { "ru", "en" }) {
        const bool english = qstrcmp(language, "en") == 0;
        QVERIFY(m_core->ok(QStringLiteral("set 570 %1").arg(english ? 1 : 0)));
        QTRY_COMPARE(app()->parameters()->get(570), english ? 1.0f : 0.0f);
        for (const int driveType : { 1, 2, 3 }) {
            QVERIFY(m_core->ok(QStringLiteral("set %1 %2").arg(paramDriveType).arg(driveType)));
            QTRY_COMPARE(app()->parameters()->get(paramDriveType), float(driveType));
            for (const QString &screen : driveScreens) {
                BaseForm *form = ScreenTest::openScreen(*window(), screen, settleMs);
                QVERIFY2(form, qPrintable(screen));
                QTest::qWait(2 * settleMs);
                const QString name
                    = QStringLiteral("%1_type%2_%3").arg(screen.toLower()).arg(driveType).arg(language);
                QVERIFY(!saveScreenshot(window(), name).isEmpty());
                if (form->rowCount() <= 8)
                    continue;
                form->setCurrentWidget(form->rowCount() - 1);
                QTest::qWait(settleMs);
                QVERIFY(!saveScreenshot(window(), name + QStringLiteral("_end")).isEmpty());
            }
        }
    }
    QVERIFY(m_core->ok(QStringLiteral("set 570 0")));
    QVERIFY(m_core->ok(QStringLiteral("set %1 1").arg(paramDriveType)));
}

int main(int argc, char *argv[])
{
    return execWithCore<TstVsdWithCore>(argc, argv);
}

#include "tst_vsdwithcore.moc"
