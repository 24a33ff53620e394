/*
 * Builds the technologist's menu, with three fixed entries in a fixed order. entries() and
 * createNextForm use the same list.
 */
#include "technologparamsmenu.h"

#include "correctionsform.h"
#include "menuentry.h"
#include "menutechnologform.h"
#include "modesmenu.h"

TechnologParamsMenu::TechnologParamsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Технологические настройки"));
    setObjectName(QStringLiteral("TechnologParamsMenu"));
}

QList<MenuEntry> TechnologParamsMenu::menuEntries()
{
    // The first entry opens a further menu. The other two open forms.
    return {
        menuEntry<ModesMenu>(QObject::tr("Режимы")),
        menuEntry<CorrectionsForm>(QObject::tr("Корректировки")),
        menuEntry<MenuTechnologForm>(QObject::tr("Настройка меню технолога")),
    };
}

QList<BaseForm *> TechnologParamsMenu::createNextForm()
{
    // One form is built per entry, in the menu's own order.
    return buildForms(menuEntries());
}
