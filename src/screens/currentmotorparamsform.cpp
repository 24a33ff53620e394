#include "currentmotorparamsform.h"

CurrentMotorParamsForm::CurrentMotorParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMotorParamsForm"));
}

QString CurrentMotorParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры двигателя");
}

void CurrentMotorParamsForm::createForm() { }
