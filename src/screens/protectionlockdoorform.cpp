#include "protectionlockdoorform.h"

#include "common.h"
#include "mainwindow.h"
#include "protectionsmenu.h"
#include "protectionsothermenu.h"

namespace {
PairList doorActions()
{
    PairList list;
    for (quint16 action = 0; action < 3; ++action)
        list.append(action, Common::getTextVSdDoor(action));
    return list;
}
} // namespace

ProtectionLockDoorForm::ProtectionLockDoorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Защита от открытия двери"));
    setObjectName(QStringLiteral("ProtectionLockDoorForm"));
}

QList<ProtectionRow> ProtectionLockDoorForm::rows() const
{
    return {
        { ProtectionRow::ModeNoRestart, 402 },
        { ProtectionRow::Combo, 10540, nullptr, doorActions, 402, RowValue::nonZero },
    };
}

QList<BaseForm *> ProtectionLockDoorForm::siblingForms() const
{
    return ProtectionsOtherMenu::createNextForm();
}

void ProtectionLockDoorForm::returnBackForm()
{
    MainWindow::instance()->addForm(ProtectionsMenu::createNextForm(),
                                    QLatin1String(ProtectionsOtherMenu::staticMetaObject.className()));
}
