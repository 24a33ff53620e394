#include "protectionovervoltageinputform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

ProtectionOvervoltageInputForm::ProtectionOvervoltageInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Повышенное напряжение"));
    setObjectName(QStringLiteral("ProtectionOvervoltageInputForm"));
}

QList<ProtectionRow> ProtectionOvervoltageInputForm::rows() const
{
    return {
        { ProtectionRow::Mode, 43, QT_TRANSLATE_NOOP("QObject", "Повышенное напряжение") },
        { ProtectionRow::Restart, 1484, QT_TRANSLATE_NOOP("QObject", "Повыш. напр.: разреш. АПВ") },
        { ProtectionRow::Edit, 50 },
        { ProtectionRow::Edit, 45 },
        { ProtectionRow::Edit, 46 },
        { ProtectionRow::Edit, 47 },
        { ProtectionRow::Edit, 48 },
        { ProtectionRow::Edit, 49 },
    };
}

QList<BaseForm *> ProtectionOvervoltageInputForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionOvervoltageInputForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}
