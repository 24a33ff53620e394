#include "currentextendedparamsform.h"

CurrentExtendedParamsForm::CurrentExtendedParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentExtendedParamsForm"));
}

QString CurrentExtendedParamsForm::formTitle()
{
    return QObject::tr("Плата расширения");
}

void CurrentExtendedParamsForm::createForm() { }
