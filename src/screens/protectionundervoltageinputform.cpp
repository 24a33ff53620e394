#include "protectionundervoltageinputform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

ProtectionUndervoltageInputForm::ProtectionUndervoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Пониженное напряжение"));
    setObjectName(QStringLiteral("ProtectionUndervoltageInputForm"));
}

QList<ProtectionRow> ProtectionUndervoltageInputForm::rows() const
{
    return {
        { ProtectionRow::Mode, 58 },
        { ProtectionRow::Restart, 1485, QT_TRANSLATE_NOOP("QObject", "Пониж. напр.: разреш. АПВ") },
        { ProtectionRow::Edit, 65 },
        { ProtectionRow::Edit, 60 },
        { ProtectionRow::Edit, 61 },
        { ProtectionRow::Edit, 62 },
        { ProtectionRow::Edit, 63 },
        { ProtectionRow::Edit, 64 },
        { ProtectionRow::Combo, 10519 },
        { ProtectionRow::Combo, 10555 },
    };
}

QList<BaseForm *> ProtectionUndervoltageInputForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionUndervoltageInputForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}
