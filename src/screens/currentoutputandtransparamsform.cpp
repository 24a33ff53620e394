#include "currentoutputandtransparamsform.h"

CurrentOutputAndTransParamsForm::CurrentOutputAndTransParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentOutputAndTransParamsForm"));
}

QString CurrentOutputAndTransParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры выхода");
}

void CurrentOutputAndTransParamsForm::createForm() { }
