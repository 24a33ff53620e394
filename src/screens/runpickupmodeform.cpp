/*
 * Shows the pickup start mode, built on mode parameter 691. Its rows are gated on the drive type.
 */
#include "runpickupmodeform.h"

RunPickupModeForm::RunPickupModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 691, parent)
{
    setTitle(QObject::tr("Подхват"));
    setObjectName(QStringLiteral("RunPickupModeForm"));
}

QList<FormRow> RunPickupModeForm::settingRows() const
{
    using RowValue::is;
    using RowValue::isNot;
    constexpr quint16 drive = paramDriveType;
    // Drive 2 gets four settings and a status. Drive 3 gets one setting. Every drive type except 1
    // gets the next six settings. 1214 has no condition. So drive 1 shows only 1214, and drive 3
    // shows seven rows.
    return {
        FormRow::edit(1034).when(drive, is<2>),
        FormRow::edit(1035).when(drive, is<2>),
        FormRow::edit(1036).when(drive, is<2>),
        FormRow::edit(1037).when(drive, is<2>),
        FormRow::status(10).when(drive, is<2>),
        FormRow::edit(10264).when(drive, is<3>),
        FormRow::edit(10098).when(drive, isNot<1>),
        FormRow::edit(10137).when(drive, isNot<1>),
        FormRow::edit(10495).when(drive, isNot<1>),
        FormRow::edit(10096).when(drive, isNot<1>),
        FormRow::edit(10062).when(drive, isNot<1>),
        FormRow::edit(10061).when(drive, isNot<1>),
        FormRow::edit(1214),
    };
}
