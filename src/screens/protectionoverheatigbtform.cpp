#include "protectionoverheatigbtform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

ProtectionOverheatIgbtForm::ProtectionOverheatIgbtForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Перегрев радиатора"));
    setObjectName(QStringLiteral("ProtectionOverheatIgbtForm"));
}

QList<ProtectionRow> ProtectionOverheatIgbtForm::rows() const
{
    return {
        { ProtectionRow::Mode, 1560 },    { ProtectionRow::Restart, 1577 }, { ProtectionRow::Edit, 1567 },
        { ProtectionRow::Status, 10246 }, { ProtectionRow::Edit, 1562 },    { ProtectionRow::Edit, 1563 },
        { ProtectionRow::Edit, 1568 },    { ProtectionRow::Edit, 1564 },    { ProtectionRow::Edit, 1565 },
        { ProtectionRow::Edit, 1566 },
    };
}

QList<BaseForm *> ProtectionOverheatIgbtForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void ProtectionOverheatIgbtForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
