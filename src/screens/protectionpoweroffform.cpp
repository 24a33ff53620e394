/*
 * Gives the supply loss screen its title and a single row, the combo 1476.
 */
#include "protectionpoweroffform.h"

ProtectionPowerOffForm::ProtectionPowerOffForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Отключение питания сети"));
    setObjectName(QStringLiteral("ProtectionPowerOffForm"));
}

QList<FormRow> ProtectionPowerOffForm::rows() const
{
    return {
        FormRow::combo(1476),
    };
}
