#include "currentsupplyparamsform.h"

CurrentSupplyParamsForm::CurrentSupplyParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentSupplyParamsForm"));
}

QString CurrentSupplyParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры сети");
}

void CurrentSupplyParamsForm::createForm() { }
