/*
 * Lists the settings screens, each entry opening a new form of its type without icon or status.
 * createNextForm builds forms from that same list, so the menu and the forms it opens agree.
 */
#include "optionsmenu.h"

#include "configurationsform.h"
#include "interfaceform.h"
#include "menuentry.h"
#include "passwordsform.h"
#include "systemform.h"
#include "telemechanicsform.h"
#include "unitsmeasureform.h"
#include "upsform.h"

OptionsMenu::OptionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Настройки"));
    setObjectName(QStringLiteral("OptionsMenu"));
}

QList<MenuEntry> OptionsMenu::menuEntries()
{
    // The buttons appear in this order.
    return {
        menuEntry<SystemForm>(QObject::tr("Система")),
        menuEntry<PasswordsForm>(QObject::tr("Пароли")),
        menuEntry<TelemechanicsForm>(QObject::tr("Телемеханика")),
        menuEntry<UnitsMeasureForm>(QObject::tr("Единицы измерения")),
        menuEntry<InterfaceForm>(QObject::tr("Интерфейс")),
        menuEntry<ConfigurationsForm>(QObject::tr("Конфигурации")),
        menuEntry<UpsForm>(QObject::tr("ИБП")),
    };
}

QList<BaseForm *> OptionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
