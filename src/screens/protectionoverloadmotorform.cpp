/*
 * Gives the motor overload screen its rows: combo 118, restart row 1488, edits 125 and 2077,
 * status 860, edits 120 and 121, status 861, then edits 122-124.
 */
#include "protectionoverloadmotorform.h"

ProtectionOverloadMotorForm::ProtectionOverloadMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Перегруз (ЗП)"));
    setObjectName(QStringLiteral("ProtectionOverloadMotorForm"));
}

QList<FormRow> ProtectionOverloadMotorForm::rows() const
{
    return {
        FormRow::combo(118),  FormRow::restart(1488), FormRow::edit(125), FormRow::edit(2077),
        FormRow::status(860), FormRow::edit(120),     FormRow::edit(121), FormRow::status(861),
        FormRow::edit(122),   FormRow::edit(123),     FormRow::edit(124),
    };
}
