/*
 * Shows the swing start mode, built on mode parameter 680. Its rows are chosen by the drive type.
 */
#include "runswingmodeform.h"

RunSwingModeForm::RunSwingModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 680, parent)
{
    setTitle(QObject::tr("С раскачкой"));
    setObjectName(QStringLiteral("RunSwingModeForm"));
}

QList<FormRow> RunSwingModeForm::settingRows() const
{
    using RowValue::is;
    using RowValue::isNot;
    constexpr quint16 drive = paramDriveType;
    // Drive 1 gets six settings and drive 2 gets seven. Every other type, 3 included, gets 682 and
    // 684, because both conditions must hold. These last two rows therefore never repeat drive 2's
    // copies of 682 and 684.
    return {
        FormRow::edit(793).when(drive, is<1>),
        FormRow::edit(794).when(drive, is<1>),
        FormRow::edit(795).when(drive, is<1>),
        FormRow::edit(796).when(drive, is<1>),
        FormRow::edit(797).when(drive, is<1>),
        FormRow::edit(798).when(drive, is<1>),
        FormRow::edit(682).when(drive, is<2>),
        FormRow::edit(1419).when(drive, is<2>),
        FormRow::edit(1425).when(drive, is<2>),
        FormRow::edit(1423).when(drive, is<2>),
        FormRow::edit(1424).when(drive, is<2>),
        FormRow::edit(684).when(drive, is<2>),
        FormRow::edit(683).when(drive, is<2>),
        FormRow::edit(682).when(drive, isNot<1>).when(drive, isNot<2>),
        FormRow::edit(684).when(drive, isNot<1>).when(drive, isNot<2>),
    };
}
