#include "stationform.h"

StationForm::StationForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Станция управления"));
    setObjectName(QStringLiteral("StationForm"));
}

FormRow StationForm::longNumber(quint16 low, quint16 high)
{
    FormRow row = FormRow::edit(low);
    row.more = { high };
    return row;
}

QList<FormRow> StationForm::formRows() const
{
    return {
        FormRow::combo(paramRatedCurrent),
        FormRow::edit(1221),
        longNumber(550, 886),
        FormRow::edit(551),
        longNumber(540, 885),
        FormRow::edit(544),
        FormRow::status(546),
        FormRow::status(545),
        FormRow::status(541),
        FormRow::status(1104),
        FormRow::hex(paramGuiRevision),
        FormRow::status(543),
        FormRow::status(820),
        FormRow::status(819),
    };
}

// The rows show no matter what, so nothing rebuilds the screen; an edit row
// with a second parameter is a long number.
void StationForm::createForm()
{
    for (const FormRow &row : formRows()) {
        if (row.kind == FormRow::Edit && !row.more.isEmpty())
            addDoubleParamEdit(rowName(row), row.id, row.more.first());
        else
            addRow(row);
    }
}
