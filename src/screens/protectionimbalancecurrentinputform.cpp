#include "protectionimbalancecurrentinputform.h"

#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionssupplymenu.h"

ProtectionImbalanceCurrentInputForm::ProtectionImbalanceCurrentInputForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Дисбаланс входных токов"));
    setObjectName(QStringLiteral("ProtectionImbalanceCurrentInputForm"));
}

QList<ProtectionRow> ProtectionImbalanceCurrentInputForm::rows() const
{
    return {
        { ProtectionRow::Mode, 88, QT_TRANSLATE_NOOP("QObject", "Дисбаланс входных токов") },
        { ProtectionRow::Restart, 1487 },
        { ProtectionRow::Edit, 95 },
        { ProtectionRow::Edit, 90, QT_TRANSLATE_NOOP("QObject", "Дисб. вх. токов: задерж. актив.") },
        { ProtectionRow::Edit, 91, QT_TRANSLATE_NOOP("QObject", "Дисб. вх. токов: задерж. срабат.") },
        { ProtectionRow::Edit, 92 },
        { ProtectionRow::Edit, 93 },
        { ProtectionRow::Edit, 94 },
    };
}

QList<BaseForm *> ProtectionImbalanceCurrentInputForm::siblingForms() const
{
    return ProtectionsSupplyMenu::createNextForm();
}

void ProtectionImbalanceCurrentInputForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsSupplyMenu::staticMetaObject.className()));
}
