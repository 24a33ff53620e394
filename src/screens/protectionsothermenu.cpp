#include "protectionsothermenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionsOtherMenu::ProtectionsOtherMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты прочие"));
    setObjectName(QStringLiteral("ProtectionsOtherMenu"));
}

QList<MenuEntry> ProtectionsOtherMenu::menuEntries()
{
    // Entries in order, status buttons with protectionModeIcons(): "Сопротивление изоляции" (238)
    // ProtectionResistanceIsolationForm, "Защита от превышения числа пусков" (388)
    // ProtectionOvernumberOfStartForm, "Защита открытия двери станции" (402) ProtectionLockDoorForm,
    // "Аппаратные защиты ЧРП" (417) HardwareVsdForm, "Защита от потери связи с ЧРП" (778) VsdNoConnectForm,
    // "Защита от перегрева фильтра" (967) ProtectionOverheatInputFilterForm, "Перегрев радиатора" (1560)
    // ProtectionOverheatIgbtForm.
    return {};
}

QList<BaseForm *> ProtectionsOtherMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsOtherMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
