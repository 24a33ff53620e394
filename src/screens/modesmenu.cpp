/*
 * Lists the running modes. Each entry opens the mode's settings form, and its status button shows
 * whether the mode's parameter is on. createNextForm builds the forms from the same list the menu
 * shows, so the buttons and the forms they open stay in step.
 */
#include "modesmenu.h"

#include "alternationfreqmodeform.h"
#include "currentlimitmodeform.h"
#include "delayedstartform.h"
#include "jarringmodeform.h"
#include "maintenancemodeform.h"
#include "menuentry.h"
#include "optimizationvoltagemodeform.h"
#include "periodicmodeform.h"
#include "pumpinggasmodeform.h"
#include "softchangefreqmodeform.h"

namespace {
// A mode's status button reads modeId against BaseMenu's shared on/off icons, so entries differ
// only in form type, label and parameter number.
template<class Form> MenuEntry modeEntry(const QString &text, quint16 modeId)
{
    return statusEntry<Form>(text, modeId, BaseMenu::onOffIcons());
}
} // namespace

ModesMenu::ModesMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Режимы"));
    setObjectName(QStringLiteral("ModesMenu"));
}

QList<MenuEntry> ModesMenu::menuEntries()
{
    // The order here is the button order. Each number matches the one the form passes to
    // BaseModeForm, as 447 and 494 do for the periodic and voltage optimisation forms.
    return {
        modeEntry<PeriodicModeForm>(QObject::tr("Периодика"), 447),
        modeEntry<AlternationFreqModeForm>(QObject::tr("Чередование частот"), 455),
        modeEntry<SoftChangeFreqModeForm>(QObject::tr("Программное изменение частоты (ВНР)"), 464),
        modeEntry<MaintenanceModeForm>(QObject::tr("Поддержание параметра"), 474),
        modeEntry<OptimizationVoltageModeForm>(QObject::tr("Оптимизация напряжения"), 494),
        modeEntry<JarringModeForm>(QObject::tr("Встряхивание"), 483),
        modeEntry<DelayedStartForm>(QObject::tr("Отложенный пуск"), 955),
        modeEntry<PumpingGasModeForm>(QObject::tr("Прокачка газа"), 499),
        modeEntry<CurrentLimitModeForm>(QObject::tr("Режим токоограничения"), 503),
    };
}

QList<BaseForm *> ModesMenu::createNextForm()
{
    return buildForms(menuEntries());
}
