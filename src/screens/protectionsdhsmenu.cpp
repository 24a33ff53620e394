#include "protectionsdhsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionsDhsMenu::ProtectionsDhsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по ТМС"));
    setObjectName(QStringLiteral("ProtectionsDhsMenu"));
}

QList<MenuEntry> ProtectionsDhsMenu::menuEntries()
{
    // Entries in order, status buttons with protectionModeIcons(): "Давление на приёме насоса" (208)
    // ProtectionPressureIntakeForm, "Давление на выкиде насоса" (936) ProtectionPressureDischargeForm,
    // "Температура двигателя" (223) ProtectionTemperatureMotorForm, "Вибрация двигателя" (253)
    // ProtectionVibrationMotorForm, "Минимальный расход" (918) ProtectionFlowDischargeForm, "Температура на
    // приёме" (2056) ProtectionTemperatureIntakeForm, "Потеря связи с ТМС" (2088) ProtectionConnectDhsForm.
    return {};
}

QList<BaseForm *> ProtectionsDhsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsDhsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
