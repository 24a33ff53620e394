/*
 * Gives the minimum flow screen its title and rows: combo 918, restart row 1497, then edits 925
 * and 920-924, in that order.
 */
#include "protectionflowdischargeform.h"

ProtectionFlowDischargeForm::ProtectionFlowDischargeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Минимальный расход"));
    setObjectName(QStringLiteral("ProtectionFlowDischargeForm"));
}

QList<FormRow> ProtectionFlowDischargeForm::rows() const
{
    return {
        FormRow::combo(918), FormRow::restart(1497), FormRow::edit(925), FormRow::edit(920),
        FormRow::edit(921),  FormRow::edit(922),     FormRow::edit(923), FormRow::edit(924),
    };
}
