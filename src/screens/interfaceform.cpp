/*
 * The interface settings rows. The company start frequency row is shown only while paramOilCompany
 * equals companyWithStartFrequency (3); the other rows are always listed.
 */
#include "interfaceform.h"

InterfaceForm::InterfaceForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Интерфейс"));
    setObjectName(QStringLiteral("InterfaceForm"));
}

QList<FormRow> InterfaceForm::formRows() const
{
    return {
        FormRow::combo(paramLanguage),
        FormRow::combo(paramOilCompany),
        FormRow::edit(paramCompanyStartFrequency)
            .when(paramOilCompany, RowValue::is<companyWithStartFrequency>),
        FormRow::combo(1178),
        FormRow::combo(1372),
        FormRow::edit(762),
        FormRow::edit(473),
        FormRow::combo(1477),
        FormRow::combo(1208),
        FormRow::combo(1209),
        FormRow::combo(2051),
    };
}
