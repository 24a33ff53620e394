/*
 * Shows the direct-start mode, built on mode parameter 1057. Its six rows are all read-only status
 * values, so none of them can be edited.
 */
#include "rundirectmodeform.h"

RunDirectModeForm::RunDirectModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 1057, parent)
{
    setTitle(QObject::tr("Прямой пуск"));
    setObjectName(QStringLiteral("RunDirectModeForm"));
}

QList<FormRow> RunDirectModeForm::settingRows() const
{
    return {
        FormRow::status(2),    FormRow::status(1059), FormRow::status(3),
        FormRow::status(1060), FormRow::status(4),    FormRow::status(1061),
    };
}
