#include "protectionpoweroffform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

ProtectionPowerOffForm::ProtectionPowerOffForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Отключение питания сети"));
    setObjectName(QStringLiteral("ProtectionPowerOffForm"));
}

QList<ProtectionRow> ProtectionPowerOffForm::rows() const
{
    return {
        { ProtectionRow::Mode, 1476 },
    };
}

QList<BaseForm *> ProtectionPowerOffForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionPowerOffForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}
