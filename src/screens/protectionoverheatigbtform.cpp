/*
 * Gives the heat sink screen its title and rows: combo 1560, restart row 1577, edit 1567, status
 * 10246, then edits 1562, 1563, 1568 and 1564-1566 in that order.
 */
#include "protectionoverheatigbtform.h"

ProtectionOverheatIgbtForm::ProtectionOverheatIgbtForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Перегрев радиатора"));
    setObjectName(QStringLiteral("ProtectionOverheatIgbtForm"));
}

QList<FormRow> ProtectionOverheatIgbtForm::rows() const
{
    return {
        FormRow::combo(1560), FormRow::restart(1577), FormRow::edit(1567), FormRow::status(10246),
        FormRow::edit(1562),  FormRow::edit(1563),    FormRow::edit(1568), FormRow::edit(1564),
        FormRow::edit(1565),  FormRow::edit(1566),
    };
}
