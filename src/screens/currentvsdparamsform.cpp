#include "currentvsdparamsform.h"

CurrentVsdParamsForm::CurrentVsdParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentVsdParamsForm"));
}

QString CurrentVsdParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры ЧРП");
}

void CurrentVsdParamsForm::createForm() { }
