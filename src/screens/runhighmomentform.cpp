/*
 * Shows the raised-torque start mode, built on mode parameter 1336. Its rows have no conditions,
 * so they appear whatever the drive type.
 */
#include "runhighmomentform.h"

RunHighMomentForm::RunHighMomentForm(QWidget *parent)
    : BaseModeForm(StartMode, 1336, parent)
{
    setTitle(QObject::tr("С увеличенным моментом"));
    setObjectName(QStringLiteral("RunHighMomentForm"));
}

QList<FormRow> RunHighMomentForm::settingRows() const
{
    // The rows are five settings, then seven read-only results, then one more setting, in that
    // order.
    return {
        FormRow::edit(1331),   FormRow::edit(1332),   FormRow::edit(1333),   FormRow::edit(1334),
        FormRow::edit(1335),   FormRow::status(1338), FormRow::status(1344), FormRow::status(1343),
        FormRow::status(1346), FormRow::status(1345), FormRow::status(1342), FormRow::status(1341),
        FormRow::edit(1479),
    };
}
