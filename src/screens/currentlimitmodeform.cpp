/*
 * The current-limiting mode screen: BaseModeForm gets TechnologMode and 503, and its setting rows
 * are two editable values and one status.
 */
#include "currentlimitmodeform.h"

CurrentLimitModeForm::CurrentLimitModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 503, parent)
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
