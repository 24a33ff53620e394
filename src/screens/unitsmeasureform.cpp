/*
 * Lists six unit choices as unconditional combo rows; 1651 is the code the transformer screen
 * reads to pick cable sizes.
 */
#include "unitsmeasureform.h"

UnitsMeasureForm::UnitsMeasureForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Единицы измерения"));
    setObjectName(QStringLiteral("UnitsMeasureForm"));
}

QList<FormRow> UnitsMeasureForm::formRows() const
{
    return {
        FormRow::combo(585), FormRow::combo(586),  FormRow::combo(587),
        FormRow::combo(589), FormRow::combo(1650), FormRow::combo(1651),
    };
}
