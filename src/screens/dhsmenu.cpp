#include "dhsmenu.h"

#include "equipmentmenu.h"
#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "parameters.h"

namespace {
// Parameters that decide which rows the menu has.
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramDhsProtocol = 15029;
} // namespace

DhsMenu::DhsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ТМС"));
    setObjectName(QStringLiteral("DhsMenu"));
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, &DhsMenu::slotParamUpdated);
}

QList<MenuEntry> DhsMenu::menuEntries()
{
    // Rows in order: a combo box for parameter 39 (the sensor type); for a type other than 0 a combo box
    // for parameter 1102 and the entries "Параметры ТМС" DhsSettingForm, "Параметры связи ТМС"
    // DhsConnectForm and, unless the type is 17, "Конфигурация ТМС" DhsConfigurationForm.
    return {};
}

QList<BaseForm *> DhsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void DhsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(EquipmentMenu::staticMetaObject.className()));
}

void DhsMenu::slotParamUpdated(quint16 id)
{
    // A rebuild replaces the whole list on show, so only the menu on show
    // rebuilds itself (keeping the focused row).
    if ((id != paramDhsType && id != paramDhsProtocol) || !isVisible())
        return;
    MainWindow::instance()->addForm(EquipmentMenu::createNextForm(),
                                    QLatin1String(staticMetaObject.className()));
}
