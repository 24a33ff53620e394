#include "protectionsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "menuentry.h"
#include "protectionanaloginputsmenu.h"
#include "protectiondigitalinputsmenu.h"
#include "protectionsdhsmenu.h"
#include "protectionsmotormenu.h"
#include "protectionsothermenu.h"
#include "protectionssupplymenu.h"

ProtectionsMenu::ProtectionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты"));
    setObjectName(QStringLiteral("ProtectionsMenu"));
}

QList<MenuEntry> ProtectionsMenu::menuEntries()
{
    // Entries in order, then a combo box for parameter 1483 and the button "Сбросить уставки по
    // умолчанию": "Защиты по сети" ProtectionsSupplyMenu, "Защиты двигателя" ProtectionsMotorMenu, "Защиты
    // по ТМС" ProtectionsDhsMenu, "Защиты по аналоговым входам" ProtectionAnalogInputsMenu, "Защиты по
    // цифровым входам" ProtectionDigitalInputsMenu, "Защиты прочие" ProtectionsOtherMenu.
    return {
        menuEntry<ProtectionsSupplyMenu>(QObject::tr("Защиты по сети")),
        menuEntry<ProtectionsMotorMenu>(QObject::tr("Защиты двигателя")),
        menuEntry<ProtectionsDhsMenu>(QObject::tr("Защиты по ТМС")),
        menuEntry<ProtectionAnalogInputsMenu>(QObject::tr("Защиты по аналоговым входам")),
        menuEntry<ProtectionDigitalInputsMenu>(QObject::tr("Защиты по цифровым входам")),
        menuEntry<ProtectionsOtherMenu>(QObject::tr("Защиты прочие")),
    };
}

QList<BaseForm *> ProtectionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(new MainMenu, -1);
}
