#include "relayoutputsoptionsmenu.h"

RelayOutputsOptionsMenu::RelayOutputsOptionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Релейные выходы"));
    setObjectName(QStringLiteral("RelayOutputsOptionsMenu"));
}

QList<MenuEntry> RelayOutputsOptionsMenu::menuEntries()
{
    // Entries in order: "Релейный выход 1" … "Релейный выход 4" RelayOutputsOptions1Form …
    // RelayOutputsOptions4Form and, when parameter 1644 is not 0, "Релейный выход 5" … "Релейный выход 12"
    // RelayOutputsOptions5Form … RelayOutputsOptions12Form.
    return {};
}

QList<BaseForm *> RelayOutputsOptionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
