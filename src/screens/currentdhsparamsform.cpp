#include "currentdhsparamsform.h"

CurrentDhsParamsForm::CurrentDhsParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentDhsParamsForm"));
}

QString CurrentDhsParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры ТМС");
}

void CurrentDhsParamsForm::createForm() { }
