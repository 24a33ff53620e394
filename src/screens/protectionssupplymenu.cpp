/*
 * Lists the supply-side protections as buttons and builds their forms from the same list; the
 * power-off entry depends on the access level.
 */
#include "protectionssupplymenu.h"

#include "menuentry.h"
#include "protectionimbalancecurrentinputform.h"
#include "protectionimbalancevoltageinputform.h"
#include "protectionovervoltageinputform.h"
#include "protectionphaserotationform.h"
#include "protectionpoweroffform.h"
#include "protectionundervoltageinputform.h"

namespace {
// Parameter 572: the current access level.
constexpr quint16 paramAccessLevel = 572;
} // namespace

ProtectionsSupplyMenu::ProtectionsSupplyMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по сети"));
    setObjectName(QStringLiteral("ProtectionsSupplyMenu"));
}

QList<MenuEntry> ProtectionsSupplyMenu::menuEntries()
{
    // Five entries show a mode by id. The power-off entry uses menuEntry with a fixed image
    // instead. RowValue::atLeast<3> on 572 shows it at level 3 and above and hides it below, the
    // same threshold ProtectionResistanceIsolationForm uses.
    return {
        protectionEntry<ProtectionOvervoltageInputForm>(QObject::tr("Повышенное напряжение"), 43),
        protectionEntry<ProtectionUndervoltageInputForm>(QObject::tr("Пониженное напряжение"), 58),
        protectionEntry<ProtectionImbalanceVoltageInputForm>(QObject::tr("Дисбаланс напряжения"), 73),
        protectionEntry<ProtectionImbalanceCurrentInputForm>(QObject::tr("Дисбаланс входных токов"), 88),
        protectionEntry<ProtectionPhaseRotationForm>(QObject::tr("Чередование фаз"), 103),
        // The power-off protection is set from the service access level up.
        menuEntry<ProtectionPowerOffForm>(QObject::tr("Отключение питания сети"),
                                          QStringLiteral(":/images/on_protection"))
            .when(paramAccessLevel, RowValue::atLeast<3>),
    };
}

// Static; reuses menuEntries, so the buttons and the forms come from one list.
QList<BaseForm *> ProtectionsSupplyMenu::createNextForm()
{
    return buildForms(menuEntries());
}
