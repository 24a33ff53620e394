/*
 * Gives the voltage optimisation mode, parameter 494 under TechnologMode, its settings rows,
 * ending with a read-only text of what the controller core is doing in the mode.
 */
#include "optimizationvoltagemodeform.h"

#include "common.h"

OptimizationVoltageModeForm::OptimizationVoltageModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 494, parent)
{
    setTitle(QObject::tr("Оптимизация напряжения"));
    setObjectName(QStringLiteral("OptimizationVoltageModeForm"));
}

QList<FormRow> OptimizationVoltageModeForm::settingRows() const
{
    // The on/off settings use the shared on/off list and 1134 the sign list; the remaining
    // settings are plain edits.
    return {
        FormRow::edit(497),
        FormRow::edit(498),
        FormRow::edit(495),
        FormRow::edit(496),
        FormRow::combo(1134, Common::listSignAxis),
        FormRow::combo(1132, Common::listTextOnOff),
        FormRow::combo(1133, Common::listTextOnOff),
        FormRow::edit(1141),
        FormRow::edit(1142),
        FormRow::edit(1143),
        FormRow::combo(1623, Common::listTextOnOff),
        FormRow::edit(1624),
        FormRow::edit(1665),
        FormRow::combo(1682, Common::listTextOnOff),
        FormRow::statusText(paramOptimizationState),
    };
}
