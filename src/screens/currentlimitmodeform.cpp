#include "currentlimitmodeform.h"

#include "common.h"

CurrentLimitModeForm::CurrentLimitModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 503, Common::listTextOnOffRgmMode, nullptr, parent)
{
    setTitle(QObject::tr("Режим токоограничения"));
    setObjectName(QStringLiteral("CurrentLimitModeForm"));
}

QList<FormRow> CurrentLimitModeForm::settingRows() const
{
    return {
        FormRow::edit(504),
        FormRow::edit(506),
        FormRow::status(10017),
    };
}
