#include "protectionconnectdhsform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

namespace {
bool isRestartMode(qint64 mode)
{
    return mode == 2;
}
} // namespace

ProtectionConnectDhsForm::ProtectionConnectDhsForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Потеря связи с ТМС"));
    setObjectName(QStringLiteral("ProtectionConnectDhsForm"));
}

QList<ProtectionRow> ProtectionConnectDhsForm::rows() const
{
    return {
        { ProtectionRow::Mode, 2088 },
        { ProtectionRow::Restart, 2107 },
        { ProtectionRow::Edit, 2090, nullptr, nullptr, 2088, RowValue::nonZero },
        { ProtectionRow::Edit, 2091, nullptr, nullptr, 2088, RowValue::nonZero },
        { ProtectionRow::Edit, 2092, nullptr, nullptr, 2088, isRestartMode },
        { ProtectionRow::Edit, 2093, nullptr, nullptr, 2088, isRestartMode },
        { ProtectionRow::Edit, 2094, nullptr, nullptr, 2088, isRestartMode },
    };
}

QList<BaseForm *> ProtectionConnectDhsForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionConnectDhsForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
