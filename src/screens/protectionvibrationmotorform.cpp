#include "protectionvibrationmotorform.h"

#include "mainwindow.h"
#include "protectionsdhsmenu.h"
#include "protectionsmenu.h"

ProtectionVibrationMotorForm::ProtectionVibrationMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Вибрация двигателя"));
    setObjectName(QStringLiteral("ProtectionVibrationMotorForm"));
}

QList<ProtectionRow> ProtectionVibrationMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 253 },
        { ProtectionRow::Restart, 1496 },
        { ProtectionRow::Edit, 260 },
        { ProtectionRow::Edit, 255 },
        { ProtectionRow::Edit, 256, QT_TRANSLATE_NOOP("QObject", "Вибрация: задерж. срабат.") },
        { ProtectionRow::Edit, 257, QT_TRANSLATE_NOOP("QObject", "Вибрация: задержка АПВ") },
        { ProtectionRow::Edit, 258, QT_TRANSLATE_NOOP("QObject", "Вибрация: кол-во АПВ") },
        { ProtectionRow::Edit, 259, QT_TRANSLATE_NOOP("QObject", "Вибрация: сброс сч. АПВ") },
    };
}

QList<BaseForm *> ProtectionVibrationMotorForm::siblingForms() const
{
    return ProtectionsDhsMenu::createNextForm();
}

void ProtectionVibrationMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsDhsMenu::staticMetaObject.className()));
}
