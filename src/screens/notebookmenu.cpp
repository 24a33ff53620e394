#include "notebookmenu.h"

NotebookMenu::NotebookMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Записная книжка"));
    setObjectName(QStringLiteral("NotebookMenu"));
}

QList<MenuEntry> NotebookMenu::menuEntries()
{
    // Entries in order: "Скважина" HoleForm, "Счётчики" CountersForm, "Статистика" StatisticsForm, "Станция
    // управления" StationForm, "Потребление активной электоэнергии" EnergyConsumptionForm.
    return {};
}

QList<BaseForm *> NotebookMenu::createNextForm()
{
    return buildForms(menuEntries());
}
