#include "protectionflowdischargeform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

ProtectionFlowDischargeForm::ProtectionFlowDischargeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Минимальный расход"));
    setObjectName(QStringLiteral("ProtectionFlowDischargeForm"));
}

QList<ProtectionRow> ProtectionFlowDischargeForm::rows() const
{
    return {
        { ProtectionRow::Mode, 918 },
        { ProtectionRow::Restart, 1497 },
        { ProtectionRow::Edit, 925 },
        { ProtectionRow::Edit, 920 },
        { ProtectionRow::Edit, 921 },
        { ProtectionRow::Edit, 922 },
        { ProtectionRow::Edit, 923, QT_TRANSLATE_NOOP("QObject", "Мин. расход: кол-во АПВ") },
        { ProtectionRow::Edit, 924 },
    };
}

QList<BaseForm *> ProtectionFlowDischargeForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionFlowDischargeForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
