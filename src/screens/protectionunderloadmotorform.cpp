#include "protectionunderloadmotorform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionUnderloadMotorForm::ProtectionUnderloadMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Недогруз (ЗСП)"));
    setObjectName(QStringLiteral("ProtectionUnderloadMotorForm"));
}

QList<ProtectionRow> ProtectionUnderloadMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 133 },
        { ProtectionRow::Restart, 1489, QT_TRANSLATE_NOOP("QObject", "Недогруз: разреш. АПВ") },
        { ProtectionRow::Edit, 140, QT_TRANSLATE_NOOP("QObject", "Недогруз: уставка") },
        { ProtectionRow::Edit, 2078 },
        { ProtectionRow::Status, 1026, QT_TRANSLATE_NOOP("QObject", "Недогруз: расчётная загрузка") },
        { ProtectionRow::Status, 883 },
        { ProtectionRow::Edit, 135 },
        { ProtectionRow::Edit, 136 },
        { ProtectionRow::Edit, 137 },
        { ProtectionRow::Combo, 670 },
        { ProtectionRow::Edit, 637 },
        { ProtectionRow::Edit, 138 },
        { ProtectionRow::Edit, 139, QT_TRANSLATE_NOOP("QObject", "Недогруз: сброс сч. АПВ") },
        { ProtectionRow::Combo, 1652 },
    };
}

QList<BaseForm *> ProtectionUnderloadMotorForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionUnderloadMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}
