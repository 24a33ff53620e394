#include "equipmentmenu.h"

#include "analogoutputsmenu.h"
#include "bypasscontactorsform.h"
#include "dhsmenu.h"
#include "emform.h"
#include "filtersform.h"
#include "menuentry.h"
#include "motorform.h"
#include "pumpform.h"
#include "relayoutputsoptionsmenu.h"
#include "transform.h"
#include "vsdmenu.h"

namespace {
// Parameter 1644: the extension board is fitted.
constexpr quint16 paramExtensionBoard = 1644;
// Parameter 685, the drive type: types 2 and 3 have bypass contactors, type
// 3 unless its synchronisation with the mains (10504) is set to direct (5).
constexpr quint16 paramDriveType = 685;
constexpr quint16 paramBypassSync = BypassContactorsForm::paramDirectSync;
constexpr qint64 bypassDirect = 5;

// One entry per way to it: the two never show together.
QList<MenuEntry> bypassEntries()
{
    const MenuEntry entry = menuEntry<BypassContactorsForm>(QObject::tr("Байпасные контакторы"));
    return {
        entry.when(paramDriveType, RowValue::is<2>),
        entry.when(paramDriveType, RowValue::is<3>).when(paramBypassSync, RowValue::isNot<bypassDirect>),
    };
}
} // namespace

EquipmentMenu::EquipmentMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Оборудование"));
    setObjectName(QStringLiteral("EquipmentMenu"));
}

QList<MenuEntry> EquipmentMenu::menuEntries()
{
    return QList<MenuEntry> {
        menuEntry<MotorForm>(QObject::tr("Двигатель")),
        menuEntry<TransForm>(QObject::tr("ТМПН")),
        menuEntry<VsdMenu>(QObject::tr("ЧРП")),
        menuEntry<DhsMenu>(QObject::tr("ТМС")),
        menuEntry<EmForm>(QObject::tr("Счётчик электроэнергии")),
        menuEntry<FiltersForm>(QObject::tr("Фильтры")),
        menuEntry<PumpForm>(QObject::tr("Насос")),
        menuEntry<RelayOutputsOptionsMenu>(QObject::tr("Релейные выходы")),
        // The analog outputs are on the extension board.
        menuEntry<AnalogOutputsMenu>(QObject::tr("Аналоговые выходы"))
            .when(paramExtensionBoard, RowValue::nonZero),
    }
    + bypassEntries();
}

QList<BaseForm *> EquipmentMenu::createNextForm()
{
    return buildForms(menuEntries());
}
