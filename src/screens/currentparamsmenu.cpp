#include "currentparamsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"

CurrentParamsMenu::CurrentParamsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Текущие параметры"));
    setObjectName(QStringLiteral("CurrentParamsMenu"));
}

QList<MenuEntry> CurrentParamsMenu::menuEntries()
{
    // Entries in order, titled by their screens: CurrentMainParamsForm "Состояние" (CurrentMenuTechnologForm
    // instead when parameter 1666 is 2, and that one alone when it is 3), CurrentVsdParamsForm,
    // CurrentOutputAndTransParamsForm, CurrentOutputAndTransParamsModelForm (parameter 1518 not 0),
    // CurrentMotorParamsForm, CurrentMotorModelParamsForm (parameter 1518 not 0), CurrentSupplyParamsForm,
    // CurrentDhsParamsForm, CurrentInputsParamsForm, CurrentExtendedParamsForm (parameter 1644 not 0),
    // CurrentMenuTechnologForm last when parameter 1666 is 1.
    return {};
}

QList<BaseForm *> CurrentParamsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void CurrentParamsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(new MainMenu, -1);
}
