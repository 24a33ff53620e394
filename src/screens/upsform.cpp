/*
 * Shows three editable UPS parameters, 1361 to 1363, always, in this order.
 */
#include "upsform.h"

UpsForm::UpsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("ИБП"));
    setObjectName(QStringLiteral("UpsForm"));
}

QList<FormRow> UpsForm::formRows() const
{
    return { FormRow::edit(1361), FormRow::edit(1362), FormRow::edit(1363) };
}
