#include "currentmainparamsform.h"

CurrentMainParamsForm::CurrentMainParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMainParamsForm"));
}

QString CurrentMainParamsForm::formTitle()
{
    return QObject::tr("Состояние");
}

void CurrentMainParamsForm::createForm() { }
