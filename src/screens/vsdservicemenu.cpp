/*
 * Builds the drive service menu: rows that depend on the drive type, then rows for every drive,
 * the six sub-screens, and a button that resets the set-points and then shows a timed wait.
 * menuEntries feeds both entries() and createNextForm, keeping the listed screens and built forms
 * in one order.
 */
#include "vsdservicemenu.h"

#include "common.h"
#include "menuentry.h"
#include "progressbardialog.h"
#include "vsddrive.h"
#include "vsdserviceadditionalform.h"
#include "vsdservicehardwareform.h"
#include "vsdserviceindicationparamform.h"
#include "vsdserviceindicationtemperatureform.h"
#include "vsdservicepswform.h"
#include "vsdtemperatureform.h"

namespace {

// Codes 0 to 4 for the fan speed combo (10239); code 4, automatic low, comes after the fixed
// percentages, so the codes do not rise with speed.
PairList fanSpeeds()
{
    PairList list;
    list.append(0, QObject::tr("Auto"));
    list.append(1, QStringLiteral("50%"));
    list.append(2, QStringLiteral("75%"));
    list.append(3, QStringLiteral("100%"));
    list.append(4, QObject::tr("Auto low"));
    return list;
}

} // namespace

VsdServiceMenu::VsdServiceMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Сервисное меню ЧРП"));
    setObjectName(QStringLiteral("VsdServiceMenu"));
}

QList<MenuEntry> VsdServiceMenu::menuEntries()
{
    return {
        menuEntry<VsdServiceIndicationParamForm>(QObject::tr("Индикация параметров")),
        menuEntry<VsdServiceAdditionalForm>(QObject::tr("Дополнительные параметры")),
        menuEntry<VsdServicePswForm>(QObject::tr("Слова состояния")),
        menuEntry<VsdTemperatureForm>(QObject::tr("Контроль температуры")),
        menuEntry<VsdServiceIndicationTemperatureForm>(QObject::tr("Индикация температур")),
        menuEntry<VsdServiceHardwareForm>(QObject::tr("Аппаратура ЧРП")),
    };
}

QList<BaseForm *> VsdServiceMenu::createNextForm()
{
    return buildForms(menuEntries());
}

// The auto-adaptation's results for the drive that adapts itself; the
// controller settings for the drives the station programs; the limits and
// the ride-through for every drive.
QList<FormRow> VsdServiceMenu::leadingRows() const
{
    using namespace VsdDrive;
    // Type 2 gets 986 and 10161, types 1 and 3 get ownControllerRows, and type 0 gets only the
    // last three rows. 10187 is also on the additional-parameters screen, so both edit one
    // parameter.
    return rowsWhen(paramType, isDanfoss, { FormRow::status(986), FormRow::status(10161) })
        + rowsWhen(paramType, isOwnController, ownControllerRows())
        + QList<FormRow> {
              FormRow::edit(10187),
              FormRow::edit(776),
              FormRow::combo(10519),
          };
}

QList<FormRow> VsdServiceMenu::ownControllerRows()
{
    return {
        // Named apart from the compensation time (10021) below it.
        FormRow::combo(10229, Common::listTextOnOff,
                       QT_TRANSLATE_NOOP("QObject", "Компенсация мёртвого времени")),
        FormRow::edit(10021),
        FormRow::edit(10170),
        FormRow::edit(10164),
        FormRow::edit(10165),
        FormRow::edit(10166),
        FormRow::edit(10167),
        FormRow::edit(10175),
        FormRow::edit(10185),
        FormRow::edit(10198),
        FormRow::combo(10239, fanSpeeds),
        FormRow::combo(10528),
        FormRow::combo(10288),
    };
}

QList<FormRow> VsdServiceMenu::extraRows() const
{
    // The button calls showResetDefaultDialog on this menu rather than holding a command itself,
    // so the wait dialog can follow the write.
    return { FormRow::button(QT_TRANSLATE_NOOP("QObject", "Сбросить уставки по умолчанию"),
                             &VsdServiceMenu::showResetDefaultDialog) };
}

void VsdServiceMenu::showResetDefaultDialog()
{
    const FormCommand reset
        = FormCommand::write(paramResetDefaults)
              .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить значения уставок по умолчанию?"));
    // When runFormCommand returns false, no wait dialog opens.
    if (!runFormCommand(this, reset))
        return;
    // The dialog is parented to the menu, given resetWaitMs (10000 ms, ten seconds) as its close
    // interval, and its timer is started before it is shown.
    auto *wait = new ProgressBarDialog(QObject::tr("Ожидание применения..."), this);
    wait->setCloseDialogInterval(resetWaitMs);
    wait->startCloseDialogTimer();
    wait->show();
}
