#include "currentmenutechnologform.h"

CurrentMenuTechnologForm::CurrentMenuTechnologForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMenuTechnologForm"));
}

QString CurrentMenuTechnologForm::formTitle()
{
    return QObject::tr("Меню технолога");
}

void CurrentMenuTechnologForm::createForm() { }
