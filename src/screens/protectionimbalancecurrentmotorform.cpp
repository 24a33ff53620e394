#include "protectionimbalancecurrentmotorform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsmotormenu.h"

ProtectionImbalanceCurrentMotorForm::ProtectionImbalanceCurrentMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс токов двигателя"));
    setObjectName(QStringLiteral("ProtectionImbalanceCurrentMotorForm"));
}

QList<ProtectionRow> ProtectionImbalanceCurrentMotorForm::rows() const
{
    return {
        { ProtectionRow::Mode, 163 },
        { ProtectionRow::Restart, 1490, QT_TRANSLATE_NOOP("QObject", "Дисб. токов ПЭД: разреш. АПВ") },
        { ProtectionRow::Edit, 170 },
        { ProtectionRow::Edit, 165 },
        { ProtectionRow::Edit, 166 },
        { ProtectionRow::Edit, 167 },
        { ProtectionRow::Edit, 168, QT_TRANSLATE_NOOP("QObject", "Дисб. токов ПЭД: кол-во АПВ") },
        { ProtectionRow::Edit, 169, QT_TRANSLATE_NOOP("QObject", "Дисб. токов ПЭД: сброс сч. АПВ") },
    };
}

QList<BaseForm *> ProtectionImbalanceCurrentMotorForm::siblingForms() const
{
    return ProtectionsMotorMenu::createNextForm();
}

void ProtectionImbalanceCurrentMotorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsMotorMenu::staticMetaObject.className()));
}
