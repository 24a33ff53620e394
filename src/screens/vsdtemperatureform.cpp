/*
 * Shows two temperature rows; the sign row 1637 takes its choices from Common::listSignAxis.
 */
#include "vsdtemperatureform.h"

#include "common.h"

VsdTemperatureForm::VsdTemperatureForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Контроль температуры"));
    setObjectName(QStringLiteral("VsdTemperatureForm"));
}

QList<FormRow> VsdTemperatureForm::formRows() const
{
    return {
        FormRow::combo(10455),
        FormRow::combo(1637, Common::listSignAxis),
    };
}
