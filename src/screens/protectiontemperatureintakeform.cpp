/*
 * Builds the pump-intake temperature protection screen from nine fixed, unconditional parameter
 * rows.
 */
#include "protectiontemperatureintakeform.h"

ProtectionTemperatureIntakeForm::ProtectionTemperatureIntakeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Температура на приёме"));
    setObjectName(QStringLiteral("ProtectionTemperatureIntakeForm"));
}

QList<FormRow> ProtectionTemperatureIntakeForm::rows() const
{
    // The rows are in screen order, three per line; combo(2056) is the same id the menu button
    // shows.
    return {
        FormRow::combo(2056), FormRow::restart(2075), FormRow::edit(2063),
        FormRow::edit(2058),  FormRow::edit(2059),    FormRow::edit(2064),
        FormRow::edit(2060),  FormRow::edit(2061),    FormRow::edit(2062),
    };
}
