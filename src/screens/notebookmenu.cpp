/*
 * Lists the notebook screens, each entry opening a new form of its type with no icon or status,
 * and builds forms from that same list for createNextForm.
 */
#include "notebookmenu.h"

#include "countersform.h"
#include "energyconsumptionform.h"
#include "holeform.h"
#include "menuentry.h"
#include "stationform.h"
#include "statisticsform.h"

NotebookMenu::NotebookMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Записная книжка"));
    setObjectName(QStringLiteral("NotebookMenu"));
}

QList<MenuEntry> NotebookMenu::menuEntries()
{
    // The buttons appear in this order, the well first.
    return {
        menuEntry<HoleForm>(QObject::tr("Скважина")),
        menuEntry<CountersForm>(QObject::tr("Счётчики")),
        menuEntry<StatisticsForm>(QObject::tr("Статистика")),
        menuEntry<StationForm>(QObject::tr("Станция управления")),
        menuEntry<EnergyConsumptionForm>(QObject::tr("Потребление активной электоэнергии")),
    };
}

QList<BaseForm *> NotebookMenu::createNextForm()
{
    return buildForms(menuEntries());
}
