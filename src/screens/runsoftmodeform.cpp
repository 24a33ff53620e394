#include "runsoftmodeform.h"

#include "common.h"

RunSoftModeForm::RunSoftModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 1122, Common::listTextAllRgmMode, nullptr, parent)
{
    setTitle(QObject::tr("Режим \"мягкого\" пуска"));
    setObjectName(QStringLiteral("RunSoftModeForm"));
}

QList<FormRow> RunSoftModeForm::settingRows() const
{
    return {};
}
