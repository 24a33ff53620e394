/*
 * Builds the supply-undervoltage protection screen from ten fixed rows.
 */
#include "protectionundervoltageinputform.h"

ProtectionUndervoltageInputForm::ProtectionUndervoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Пониженное напряжение"));
    setObjectName(QStringLiteral("ProtectionUndervoltageInputForm"));
}

QList<FormRow> ProtectionUndervoltageInputForm::rows() const
{
    // After combo(58) and restart(1485) come the edits 60 to 65, then combos 10519 and 10555, all
    // in screen order.
    return {
        FormRow::combo(58),    FormRow::restart(1485), FormRow::edit(65), FormRow::edit(60),
        FormRow::edit(61),     FormRow::edit(62),      FormRow::edit(63), FormRow::edit(64),
        FormRow::combo(10519), FormRow::combo(10555),
    };
}
