/*
 * Builds the drive menu: the drive-type combo on top, the seven sub-screens, then the
 * software-update button. menuEntries is static and feeds both entries() and createNextForm, so
 * the listed screens and the built forms come from one list in one order.
 */
#include "vsdmenu.h"

#include "menuentry.h"
#include "runningmodemenu.h"
#include "vsdconnectform.h"
#include "vsddrive.h"
#include "vsdoptionsform.h"
#include "vsdresonanceform.h"
#include "vsdservicemenu.h"
#include "vsdufsettingform.h"
#include "vsdvectorform.h"

VsdMenu::VsdMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ЧРП"));
    setObjectName(QStringLiteral("VsdMenu"));
}

QList<MenuEntry> VsdMenu::menuEntries()
{
    return {
        menuEntry<RunningModeMenu>(QObject::tr("Режимы пуска")),
        menuEntry<VsdOptionsForm>(QObject::tr("Настройки ЧРП")),
        menuEntry<VsdUfSettingForm>(QObject::tr("Настройка U/f")),
        menuEntry<VsdResonanceForm>(QObject::tr("Подавление резонанса")),
        menuEntry<VsdVectorForm>(QObject::tr("Векторное") + QObject::tr(" управление")),
        menuEntry<VsdServiceMenu>(QObject::tr("Сервисное меню ЧРП")),
        menuEntry<VsdConnectForm>(QObject::tr("Параметры связи с ЧРП")),
    };
}

// The drive type comes first: it decides what the screens below offer.
QList<FormRow> VsdMenu::leadingRows() const
{
    return { FormRow::combo(VsdDrive::paramType) };
}

QList<FormRow> VsdMenu::extraRows() const
{
    return { FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Обновить ПО ЧРП"),
                                    updateSoftwareCommand()) };
}

// Static, so the same write of paramUpdateSoftware, with the same question as this menu's button,
// can be had without a menu instance.
FormCommand VsdMenu::updateSoftwareCommand()
{
    return FormCommand::write(paramUpdateSoftware).ask(QT_TRANSLATE_NOOP("QObject", "Обновить ПО ЧРП?"));
}

QList<BaseForm *> VsdMenu::createNextForm()
{
    return buildForms(menuEntries());
}
