#include "vsdmenu.h"

#include "equipmentmenu.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "menuentry.h"
#include "runningmodemenu.h"

namespace {
// Parameter 685: the drive type, which decides the drive's screens.
constexpr quint16 paramDriveType = 685;
constexpr int driveTypeCount = 4;
} // namespace

VsdMenu::VsdMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ЧРП"));
    setObjectName(QStringLiteral("VsdMenu"));
}

QList<MenuEntry> VsdMenu::menuEntries()
{
    // Entries still to come, in order after this one: "Настройки ЧРП" VsdOptionsForm, "Настройка U/f"
    // VsdUfSettingForm, "Подавление резонанса" VsdResonanceForm, "Векторное" + " управление" VsdVectorForm,
    // "Сервисное меню ЧРП" VsdServiceMenu, "Параметры связи с ЧРП" VsdConnectForm; then the button
    // "Обновить ПО ЧРП".
    return {
        menuEntry<RunningModeMenu>(QObject::tr("Режимы пуска")),
    };
}

void VsdMenu::createForm()
{
    // The drive type comes first: it decides what the entries below offer.
    addComboBox(paramDriveType, PairList::ofCodes(Common::getTextVsdType, driveTypeCount));
    BaseMenu::createForm();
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
