#include "currentinputsparamsform.h"

CurrentInputsParamsForm::CurrentInputsParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentInputsParamsForm"));
}

QString CurrentInputsParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры входов");
}

void CurrentInputsParamsForm::createForm() { }
