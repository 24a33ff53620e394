/*
 * The parameter maintenance mode's rows. Several rows depend on the value of paramQuantity: a
 * settings button appears for analog inputs 3 to 6, and one status row shows the maintained
 * quantity's current value. For quantity 0 the motor current status switches between two
 * parameters depending on paramModelCurrent. openAnalogInput turns the chosen quantity into a
 * zero-based input number and opens that input's settings.
 */
#include "maintenancemodeform.h"

#include "common.h"
#include "guicontext.h"
#include "protectionanaloginputsmenu.h"

namespace {

PairList quantities()
{
    // The combo's items are the code texts that Common::getTextMaintenanceModeParamType gives,
    // built by PairList::ofCodes.
    return PairList::ofCodes(Common::getTextMaintenanceModeParamType, 10);
}

bool isAnalogInput(qint64 quantity)
{
    // An inclusive range: 3 and 6 are both analog inputs.
    return quantity >= MaintenanceModeForm::firstAnalogInput
        && quantity <= MaintenanceModeForm::lastAnalogInput;
}

FormRow forQuantity(const FormRow &row, bool (*holds)(qint64))
{
    // The row is shown only while paramQuantity passes holds.
    return row.when(MaintenanceModeForm::paramQuantity, holds);
}

} // namespace

MaintenanceModeForm::MaintenanceModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 474, parent)
{
    setTitle(QObject::tr("Поддержание параметра"));
    setObjectName(QStringLiteral("MaintenanceModeForm"));
}

QList<FormRow> MaintenanceModeForm::settingRows() const
{
    using RowValue::is;
    return {
        FormRow::combo(1683),
        FormRow::combo(paramQuantity, quantities),
        FormRow::edit(478),
        FormRow::edit(481),
        FormRow::edit(482),
        forQuantity(
            FormRow::button(QT_TRANSLATE_NOOP("QObject", "Настроить"), &MaintenanceModeForm::openAnalogInput),
            isAnalogInput),
        // The maintained quantity as it is now.
        forQuantity(FormRow::status(6), is<0>).when(paramModelCurrent, RowValue::zero),
        forQuantity(FormRow::status(1547), is<0>).when(paramModelCurrent, RowValue::nonZero),
        forQuantity(FormRow::status(838), is<3>),
        forQuantity(FormRow::status(839), is<4>),
        forQuantity(FormRow::status(840), is<5>),
        forQuantity(FormRow::status(841), is<6>),
        FormRow::combo(476),
        FormRow::edit(690),
        FormRow::edit(479),
        FormRow::edit(480),
    };
}

void MaintenanceModeForm::openAnalogInput()
{
    // For example, quantity 5 gives input 2. Any value outside 0..3 opens nothing, which covers a
    // quantity changed after the button was shown.
    const qint64 input = GuiContext::integerValue(paramQuantity) - firstAnalogInput;
    if (input >= 0 && input <= lastAnalogInput - firstAnalogInput)
        openForms(ProtectionAnalogInputsMenu::createNextForm, int(input));
}
