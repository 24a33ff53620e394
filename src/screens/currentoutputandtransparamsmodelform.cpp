#include "currentoutputandtransparamsmodelform.h"

CurrentOutputAndTransParamsModelForm::CurrentOutputAndTransParamsModelForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentOutputAndTransParamsModelForm"));
}

QString CurrentOutputAndTransParamsModelForm::formTitle()
{
    return QObject::tr("Модель выхода и ТМПН");
}

void CurrentOutputAndTransParamsModelForm::createForm() { }
