#include "hardwarevsdform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

HardwareVsdForm::HardwareVsdForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Аппаратные защиты ЧРП"));
    setObjectName(QStringLiteral("HardwareVsdForm"));
}

QList<ProtectionRow> HardwareVsdForm::rows() const
{
    return {
        { ProtectionRow::Mode, 417 },
        { ProtectionRow::Restart, 1498 },
        { ProtectionRow::Edit, 421, QT_TRANSLATE_NOOP("QObject", "Аппар. защ. ЧРП: задерж. актив.") },
        { ProtectionRow::Edit, 422, QT_TRANSLATE_NOOP("QObject", "Аппар. защ. ЧРП: задерж. срабат.") },
        { ProtectionRow::Edit, 423 },
        { ProtectionRow::Edit, 10232, QT_TRANSLATE_NOOP("QObject", "Уставка останова") },
        { ProtectionRow::Edit, 10084, QT_TRANSLATE_NOOP("QObject", "Время") },
        { ProtectionRow::Edit, 10187, QT_TRANSLATE_NOOP("QObject", "Пусковое время") },
        { ProtectionRow::Edit, 10458 },
        { ProtectionRow::Edit, 10545 },
    };
}

QList<BaseForm *> HardwareVsdForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void HardwareVsdForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
