#include "vsdmenu.h"

#include "equipmentmenu.h"
#include "mainmenu.h"
#include "mainwindow.h"

VsdMenu::VsdMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ЧРП"));
    setObjectName(QStringLiteral("VsdMenu"));
}

QList<MenuEntry> VsdMenu::menuEntries()
{
    // Rows in order: a combo box for parameter 685, then the entries "Режимы пуска" RunningModeMenu,
    // "Настройки ЧРП" VsdOptionsForm, "Настройка U/f" VsdUfSettingForm, "Подавление резонанса"
    // VsdResonanceForm, "Векторное" + " управление" VsdVectorForm, "Сервисное меню ЧРП" VsdServiceMenu,
    // "Параметры связи с ЧРП" VsdConnectForm, then the button "Обновить ПО ЧРП".
    return {};
}

QList<BaseForm *> VsdMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void VsdMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(EquipmentMenu::staticMetaObject.className()));
}
