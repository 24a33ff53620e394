/*
 * Shows the company group's special algorithms, built on mode parameter 1000. settingRows builds a
 * long list in a fixed order, with runs of consecutive parameters added by appendEdits. Only the
 * pump-down block depends on a value: its combo switch.
 */
#include "runrevozarmodeform.h"

#include "common.h"

namespace {

// Adds an edit row for each id from first to last, both included. If first is greater than last,
// it adds nothing.
void appendEdits(QList<FormRow> &rows, quint16 first, quint16 last)
{
    for (quint16 id = first; id <= last; ++id)
        rows.append(FormRow::edit(id));
}

} // namespace

RunRevozarModeForm::RunRevozarModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 1000, parent)
{
    setTitle(QObject::tr("Спецалгоритмы РН"));
    setObjectName(QStringLiteral("RunRevozarModeForm"));
}

QList<FormRow> RunRevozarModeForm::settingRows() const
{
    // Settings 1..16 and 25..29; the pump-down block between them follows
    // its switch below.
    QList<FormRow> rows;
    // 1583 to 1598 is sixteen rows.
    appendEdits(rows, 1583, 1598);
    rows.append(FormRow::edit(1607));
    rows.append(FormRow::edit(1608));
    rows.append(FormRow::edit(1609));
    rows.append(FormRow::edit(1610));
    rows.append(FormRow::edit(1611));
    // 1005 to 1008 is four rows.
    appendEdits(rows, 1005, 1008);
    rows << FormRow::edit(1348) << FormRow::edit(1422);
    appendEdits(rows, 1427, 1429);
    rows << FormRow::edit(1028) << FormRow::edit(999) << FormRow::edit(1025) << FormRow::edit(1579)
         << FormRow::edit(956);
    // The switch comes first. Its six settings, 1600 to 1605, and status 1606 show only while the
    // switch is non-zero.
    rows.append(FormRow::combo(paramPumpDown, Common::listTextOnOff));
    for (quint16 id = 1600; id <= 1605; ++id)
        rows.append(FormRow::edit(id).when(paramPumpDown, RowValue::nonZero));
    rows.append(FormRow::status(1606).when(paramPumpDown, RowValue::nonZero));
    rows << FormRow::edit(1003) << FormRow::edit(1004) << FormRow::edit(1027);
    rows.append(FormRow::combo(2050));
    rows << FormRow::edit(1220) << FormRow::edit(1446) << FormRow::edit(1461) << FormRow::edit(1462)
         << FormRow::edit(1010);
    // 1449 to 1460 is twelve rows. Only 1451 gets its own label text instead of the default.
    for (quint16 id = 1449; id <= 1460; ++id)
        rows.append(id == 1451 ? FormRow::edit(id, QT_TRANSLATE_NOOP("QObject", "Спецалг.: точка 3"))
                               : FormRow::edit(id));
    rows << FormRow::edit(1646) << FormRow::edit(1371) << FormRow::edit(1351) << FormRow::edit(1580)
         << FormRow::edit(1581);
    return rows;
}
