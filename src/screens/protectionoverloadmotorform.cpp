#include "protectionoverloadmotorform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionOverloadMotorForm::ProtectionOverloadMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Перегруз (ЗП)"));
    setObjectName(QStringLiteral("ProtectionOverloadMotorForm"));
}

QList<ProtectionRow> ProtectionOverloadMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 118, QT_TRANSLATE_NOOP("QObject", "Перегруз (ЗП)") },
        { ProtectionRow::Restart, 1488 },
        { ProtectionRow::Edit, 125, QT_TRANSLATE_NOOP("QObject", "Перегруз: уставка") },
        { ProtectionRow::Edit, 2077 },
        { ProtectionRow::Status, 860 },
        { ProtectionRow::Edit, 120 },
        { ProtectionRow::Edit, 121 },
        { ProtectionRow::Status, 861 },
        { ProtectionRow::Edit, 122, QT_TRANSLATE_NOOP("QObject", "Перегруз: задержка АПВ") },
        { ProtectionRow::Edit, 123 },
        { ProtectionRow::Edit, 124 },
    };
}

QList<BaseForm *> ProtectionOverloadMotorForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionOverloadMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}
