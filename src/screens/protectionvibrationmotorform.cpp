/*
 * Builds the motor-vibration protection screen from eight fixed rows: mode combo 253, restart
 * 1496, and edits 255 to 260.
 */
#include "protectionvibrationmotorform.h"

ProtectionVibrationMotorForm::ProtectionVibrationMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Вибрация двигателя"));
    setObjectName(QStringLiteral("ProtectionVibrationMotorForm"));
}

QList<FormRow> ProtectionVibrationMotorForm::rows() const
{
    return {
        FormRow::combo(253), FormRow::restart(1496), FormRow::edit(260), FormRow::edit(255),
        FormRow::edit(256),  FormRow::edit(257),     FormRow::edit(258), FormRow::edit(259),
    };
}
