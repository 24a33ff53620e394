/*
 * Gives the supply overvoltage screen its title and rows: combo 43, restart row 1484, edit 50,
 * then edits 45-49; 50 is the combo plus 7.
 */
#include "protectionovervoltageinputform.h"

ProtectionOvervoltageInputForm::ProtectionOvervoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Повышенное напряжение"));
    setObjectName(QStringLiteral("ProtectionOvervoltageInputForm"));
}

QList<FormRow> ProtectionOvervoltageInputForm::rows() const
{
    return {
        FormRow::combo(43), FormRow::restart(1484), FormRow::edit(50), FormRow::edit(45),
        FormRow::edit(46),  FormRow::edit(47),      FormRow::edit(48), FormRow::edit(49),
    };
}
