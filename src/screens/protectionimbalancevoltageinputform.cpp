#include "protectionimbalancevoltageinputform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

ProtectionImbalanceVoltageInputForm::ProtectionImbalanceVoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс напряжения"));
    setObjectName(QStringLiteral("ProtectionImbalanceVoltageInputForm"));
}

QList<ProtectionRow> ProtectionImbalanceVoltageInputForm::rows() const
{
    return {
        { ProtectionRow::Mode, 73 },
        { ProtectionRow::Restart, 1486 },
        { ProtectionRow::Edit, 80 },
        { ProtectionRow::Edit, 75 },
        { ProtectionRow::Edit, 76 },
        { ProtectionRow::Edit, 77 },
        { ProtectionRow::Edit, 78, QT_TRANSLATE_NOOP("QObject", "Дисб. напр.: кол-во АПВ") },
        { ProtectionRow::Edit, 79, QT_TRANSLATE_NOOP("QObject", "Дисб. напр.: сброс сч. АПВ") },
    };
}

QList<BaseForm *> ProtectionImbalanceVoltageInputForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionImbalanceVoltageInputForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}
