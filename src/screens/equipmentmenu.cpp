#include "equipmentmenu.h"

#include "analogoutputsmenu.h"
#include "dhsmenu.h"
#include "emform.h"
#include "menuentry.h"
#include "motorform.h"
#include "pumpform.h"
#include "relayoutputsoptionsmenu.h"
#include "transform.h"
#include "vsdmenu.h"

namespace {
// Parameter 1644: the extension board is fitted.
constexpr quint16 paramExtensionBoard = 1644;
} // namespace

EquipmentMenu::EquipmentMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Оборудование"));
    setObjectName(QStringLiteral("EquipmentMenu"));
}

QList<MenuEntry> EquipmentMenu::menuEntries()
{
    // Entries in order: "Двигатель" MotorForm, "ТМПН" TransForm, "ЧРП" VsdMenu, "ТМС" DhsMenu, "Счётчик
    // электроэнергии" EmForm, "Фильтры" FiltersForm, "Насос" PumpForm, "Релейные выходы"
    // RelayOutputsOptionsMenu, "Аналоговые выходы" AnalogOutputsMenu (parameter 1644 not 0), "Байпасные
    // контакторы" BypassContactorsForm (drive type, parameter 685, 2, or 3 with parameter 10504 not 5).
    return {
        menuEntry<MotorForm>(QObject::tr("Двигатель")),
        menuEntry<TransForm>(QObject::tr("ТМПН")),
        menuEntry<VsdMenu>(QObject::tr("ЧРП")),
        menuEntry<DhsMenu>(QObject::tr("ТМС")),
        menuEntry<EmForm>(QObject::tr("Счётчик электроэнергии")),
        menuEntry<PumpForm>(QObject::tr("Насос")),
        menuEntry<RelayOutputsOptionsMenu>(QObject::tr("Релейные выходы")),
        // The analog outputs are on the extension board.
        menuEntry<AnalogOutputsMenu>(QObject::tr("Аналоговые выходы"))
            .when(paramExtensionBoard, RowValue::nonZero),
    };
}

QList<BaseForm *> EquipmentMenu::createNextForm()
{
    return buildForms(menuEntries());
}
