#include "protectionpressuredischargeform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

ProtectionPressureDischargeForm::ProtectionPressureDischargeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Давление на выкиде насоса"));
    setObjectName(QStringLiteral("ProtectionPressureDischargeForm"));
}

QList<ProtectionRow> ProtectionPressureDischargeForm::rows() const
{
    return {
        { ProtectionRow::Mode, 936, QT_TRANSLATE_NOOP("QObject", "Давление на выкиде насоса") },
        { ProtectionRow::Restart, 1494 },
        { ProtectionRow::Edit, 943 },
        { ProtectionRow::Edit, 938 },
        { ProtectionRow::Edit, 939 },
        { ProtectionRow::Edit, 944 },
        { ProtectionRow::Edit, 940 },
        { ProtectionRow::Edit, 941 },
        { ProtectionRow::Edit, 942 },
    };
}

QList<BaseForm *> ProtectionPressureDischargeForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionPressureDischargeForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
