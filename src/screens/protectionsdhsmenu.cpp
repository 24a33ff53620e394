/*
 * Lists the downhole-sensor protections as menu buttons and builds their forms from the same list.
 */
#include "protectionsdhsmenu.h"

#include "menuentry.h"
#include "protectionconnectdhsform.h"
#include "protectionflowdischargeform.h"
#include "protectionpressuredischargeform.h"
#include "protectionpressureintakeform.h"
#include "protectiontemperatureintakeform.h"
#include "protectiontemperaturemotorform.h"
#include "protectionvibrationmotorform.h"

ProtectionsDhsMenu::ProtectionsDhsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по ТМС"));
    setObjectName(QStringLiteral("ProtectionsDhsMenu"));
}

QList<MenuEntry> ProtectionsDhsMenu::menuEntries()
{
    // Each protectionEntry pairs a form type with the parameter id its button shows as the mode;
    // 2056 is also the first combo of ProtectionTemperatureIntakeForm, and 223 that of
    // ProtectionTemperatureMotorForm.
    return {
        protectionEntry<ProtectionPressureIntakeForm>(QObject::tr("Давление на приёме насоса"), 208),
        protectionEntry<ProtectionPressureDischargeForm>(QObject::tr("Давление на выкиде насоса"), 936),
        protectionEntry<ProtectionTemperatureMotorForm>(QObject::tr("Температура двигателя"), 223),
        protectionEntry<ProtectionVibrationMotorForm>(QObject::tr("Вибрация двигателя"), 253),
        protectionEntry<ProtectionFlowDischargeForm>(QObject::tr("Минимальный расход"), 918),
        protectionEntry<ProtectionTemperatureIntakeForm>(QObject::tr("Температура на приёме"), 2056),
        protectionEntry<ProtectionConnectDhsForm>(QObject::tr("Потеря связи с ТМС"), 2088),
    };
}

// Static, so the forms can be built without a menu object; it reuses menuEntries, so adding or
// reordering an entry changes the buttons and the built forms together.
QList<BaseForm *> ProtectionsDhsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
