/*
 * Delayed-start mode screen: its base gets TechnologMode and parameter 955, and its one setting
 * row edits parameter 914.
 */
#include "delayedstartform.h"

DelayedStartForm::DelayedStartForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 955, parent)
{
    setTitle(QObject::tr("Отложенный пуск"));
    setObjectName(QStringLiteral("DelayedStartForm"));
}

QList<FormRow> DelayedStartForm::settingRows() const
{
    return {
        FormRow::edit(914),
    };
}
