/*
 * Shows the meter's energy counters and supply powers, an editable 851, and a reset of the
 * consumed energy that asks first.
 */
#include "energyconsumptionform.h"

EnergyConsumptionForm::EnergyConsumptionForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Потребление активной электоэнергии"));
    setObjectName(QStringLiteral("EnergyConsumptionForm"));
}

// Being static, this needs no form. After the operator confirms, it writes resetEnergy, which is
// 3, to parameter 852.
FormCommand EnergyConsumptionForm::resetEnergyConsumption()
{
    return FormCommand::write(paramResetEnergy, resetEnergy)
        .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить потребленую активную электоэнергию?"));
}

QList<FormRow> EnergyConsumptionForm::formRows() const
{
    return {
        FormRow::status(20032),
        FormRow::status(20030),
        FormRow::status(20036),
        FormRow::status(20034),
        FormRow::status(20051),
        FormRow::status(20052),
        FormRow::status(20028),
        FormRow::edit(851),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сброс потреблёной активной электоэнергии"),
                               resetEnergyConsumption()),
    };
}
