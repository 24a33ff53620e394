/*
 * Builds the archives menu as a list of rows for BaseRowsForm: a row that opens the event list,
 * command buttons that write to controller parameters to copy or clear logs, and edit and combo
 * rows for the recording settings. Some rows appear only while another parameter holds a given
 * value. The texts are marked with QT_TRANSLATE_NOOP, which only marks a string and leaves it
 * unchanged, so translation has to happen where the rows are shown. The one sub-form, an event
 * form, is built on the same log object the menu was given.
 */
#include "logmenu.h"

#include "log_event.h"
#include "log_event_form.h"

namespace {

// Controller parameter ids. The command rows write to them, the edit and combo rows show them, and
// the conditions of the .when rows read them.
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
    : BaseRowsForm(parent)
    , m_log(log)
{
    setTitle(QObject::tr("Архивы"));
    setObjectName(QStringLiteral("LogMenu"));
}

// The copying and its dialogs are run by the controller and the window;
// the clearing is followed here until the controller clears its command.
QList<FormRow> LogMenu::formRows() const
{
    // Clearing all logs needs access mode 2, asks for confirmation, and reports progress and
    // completion.
    const FormCommand deleteLogs = FormCommand::write(paramDeleteLogs)
                                       .withAccessMode(2)
                                       .ask(QT_TRANSLATE_NOOP("QObject", "Удалить все архивы?"))
                                       .withProgress(QT_TRANSLATE_NOOP("QObject", "Удаление архивов:"))
                                       .whenDone(QT_TRANSLATE_NOOP("QObject", "Удаление архивов завершено!"));
    // Clearing the service logs needs the same access but runs without confirmation and without a
    // completion message.
    const FormCommand deleteDebugLogs
        = FormCommand::write(paramDeleteDebugLogs)
              .withAccessMode(2)
              .withProgress(QT_TRANSLATE_NOOP("QObject", "Удаление служебных архивов:"));
    // This command has no access mode, only a confirmation, because it overwrites the oldest alarm
    // log.
    const FormCommand writeAlarmLog
        = FormCommand::write(paramWriteAlarmLog)
              .ask(QT_TRANSLATE_NOOP("QObject",
                                     "Будет перезаписан самый старый аварийных архив. Продолжить?"));
    // The alarm-log button is listed only while paramDriveCheck equals 1. The two sensor periods
    // and the sensor-failure combo are listed only while paramSensorType is nonzero.
    return {
        FormRow::opens(QT_TRANSLATE_NOOP("QObject", "Журнал событий")),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Считать архив"),
                               FormCommand::write(paramCopyLogs)),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Очистить архив"), deleteLogs),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Очистить сервисный архив"), deleteDebugLogs),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Записать аварийный лог"), writeAlarmLog)
            .when(paramDriveCheck, RowValue::is<1>),
        FormRow::edit(paramPeriodRun),
        FormRow::edit(paramPeriodStop),
        FormRow::edit(paramPeriodEmergency),
        FormRow::edit(paramPeriodSensor).when(paramSensorType, RowValue::nonZero),
        FormRow::edit(paramPeriodSensorAfterStop).when(paramSensorType, RowValue::nonZero),
        FormRow::combo(paramSaveSensorFailures,
                       QT_TRANSLATE_NOOP("QObject", "Сохранять в архивах отказы датчиков"))
            .when(paramSensorType, RowValue::nonZero),
        FormRow::combo(paramRecalculatedInputs,
                       QT_TRANSLATE_NOOP("QObject", "Пересчитанные значения аналоговых входов")),
    };
}

void LogMenu::setFormsList()
{
    // The event form gets the log pointer the menu was built with.
    BaseForm::setFormsList(QList<BaseForm *> { new LogEventForm(m_log) });
}
