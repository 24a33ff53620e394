#include "analogoutputsmenu.h"

AnalogOutputsMenu::AnalogOutputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Аналоговые выходы"));
    setObjectName(QStringLiteral("AnalogOutputsMenu"));
}

QList<MenuEntry> AnalogOutputsMenu::menuEntries()
{
    // Entries in order: "Аналоговый выход" + " 1" … " 4" AnalogOutput1Form … AnalogOutput4Form.
    return {};
}

QList<BaseForm *> AnalogOutputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
