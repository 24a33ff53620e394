#include "protectiontemperatureintakeform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

ProtectionTemperatureIntakeForm::ProtectionTemperatureIntakeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Температура на приёме"));
    setObjectName(QStringLiteral("ProtectionTemperatureIntakeForm"));
}

QList<ProtectionRow> ProtectionTemperatureIntakeForm::rows() const
{
    return {
        { ProtectionRow::Mode, 2056 }, { ProtectionRow::Restart, 2075 }, { ProtectionRow::Edit, 2063 },
        { ProtectionRow::Edit, 2058 }, { ProtectionRow::Edit, 2059 },    { ProtectionRow::Edit, 2064 },
        { ProtectionRow::Edit, 2060 }, { ProtectionRow::Edit, 2061 },    { ProtectionRow::Edit, 2062 },
    };
}

QList<BaseForm *> ProtectionTemperatureIntakeForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionTemperatureIntakeForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
