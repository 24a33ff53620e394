/*
 * Gives the intake pressure screen its rows: combo 208, restart row 1493, edits 215 and 2083,
 * edits 210 and 211, edit 216, then edits 212-214.
 */
#include "protectionpressureintakeform.h"

ProtectionPressureIntakeForm::ProtectionPressureIntakeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Давление на приеме насоса"));
    setObjectName(QStringLiteral("ProtectionPressureIntakeForm"));
}

QList<FormRow> ProtectionPressureIntakeForm::rows() const
{
    return {
        FormRow::combo(208), FormRow::restart(1493), FormRow::edit(215), FormRow::edit(2083),
        FormRow::edit(210),  FormRow::edit(211),     FormRow::edit(216), FormRow::edit(212),
        FormRow::edit(213),  FormRow::edit(214),
    };
}
