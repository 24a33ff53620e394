/*
 * Sets up the titled vector control screen, whose formRows lists seven editable rows, one per
 * parameter id, in the order given.
 */
#include "vsdvectorform.h"

VsdVectorForm::VsdVectorForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Векторное"));
    setObjectName(QStringLiteral("VsdVectorForm"));
}

QList<FormRow> VsdVectorForm::formRows() const
{
    return {
        FormRow::edit(10087), FormRow::edit(10088), FormRow::edit(10077), FormRow::edit(10064),
        FormRow::edit(10066), FormRow::edit(10067), FormRow::edit(10341),
    };
}
