/*
 * Builds the current-parameters menu from the state screens' own entry list, so buttons and
 * screens come from one list.
 */
#include "currentparamsmenu.h"

#include "basestatusform.h"

CurrentParamsMenu::CurrentParamsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Текущие параметры"));
    setObjectName(QStringLiteral("CurrentParamsMenu"));
}

QList<MenuEntry> CurrentParamsMenu::menuEntries()
{
    return BaseStatusForm::screenEntries();
}

QList<BaseForm *> CurrentParamsMenu::createNextForm()
{
    // The forms are built from those same entries, so each button has its form.
    return buildForms(menuEntries());
}
