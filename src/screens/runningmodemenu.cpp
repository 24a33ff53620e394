/*
 * Builds the start-mode menu. menuEntries reads the drive type, the low word of the motor type and
 * the control method from GuiContext each time it is called, and chooses the entries from them.
 * Each entry opens a BaseModeForm subclass, and its button shows that mode's state with the icons
 * from modeIcons. createNextForm builds its forms from the same list, so the buttons and the forms
 * stay in step.
 */
#include "runningmodemenu.h"

#include "basemodeform.h"
#include "guicontext.h"
#include "menuentry.h"
#include "runautoadaptationform.h"
#include "runautosettingmotorform.h"
#include "rundirectmodeform.h"
#include "runhighmomentform.h"
#include "runpickupmodeform.h"
#include "runpushmodeform.h"
#include "runrevozarmodeform.h"
#include "runskipresonantfreqform.h"
#include "runsoftmodeform.h"
#include "runswingmodeform.h"
#include "runsynchronfreqform.h"

namespace {

// Parameter 10504: the bypass synchronises the drive with the mains; state
// 5 starts the motor straight from the mains, without the drive's soft or
// direct start.
constexpr quint16 paramBypassSync = 10504;
constexpr qint64 bypassDirect = 5;
// Parameters 1052 and 704 (low words): bypass contactors fitted and the
// energy meter answering, both needed for a direct start.
constexpr quint16 paramBypassContactors = 1052;
constexpr quint16 paramEnergyMeterLink = 704;

// Keeps only the low 16 bits of the parameter's value. For example, 0x00010001 gives 1.
qint64 lowWord(quint16 id)
{
    return GuiContext::integerValue(id) & 0xFFFF;
}

// Every start mode shares one state-to-icon table. The ids passed here match the ids that each
// shown form's constructor gives to BaseModeForm, for example 673 for jogging.
template<class Form> MenuEntry modeEntry(const QString &text, quint16 modeId)
{
    return statusEntry<Form>(text, modeId, RunningModeMenu::modeIcons());
}

MenuEntry pushEntry()
{
    return modeEntry<RunPushModeForm>(QObject::tr("Толчковый"), 673);
}

MenuEntry swingEntry()
{
    return modeEntry<RunSwingModeForm>(QObject::tr("С раскачкой"), 680);
}

MenuEntry directEntry()
{
    return modeEntry<RunDirectModeForm>(QObject::tr("Прямой пуск"), 1057);
}

MenuEntry highMomentEntry()
{
    return modeEntry<RunHighMomentForm>(QObject::tr("Пуск с увеличенным моментом"), 1336);
}

} // namespace

RunningModeMenu::RunningModeMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Режимы пуска"));
    setObjectName(QStringLiteral("RunningModeMenu"));
}

// The icons are keyed by the mode state, 0 to 3. States 1 and 3 share the same image.
PairList RunningModeMenu::modeIcons()
{
    PairList icons;
    icons.append(0, QStringLiteral(":/images/off_protection"));
    icons.append(1, QStringLiteral(":/images/on_protection"));
    icons.append(2, QStringLiteral(":/images/restart_protection"));
    icons.append(3, QStringLiteral(":/images/on_protection"));
    return icons;
}

QList<MenuEntry> RunningModeMenu::menuEntries()
{
    // These values are read again on every call, so the list follows the parameters as they are
    // now.
    const qint64 drive = GuiContext::integerValue(BaseModeForm::paramDriveType);
    const qint64 motor = lowWord(BaseModeForm::paramMotorType);
    const qint64 control = GuiContext::integerValue(BaseModeForm::paramControlMethod);
    // An induction motor, or a permanent-magnet one under U/f control.
    const bool scalarStart = motor == 0 || (motor == 1 && control == 0);

    QList<MenuEntry> entries;
    // The company group's special algorithms.
    if (motor == 0
        && BaseModeForm::isRevozarGroupCompany(GuiContext::integerValue(BaseModeForm::paramOilCompany)))
        entries.append(modeEntry<RunRevozarModeForm>(QObject::tr("Спецалгоритмы Zazuvivi"), 1000));
    entries.append(modeEntry<RunPickupModeForm>(QObject::tr("Подхват"), 691));
    entries.append(modeEntry<RunSynchronFreqForm>(QObject::tr("Пуск с синхронизацией"), 1020));
    entries.append(modeEntry<RunSkipResonantFreqForm>(QObject::tr("Пропуск резонансных частот"), 1012));
    // Pickup, synchronised start and resonance skipping are always offered. Any drive type other
    // than 1, 2 or 3 adds nothing to them. For example, drive 2 with motor 1 and control 1 is not
    // a scalar start, so the menu is pickup, synchronisation, skipping and auto-adaptation.
    switch (drive) {
    case 2:
        if (scalarStart) {
            entries << pushEntry() << swingEntry();
            // Direct start on drive 2 needs both low words to be non-zero.
            if (lowWord(paramBypassContactors) != 0 && lowWord(paramEnergyMeterLink) != 0)
                entries << directEntry();
        }
        if (motor == 1)
            entries << (control != 0 ? modeEntry<RunAutoAdaptationForm>(QObject::tr("Автоадаптация"), 783)
                                     : highMomentEntry());
        break;
    case 3:
        if (scalarStart)
            entries << pushEntry() << swingEntry();
        // On drive 3, direct start and soft start come together, unless the bypass state is 5.
        if (GuiContext::integerValue(paramBypassSync) != bypassDirect)
            entries << directEntry()
                    << modeEntry<RunSoftModeForm>(QObject::tr("Режим \"мягкого\" пуска"), 1122);
        break;
    // Drive 1 offers jogging, swing and auto-tuning whatever the motor. Raised torque is added for
    // motor 1 under any control method.
    case 1:
        entries << pushEntry() << swingEntry()
                << modeEntry<RunAutoSettingMotorForm>(QObject::tr("Автонастройка"), 1447);
        if (motor == 1)
            entries << highMomentEntry();
        break;
    default:
        break;
    }
    return entries;
}

QList<BaseForm *> RunningModeMenu::createNextForm()
{
    // This builds one form per entry from the same choice that entries() shows.
    return buildForms(menuEntries());
}
