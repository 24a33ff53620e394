/*
 * Gives periodic mode, parameter 447 under TechnologMode, its settings: three edits and two
 * read-only states.
 */
#include "periodicmodeform.h"

PeriodicModeForm::PeriodicModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 447, parent)
{
    setTitle(QObject::tr("Периодика"));
    setObjectName(QStringLiteral("PeriodicModeForm"));
}

QList<FormRow> PeriodicModeForm::settingRows() const
{
    return {
        FormRow::edit(449),   FormRow::edit(450), FormRow::status(452),
        FormRow::status(454), FormRow::edit(878),
    };
}
