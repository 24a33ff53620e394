#include "protectionssupplymenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionsSupplyMenu::ProtectionsSupplyMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по сети"));
    setObjectName(QStringLiteral("ProtectionsSupplyMenu"));
}

QList<MenuEntry> ProtectionsSupplyMenu::menuEntries()
{
    // Entries in order, status buttons with protectionModeIcons(): "Повышенное напряжение" (43)
    // ProtectionOvervoltageInputForm, "Пониженное напряжение" (58) ProtectionUndervoltageInputForm,
    // "Дисбаланс напряжения" (73) ProtectionImbalanceVoltageInputForm, "Дисбаланс входных токов" (88)
    // ProtectionImbalanceCurrentInputForm, "Чередование фаз" (103) ProtectionPhaseRotationForm; then the
    // plain button "Отключение питания сети" ProtectionPowerOffForm with the icon ":/images/on_protection",
    // only when parameter 572 is above 2.
    return {};
}

QList<BaseForm *> ProtectionsSupplyMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsSupplyMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
