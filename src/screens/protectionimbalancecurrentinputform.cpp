/*
 * Gives the supply current unbalance screen its title and rows: combo 88, restart row 1487, edit
 * 95, then edits 90-94, so the combo plus 7 comes first.
 */
#include "protectionimbalancecurrentinputform.h"

ProtectionImbalanceCurrentInputForm::ProtectionImbalanceCurrentInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс входных токов"));
    setObjectName(QStringLiteral("ProtectionImbalanceCurrentInputForm"));
}

QList<FormRow> ProtectionImbalanceCurrentInputForm::rows() const
{
    return {
        FormRow::combo(88), FormRow::restart(1487), FormRow::edit(95), FormRow::edit(90),
        FormRow::edit(91),  FormRow::edit(92),      FormRow::edit(93), FormRow::edit(94),
    };
}
