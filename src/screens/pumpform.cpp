/*
 * Shows three editable pump parameters, 40, 41 and 42, as plain rows.
 */
#include "pumpform.h"

PumpForm::PumpForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Насос"));
    setObjectName(QStringLiteral("PumpForm"));
}

QList<FormRow> PumpForm::formRows() const
{
    return { FormRow::edit(40), FormRow::edit(41), FormRow::edit(42) };
}
