/*
 * Gives the motor current unbalance screen its title and rows: combo 163, restart row 1490, edit
 * 170, then edits 165-169, so the combo plus 7 comes first.
 */
#include "protectionimbalancecurrentmotorform.h"

ProtectionImbalanceCurrentMotorForm::ProtectionImbalanceCurrentMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс токов двигателя"));
    setObjectName(QStringLiteral("ProtectionImbalanceCurrentMotorForm"));
}

QList<FormRow> ProtectionImbalanceCurrentMotorForm::rows() const
{
    return {
        FormRow::combo(163), FormRow::restart(1490), FormRow::edit(170), FormRow::edit(165),
        FormRow::edit(166),  FormRow::edit(167),     FormRow::edit(168), FormRow::edit(169),
    };
}
