/*
 * Lists the protections that are outside the supply, motor and downhole-sensor groups as buttons,
 * and builds their forms from the same list.
 */
#include "protectionsothermenu.h"

#include "hardwarevsdform.h"
#include "menuentry.h"
#include "protectionlockdoorform.h"
#include "protectionoverheatigbtform.h"
#include "protectionoverheatinputfilterform.h"
#include "protectionovernumberofstartform.h"
#include "protectionresistanceisolationform.h"
#include "vsdnoconnectform.h"

ProtectionsOtherMenu::ProtectionsOtherMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты прочие"));
    setObjectName(QStringLiteral("ProtectionsOtherMenu"));
}

QList<MenuEntry> ProtectionsOtherMenu::menuEntries()
{
    // Each number is the mode id its button shows. ProtectionResistanceIsolationForm also switches
    // its mode list on 238 by access level. HardwareVsdForm and VsdNoConnectForm sit here
    // alongside the Protection* forms.
    return {
        protectionEntry<ProtectionResistanceIsolationForm>(QObject::tr("Сопротивление изоляции"), 238),
        protectionEntry<ProtectionOvernumberOfStartForm>(QObject::tr("Защита от превышения числа пусков"),
                                                         388),
        protectionEntry<ProtectionLockDoorForm>(QObject::tr("Защита открытия двери станции"), 402),
        protectionEntry<HardwareVsdForm>(QObject::tr("Аппаратные защиты ЧРП"), 417),
        protectionEntry<VsdNoConnectForm>(QObject::tr("Защита от потери связи с ЧРП"), 778),
        protectionEntry<ProtectionOverheatInputFilterForm>(QObject::tr("Защита от перегрева фильтра"), 967),
        protectionEntry<ProtectionOverheatIgbtForm>(QObject::tr("Перегрев радиатора"), 1560),
    };
}

// Static; any change to menuEntries reaches both the buttons and these forms.
QList<BaseForm *> ProtectionsOtherMenu::createNextForm()
{
    return buildForms(menuEntries());
}
