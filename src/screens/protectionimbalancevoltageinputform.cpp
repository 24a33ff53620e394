/*
 * Gives the supply voltage unbalance screen its title and rows: combo 73, restart row 1486, edit
 * 80, then edits 75-79, so the combo plus 7 comes first.
 */
#include "protectionimbalancevoltageinputform.h"

ProtectionImbalanceVoltageInputForm::ProtectionImbalanceVoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс напряжения"));
    setObjectName(QStringLiteral("ProtectionImbalanceVoltageInputForm"));
}

QList<FormRow> ProtectionImbalanceVoltageInputForm::rows() const
{
    return {
        FormRow::combo(73), FormRow::restart(1486), FormRow::edit(80), FormRow::edit(75),
        FormRow::edit(76),  FormRow::edit(77),      FormRow::edit(78), FormRow::edit(79),
    };
}
