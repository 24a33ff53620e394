#include "notebookmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"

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

void NotebookMenu::returnBackForm()
{
    MainWindow::instance()->addForm(new MainMenu, -1);
}
