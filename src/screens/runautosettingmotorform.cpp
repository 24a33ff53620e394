/*
 * Shows the auto-tuning start mode. The base mode form is built on mode parameter 1447 in the
 * start group, and settingRows supplies that mode's rows.
 */
#include "runautosettingmotorform.h"

#include "common.h"

RunAutoSettingMotorForm::RunAutoSettingMotorForm(QWidget *parent)
    : BaseModeForm(StartMode, 1447, parent)
{
    setTitle(QObject::tr("Автонастройка"));
    setObjectName(QStringLiteral("RunAutoSettingMotorForm"));
}

QList<FormRow> RunAutoSettingMotorForm::settingRows() const
{
    // There are fifteen editable settings, one on/off choice drawn from the common on/off texts,
    // and two read-only status values at the end.
    return {
        FormRow::edit(10105), FormRow::edit(10106),   FormRow::combo(10541, Common::listTextOnOff),
        FormRow::edit(1440),  FormRow::edit(1442),    FormRow::edit(1470),
        FormRow::edit(1441),  FormRow::edit(1443),    FormRow::edit(1471),
        FormRow::edit(1466),  FormRow::edit(1472),    FormRow::edit(1464),
        FormRow::edit(1465),  FormRow::edit(1467),    FormRow::edit(1468),
        FormRow::edit(1469),  FormRow::status(10497), FormRow::status(1051),
    };
}
