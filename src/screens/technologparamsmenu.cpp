#include "technologparamsmenu.h"

#include "correctionsform.h"
#include "menuentry.h"
#include "modesmenu.h"

TechnologParamsMenu::TechnologParamsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Технологические настройки"));
    setObjectName(QStringLiteral("TechnologParamsMenu"));
}

QList<MenuEntry> TechnologParamsMenu::menuEntries()
{
    // Entries in order: "Режимы" ModesMenu, "Корректировки" CorrectionsForm, "Настройка меню технолога"
    // MenuTechnologForm.
    return {
        menuEntry<ModesMenu>(QObject::tr("Режимы")),
        menuEntry<CorrectionsForm>(QObject::tr("Корректировки")),
    };
}

QList<BaseForm *> TechnologParamsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
