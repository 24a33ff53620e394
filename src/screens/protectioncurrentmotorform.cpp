#include "protectioncurrentmotorform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionCurrentMotorForm::ProtectionCurrentMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Предел тока двигателя"));
    setObjectName(QStringLiteral("ProtectionCurrentMotorForm"));
}

QList<ProtectionRow> ProtectionCurrentMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 148 },
        { ProtectionRow::Restart, 1511 },
        { ProtectionRow::Edit, 155 },
    };
}

QList<BaseForm *> ProtectionCurrentMotorForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionCurrentMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}
