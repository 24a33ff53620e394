/*
 * Lists the top menu's entries in display order and builds their forms. Each entry has a text, an
 * icon and a creation function. Most entries come from the menuEntry template, but the archives
 * entry is added only when GuiContext::logMenu is set and uses that function directly.
 * createNextForm and the entries override both go through menuEntries, so the static list and the
 * instance's list agree. Current parameters stays first whatever else is present, which keeps
 * currentParamsEntry at 0.
 */
#include "mainmenu.h"

#include "currentparamsmenu.h"
#include "equipmentmenu.h"
#include "guicontext.h"
#include "menuentry.h"
#include "notebookmenu.h"
#include "optionsmenu.h"
#include "protectionsmenu.h"
#include "technologparamsmenu.h"

MainMenu::MainMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Меню"));
    setObjectName(QStringLiteral("MainMenu"));
}

QList<MenuEntry> MainMenu::menuEntries()
{
    // Entries in order: "Текущие параметры" CurrentParamsMenu, "Архивы" LogMenu (icon
    // ":/images/log_menu"), "Оборудование" EquipmentMenu, "Защиты" ProtectionsMenu, "Технологические
    // настройки" TechnologParamsMenu, "Записная книжка" NotebookMenu, "Настройки" OptionsMenu.
    QList<MenuEntry> entries {
        menuEntry<CurrentParamsMenu>(QObject::tr("Текущие параметры"),
                                     QStringLiteral(":/images/current_params_menu")),
    };
    // Without logMenu there is no archives entry, and every later entry moves up one place; for
    // example, equipment becomes index 1 instead of 2.
    if (GuiContext::logMenu) {
        MenuEntry archives;
        archives.text = QObject::tr("Архивы");
        archives.icon = QStringLiteral(":/images/log_menu");
        archives.create = GuiContext::logMenu;
        entries.append(archives);
    }
    entries += {
        menuEntry<EquipmentMenu>(QObject::tr("Оборудование"), QStringLiteral(":/images/equipment_menu")),
        menuEntry<ProtectionsMenu>(QObject::tr("Защиты"), QStringLiteral(":/images/protections_menu")),
        menuEntry<TechnologParamsMenu>(QObject::tr("Технологические настройки"),
                                       QStringLiteral(":/images/technolog_params_menu")),
        menuEntry<NotebookMenu>(QObject::tr("Записная книжка"), QStringLiteral(":/images/notebook_menu")),
        menuEntry<OptionsMenu>(QObject::tr("Настройки"), QStringLiteral(":/images/options_menu")),
    };
    return entries;
}

QList<BaseForm *> MainMenu::createNextForm()
{
    // Builds the forms from the same list the menu displays, one per entry, in the same order.
    return buildForms(menuEntries());
}
