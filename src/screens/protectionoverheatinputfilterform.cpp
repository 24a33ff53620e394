/*
 * Gives the input filter screen its rows: combo 967 and restart row 1512 always show, while edits
 * 971-973 show only while 967 is nonzero, so with 0 just two rows remain.
 */
#include "protectionoverheatinputfilterform.h"

ProtectionOverheatInputFilterForm::ProtectionOverheatInputFilterForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от перегрева фильтра"));
    setObjectName(QStringLiteral("ProtectionOverheatInputFilterForm"));
}

QList<FormRow> ProtectionOverheatInputFilterForm::rows() const
{
    return {
        FormRow::combo(967),
        FormRow::restart(1512),
        FormRow::edit(971).when(967, RowValue::nonZero),
        FormRow::edit(972).when(967, RowValue::nonZero),
        FormRow::edit(973).when(967, RowValue::nonZero),
    };
}
