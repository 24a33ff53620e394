#include "protectionturbinerotationform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionTurbineRotationForm::ProtectionTurbineRotationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Турбинное вращение"));
    setObjectName(QStringLiteral("ProtectionTurbineRotationForm"));
}

QList<ProtectionRow> ProtectionTurbineRotationForm::rows() const
{
    return {
        { ProtectionRow::ModeNoRestart, 178 },
        { ProtectionRow::Edit, 185 },
        { ProtectionRow::Status, 10 },
        { ProtectionRow::Edit, 1214 },
    };
}

QList<BaseForm *> ProtectionTurbineRotationForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionTurbineRotationForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}
