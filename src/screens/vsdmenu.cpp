#include "vsdmenu.h"

#include "menuentry.h"
#include "runningmodemenu.h"

namespace {
// Parameter 685: the drive type, which decides the drive's screens.
constexpr quint16 paramDriveType = 685;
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

// The drive type comes first: it decides what the entries below offer.
QList<FormRow> VsdMenu::leadingRows() const
{
    return { FormRow::combo(paramDriveType) };
}

QList<BaseForm *> VsdMenu::createNextForm()
{
    return buildForms(menuEntries());
}
