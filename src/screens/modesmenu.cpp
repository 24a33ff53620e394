#include "modesmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "technologparamsmenu.h"

ModesMenu::ModesMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Режимы"));
    setObjectName(QStringLiteral("ModesMenu"));
}

QList<MenuEntry> ModesMenu::menuEntries()
{
    // Entries in order, status buttons with onOffIcons(): "Периодика" (447) PeriodicModeForm, "Чередование
    // частот" (455) AlternationFreqModeForm, "Программное изменение частоты (ВНР)" (464)
    // SoftChangeFreqModeForm, "Поддержание параметра" (474) MaintenanceModeForm, "Оптимизация напряжения"
    // (494) OptimizationVoltageModeForm, "Встряхивание" (483) JarringModeForm, "Отложенный пуск" (955)
    // DelayedStartForm, "Прокачка газа" (499) PumpingGasModeForm, "Режим токоограничения" (503)
    // CurrentLimitModeForm.
    return {};
}

QList<BaseForm *> ModesMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ModesMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(TechnologParamsMenu::staticMetaObject.className()));
}
