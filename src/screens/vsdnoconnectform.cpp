#include "vsdnoconnectform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

VsdNoConnectForm::VsdNoConnectForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от потери связи с ЧРП"));
    setObjectName(QStringLiteral("VsdNoConnectForm"));
}

QList<ProtectionRow> VsdNoConnectForm::rows() const
{
    return {
        { ProtectionRow::ModeNoRestart, 778 },
        { ProtectionRow::Edit, 779 },
    };
}

QList<BaseForm *> VsdNoConnectForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void VsdNoConnectForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
