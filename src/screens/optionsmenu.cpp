#include "optionsmenu.h"

#include "configurationsform.h"
#include "menuentry.h"
#include "passwordsform.h"

OptionsMenu::OptionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Настройки"));
    setObjectName(QStringLiteral("OptionsMenu"));
}

QList<MenuEntry> OptionsMenu::menuEntries()
{
    // Entries in order: "Система" SystemForm, "Пароли" PasswordsForm, "Телемеханика" TelemechanicsForm,
    // "Единицы измерения" UnitsMeasureForm, "Интерфейс" InterfaceForm, "Конфигурации" ConfigurationsForm,
    // "ИБП" UpsForm.
    return {
        menuEntry<PasswordsForm>(QObject::tr("Пароли")),
        menuEntry<ConfigurationsForm>(QObject::tr("Конфигурации")),
    };
}

QList<BaseForm *> OptionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
