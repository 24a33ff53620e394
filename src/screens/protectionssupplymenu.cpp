#include "protectionssupplymenu.h"

#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "menuentry.h"
#include "protectionimbalancecurrentinputform.h"
#include "protectionimbalancevoltageinputform.h"
#include "protectionovervoltageinputform.h"
#include "protectionphaserotationform.h"
#include "protectionpoweroffform.h"
#include "protectionsmenu.h"
#include "protectionundervoltageinputform.h"

namespace {
// Parameter 572: the current access level.
constexpr quint16 paramAccessLevel = 572;
} // namespace

ProtectionsSupplyMenu::ProtectionsSupplyMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по сети"));
    setObjectName(QStringLiteral("ProtectionsSupplyMenu"));
}

QList<MenuEntry> ProtectionsSupplyMenu::menuEntries()
{
    QList<MenuEntry> entries {
        protectionEntry<ProtectionOvervoltageInputForm>(QObject::tr("Повышенное напряжение"), 43),
        protectionEntry<ProtectionUndervoltageInputForm>(QObject::tr("Пониженное напряжение"), 58),
        protectionEntry<ProtectionImbalanceVoltageInputForm>(QObject::tr("Дисбаланс напряжения"), 73),
        protectionEntry<ProtectionImbalanceCurrentInputForm>(QObject::tr("Дисбаланс входных токов"), 88),
        protectionEntry<ProtectionPhaseRotationForm>(QObject::tr("Чередование фаз"), 103),
    };
    // The power-off protection is set from the service access level up.
    if (GuiContext::integerValue(paramAccessLevel) > 2)
        entries.append(menuEntry<ProtectionPowerOffForm>(QObject::tr("Отключение питания сети"),
                                                         QStringLiteral(":/images/on_protection")));
    return entries;
}

QList<BaseForm *> ProtectionsSupplyMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsSupplyMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
