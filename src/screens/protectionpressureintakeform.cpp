#include "protectionpressureintakeform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

ProtectionPressureIntakeForm::ProtectionPressureIntakeForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Давление на приеме насоса"));
    setObjectName(QStringLiteral("ProtectionPressureIntakeForm"));
}

QList<ProtectionRow> ProtectionPressureIntakeForm::rows() const
{
    return {
        { ProtectionRow::Mode, 208 },
        { ProtectionRow::Restart, 1493 },
        { ProtectionRow::Edit, 215 },
        { ProtectionRow::Edit, 2083 },
        { ProtectionRow::Edit, 210 },
        { ProtectionRow::Edit, 211, QT_TRANSLATE_NOOP("QObject", "P на приёме: задерж. срабат.") },
        { ProtectionRow::Edit, 216 },
        { ProtectionRow::Edit, 212, QT_TRANSLATE_NOOP("QObject", "P на приёме: задержка АПВ") },
        { ProtectionRow::Edit, 213, QT_TRANSLATE_NOOP("QObject", "P на приёме: кол-во АПВ") },
        { ProtectionRow::Edit, 214, QT_TRANSLATE_NOOP("QObject", "P на приёме: сброс сч. АПВ") },
    };
}

QList<BaseForm *> ProtectionPressureIntakeForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionPressureIntakeForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
