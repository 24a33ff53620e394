/*
 * Shows the soft-start mode, built on mode parameter 1122. settingRows is empty, so the form has
 * no setting rows.
 */
#include "runsoftmodeform.h"

RunSoftModeForm::RunSoftModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 1122, parent)
{
    setTitle(QObject::tr("Режим \"мягкого\" пуска"));
    setObjectName(QStringLiteral("RunSoftModeForm"));
}

QList<FormRow> RunSoftModeForm::settingRows() const
{
    return {};
}
