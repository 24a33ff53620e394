#include "currentmotormodelparamsform.h"

CurrentMotorModelParamsForm::CurrentMotorModelParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMotorModelParamsForm"));
}

QString CurrentMotorModelParamsForm::formTitle()
{
    return QObject::tr("Модель двигателя");
}

void CurrentMotorModelParamsForm::createForm() { }
