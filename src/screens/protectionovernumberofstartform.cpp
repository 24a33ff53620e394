#include "protectionovernumberofstartform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

ProtectionOvernumberOfStartForm::ProtectionOvernumberOfStartForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от превышения числа пусков"));
    setObjectName(QStringLiteral("ProtectionOvernumberOfStartForm"));
}

QList<ProtectionRow> ProtectionOvernumberOfStartForm::rows() const
{
    return {
        { ProtectionRow::ModeNoRestart, 388 },
        { ProtectionRow::Edit, 395 },
        { ProtectionRow::Edit, 397 },
    };
}

QList<BaseForm *> ProtectionOvernumberOfStartForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void ProtectionOvernumberOfStartForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
