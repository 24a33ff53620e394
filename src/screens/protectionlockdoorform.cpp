/*
 * Gives the door screen its title and two combos; the second, 10540, shows only while combo 402 is
 * nonzero.
 */
#include "protectionlockdoorform.h"

namespace { } // namespace

ProtectionLockDoorForm::ProtectionLockDoorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от открытия двери"));
    setObjectName(QStringLiteral("ProtectionLockDoorForm"));
}

QList<FormRow> ProtectionLockDoorForm::rows() const
{
    return {
        FormRow::combo(402),
        FormRow::combo(10540).when(402, RowValue::nonZero),
    };
}
