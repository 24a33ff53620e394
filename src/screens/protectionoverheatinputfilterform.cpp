#include "protectionoverheatinputfilterform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

ProtectionOverheatInputFilterForm::ProtectionOverheatInputFilterForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от перегрева фильтра"));
    setObjectName(QStringLiteral("ProtectionOverheatInputFilterForm"));
}

QList<ProtectionRow> ProtectionOverheatInputFilterForm::rows() const
{
    return {
        { ProtectionRow::Mode, 967 },
        { ProtectionRow::Restart, 1512, QT_TRANSLATE_NOOP("QObject", "Перегр. фильтра: разреш. АПВ") },
        { ProtectionRow::Edit, 971, nullptr, nullptr, 967, RowValue::nonZero },
        { ProtectionRow::Edit, 972, nullptr, nullptr, 967, RowValue::nonZero },
        { ProtectionRow::Edit, 973, nullptr, nullptr, 967, RowValue::nonZero },
    };
}

QList<BaseForm *> ProtectionOverheatInputFilterForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void ProtectionOverheatInputFilterForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
