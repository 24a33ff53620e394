/*
 * Shows four resonance-suppression rows with no drive-type or access conditions, so every drive
 * sees the same screen.
 */
#include "vsdresonanceform.h"

VsdResonanceForm::VsdResonanceForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Подавление резонанса"));
    setObjectName(QStringLiteral("VsdResonanceForm"));
}

QList<FormRow> VsdResonanceForm::formRows() const
{
    return {
        FormRow::combo(10356),
        FormRow::edit(10090),
        FormRow::combo(10089),
        FormRow::combo(10344),
    };
}
