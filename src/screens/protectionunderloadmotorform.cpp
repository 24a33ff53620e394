/*
 * Builds the motor-underload protection screen from fourteen fixed rows, none of them conditional.
 */
#include "protectionunderloadmotorform.h"

ProtectionUnderloadMotorForm::ProtectionUnderloadMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Недогруз (ЗСП)"));
    setObjectName(QStringLiteral("ProtectionUnderloadMotorForm"));
}

QList<FormRow> ProtectionUnderloadMotorForm::rows() const
{
    // Listed four per line in screen order; combo(133) comes first, the same id the motor menu's
    // underload button shows.
    return {
        FormRow::combo(133),   FormRow::restart(1489), FormRow::edit(140), FormRow::edit(2078),
        FormRow::status(1026), FormRow::status(883),   FormRow::edit(135), FormRow::edit(136),
        FormRow::edit(137),    FormRow::combo(670),    FormRow::edit(637), FormRow::edit(138),
        FormRow::edit(139),    FormRow::combo(1652),
    };
}
