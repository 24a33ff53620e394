#include "logmenu.h"

#include "common.h"
#include "guicontext.h"
#include "log_event.h"
#include "log_event_form.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "parameters.h"
#include "progressbardialog.h"

namespace {

constexpr quint16 paramCopyLogs = 594;
constexpr quint16 paramDeleteLogs = 595;
constexpr quint16 paramDeleteDebugLogs = 596;
constexpr quint16 paramDriveCheck = 685;
constexpr quint16 paramWriteAlarmLog = 2166;
constexpr quint16 paramPeriodRun = 28;
constexpr quint16 paramPeriodStop = 1480;
constexpr quint16 paramPeriodEmergency = 29;
constexpr quint16 paramSensorType = 39;
constexpr quint16 paramPeriodSensor = 30;
constexpr quint16 paramPeriodSensorAfterStop = 1128;
constexpr quint16 paramSaveSensorFailures = 849;
constexpr quint16 paramRecalculatedInputs = 2161;

} // namespace

LogMenu::LogMenu(LogEvent *log, QWidget *parent)
    : BaseForm(parent, true)
    , m_log(log)
{
    setTitle(QObject::tr("Архивы"));
    setObjectName(QStringLiteral("LogMenu"));
}

void LogMenu::createForm()
{
    const Parameters *params = GuiContext::parameters();
    addButton(QObject::tr("Журнал событий"));
    addButton(QObject::tr("Считать архив"), SLOT(copyLogs()));
    addButton(QObject::tr("Очистить архив"), SLOT(deleteLogs()));
    addButton(QObject::tr("Очистить сервисный архив"), SLOT(deleteDebugLogs()));
    if (params->getInteger(paramDriveCheck) == 1)
        addButton(QObject::tr("Записать аварийный лог"), SLOT(writeAlarmLog()));
    addEdit(QObject::tr("Период записи в работе"), paramPeriodRun);
    addEdit(QObject::tr("Период записи в останове"), paramPeriodStop);
    addEdit(QObject::tr("Период экстренной записи"), paramPeriodEmergency);
    if (params->get(paramSensorType) != 0.0f) {
        addEdit(QObject::tr("Период записи ТМС"), paramPeriodSensor);
        addEdit(paramPeriodSensorAfterStop);
        addComboBox(QObject::tr("Сохранять в архивах отказы датчиков"), paramSaveSensorFailures,
                    Common::listTextOnOff());
    }
    addComboBox(QObject::tr("Пересчитанные значения аналоговых входов"), paramRecalculatedInputs,
                Common::listTextOnOff());
}

void LogMenu::setFormsList()
{
    BaseForm::setFormsList(QList<BaseForm *> { new LogEventForm(m_log) });
}

void LogMenu::returnBackForm()
{
    if (GuiContext::mainMenu)
        MainWindow::instance()->addForm(GuiContext::mainMenu(), -1);
}

void LogMenu::copyLogs()
{
    // The copying and its dialogs are run by the controller and the window.
    if (isAccess(paramCopyLogs, 0))
        GuiContext::parameters()->set(paramCopyLogs, 1);
}

void LogMenu::deleteLogs()
{
    if (!isAccess(paramDeleteLogs, 2) || !isConfirmed(QObject::tr("Удалить все архивы?")))
        return;
    ProgressBarDialog *progress
        = runWithProgress(QObject::tr("Удаление архивов") + QLatin1Char(':'), paramDeleteLogs);
    // Accepted only when the controller clears the command; the dialog's own
    // timer rejects it, and then nothing is claimed.
    connect(progress, &QDialog::accepted, MainWindow::instance(), [] {
        auto *done = new MessageDialog(QObject::tr("Удаление архивов завершено!"), MessageDialog::Information,
                                       MainWindow::instance());
        done->show();
    });
}

void LogMenu::deleteDebugLogs()
{
    if (isAccess(paramDeleteDebugLogs, 2))
        runWithProgress(QObject::tr("Удаление служебных архивов") + QLatin1Char(':'), paramDeleteDebugLogs);
}

void LogMenu::writeAlarmLog()
{
    if (isConfirmed(QObject::tr("Будет перезаписан самый старый аварийных архив. Продолжить?")))
        GuiContext::parameters()->set(paramWriteAlarmLog, 1);
}

bool LogMenu::isConfirmed(const QString &question)
{
    // "Нет" and the dialog's close timer both end in reject.
    auto *dialog = new MessageDialog(question, MessageDialog::Question, this);
    return dialog->exec() == QDialog::Accepted;
}

bool LogMenu::isAccess(quint16 id, int mode)
{
    return GuiContext::hasAccess(this, id, mode);
}

ProgressBarDialog *LogMenu::runWithProgress(const QString &title, quint16 id)
{
    auto *progress = new ProgressBarDialog(title, MainWindow::instance(), id, true);
    GuiContext::parameters()->set(id, 1);
    progress->show();
    return progress;
}
