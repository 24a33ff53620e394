/*
 * Gives the discharge pressure screen its rows: combo 936, restart row 1494, edits 943, 938 and
 * 939, then 944, then 940-942, in that order.
 */
#include "protectionpressuredischargeform.h"

ProtectionPressureDischargeForm::ProtectionPressureDischargeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Давление на выкиде насоса"));
    setObjectName(QStringLiteral("ProtectionPressureDischargeForm"));
}

QList<FormRow> ProtectionPressureDischargeForm::rows() const
{
    return {
        FormRow::combo(936), FormRow::restart(1494), FormRow::edit(943),
        FormRow::edit(938),  FormRow::edit(939),     FormRow::edit(944),
        FormRow::edit(940),  FormRow::edit(941),     FormRow::edit(942),
    };
}
