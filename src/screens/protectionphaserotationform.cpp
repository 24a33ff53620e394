/*
 * Gives the phase order screen its title and two combos, 103 and 110, both always shown and with
 * no restart row.
 */
#include "protectionphaserotationform.h"

namespace { } // namespace

ProtectionPhaseRotationForm::ProtectionPhaseRotationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Чередование фаз"));
    setObjectName(QStringLiteral("ProtectionPhaseRotationForm"));
}

QList<FormRow> ProtectionPhaseRotationForm::rows() const
{
    return {
        FormRow::combo(103),
        FormRow::combo(110),
    };
}
