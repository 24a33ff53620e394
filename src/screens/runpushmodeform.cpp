/*
 * Shows the jogging start mode, built on mode parameter 673. Each drive type 1, 2 and 3 has its
 * own block of rows.
 */
#include "runpushmodeform.h"

RunPushModeForm::RunPushModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 673, parent)
{
    setTitle(QObject::tr("Толчковый"));
    setObjectName(QStringLiteral("RunPushModeForm"));
}

QList<FormRow> RunPushModeForm::settingRows() const
{
    using RowValue::atLeast;
    using RowValue::is;
    constexpr quint16 drive = paramDriveType;
    // 675, 679 and 678 are listed once for drive 2 and once for drive 3. Since the drive has one
    // type at a time, only one copy shows. The four status rows need drive 3 and an access level
    // of at least 3. A drive type outside 1 to 3 shows no rows.
    return {
        FormRow::edit(675).when(drive, is<2>),
        FormRow::edit(676).when(drive, is<2>),
        FormRow::edit(677).when(drive, is<2>),
        FormRow::edit(679).when(drive, is<2>),
        FormRow::edit(678).when(drive, is<2>),
        FormRow::edit(1370).when(drive, is<2>),
        FormRow::edit(675).when(drive, is<3>),
        FormRow::edit(679).when(drive, is<3>),
        FormRow::edit(678).when(drive, is<3>),
        // The drive's own measurements of the pulses, for the service engineer.
        FormRow::status(10074).when(drive, is<3>).when(paramAccessLevel, atLeast<3>),
        FormRow::status(10290).when(drive, is<3>).when(paramAccessLevel, atLeast<3>),
        FormRow::status(10292).when(drive, is<3>).when(paramAccessLevel, atLeast<3>),
        FormRow::status(10072).when(drive, is<3>).when(paramAccessLevel, atLeast<3>),
        FormRow::edit(787).when(drive, is<1>),
        FormRow::edit(788).when(drive, is<1>),
        FormRow::edit(789).when(drive, is<1>),
        FormRow::edit(790).when(drive, is<1>),
        FormRow::edit(791).when(drive, is<1>),
        FormRow::edit(792).when(drive, is<1>),
    };
}
