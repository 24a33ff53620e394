/*
 * Gives the motor current limit screen its title and three rows: combo 148, the restart row 1511
 * and edit 155.
 */
#include "protectioncurrentmotorform.h"

ProtectionCurrentMotorForm::ProtectionCurrentMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Предел тока двигателя"));
    setObjectName(QStringLiteral("ProtectionCurrentMotorForm"));
}

QList<FormRow> ProtectionCurrentMotorForm::rows() const
{
    return {
        FormRow::combo(148),
        FormRow::restart(1511),
        FormRow::edit(155),
    };
}
