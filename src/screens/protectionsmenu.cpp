/*
 * Builds the top-level protections menu: one button per protection group submenu, plus two extra
 * rows for the restart-row switch and the reset of every protection's settings.
 */
#include "protectionsmenu.h"

#include "baseprotectionform.h"
#include "menuentry.h"
#include "protectionanaloginputsmenu.h"
#include "protectiondigitalinputsmenu.h"
#include "protectionsdhsmenu.h"
#include "protectionsmotormenu.h"
#include "protectionsothermenu.h"
#include "protectionssupplymenu.h"

ProtectionsMenu::ProtectionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты"));
    setObjectName(QStringLiteral("ProtectionsMenu"));
}

QList<MenuEntry> ProtectionsMenu::menuEntries()
{
    return {
        menuEntry<ProtectionsSupplyMenu>(QObject::tr("Защиты по сети")),
        menuEntry<ProtectionsMotorMenu>(QObject::tr("Защиты двигателя")),
        menuEntry<ProtectionsDhsMenu>(QObject::tr("Защиты по ТМС")),
        menuEntry<ProtectionAnalogInputsMenu>(QObject::tr("Защиты по аналоговым входам")),
        menuEntry<ProtectionDigitalInputsMenu>(QObject::tr("Защиты по цифровым входам")),
        menuEntry<ProtectionsOtherMenu>(QObject::tr("Защиты прочие")),
    };
}

QList<BaseForm *> ProtectionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

// The button label is only marked with QT_TRANSLATE_NOOP in the QObject context and is not
// translated here; the command comes from BaseProtectionForm::resetDefaultCommand bound to
// paramResetAll.
QList<FormRow> ProtectionsMenu::extraRows() const
{
    return {
        FormRow::combo(FormRow::paramShowRestart),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить уставки по умолчанию"),
                               BaseProtectionForm::resetDefaultCommand(paramResetAll)),
    };
}
