#include "dhsmenu.h"

namespace {
// Parameters that decide which rows the menu has.
constexpr quint16 paramDhsType = 39;
constexpr quint16 paramDhsProtocol = 15029;
} // namespace

DhsMenu::DhsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ТМС"));
    setObjectName(QStringLiteral("DhsMenu"));
}

QList<MenuEntry> DhsMenu::menuEntries()
{
    // Rows in order: a combo box for parameter 39 (the sensor type); for a type other than 0 a combo box
    // for parameter 1102 and the entries "Параметры ТМС" DhsSettingForm, "Параметры связи ТМС"
    // DhsConnectForm and, unless the type is 17, "Конфигурация ТМС" DhsConfigurationForm.
    return {};
}

QList<BaseForm *> DhsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

QList<quint16> DhsMenu::rebuildParams() const
{
    return { paramDhsType, paramDhsProtocol };
}
