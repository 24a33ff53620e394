/*
 * Lists the clock, the network time switch with its three settings, and two software commands.
 * Each command writes 1 to its parameter after a question.
 */
#include "systemform.h"

SystemForm::SystemForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Система"));
    setObjectName(QStringLiteral("SystemForm"));
}

FormCommand SystemForm::updateSoft()
{
    return FormCommand::write(paramUpdateSoft, 1).ask(QT_TRANSLATE_NOOP("QObject", "Обновить ПО?"));
}

FormCommand SystemForm::rebootSoft()
{
    return FormCommand::write(paramRebootSoft, 1).ask(QT_TRANSLATE_NOOP("QObject", "Перезагрузить ПО?"));
}

QList<FormRow> SystemForm::formRows() const
{
    // The time zone, 1354 and the four-part address show only while the time switch is non-zero.
    // The clock, the switch and the two buttons always show.
    return QList<FormRow> { FormRow::dateTime(paramClock), FormRow::combo(paramNtp) }
    + rowsWhen(paramNtp, RowValue::nonZero,
               {
                   FormRow::combo(paramTimeZone),
                   FormRow::edit(1354),
                   FormRow::address(1355, 1356, 1357, 1358),
               })
        + QList<FormRow> {
              FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Обновить ПО"), updateSoft()),
              FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Перезагрузка ПО"), rebootSoft()),
          };
}
