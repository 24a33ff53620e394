#include "dhsmenu.h"

#include "dhsconfigurationform.h"
#include "dhsconnectform.h"
#include "dhssettingform.h"
#include "menuentry.h"

namespace {

// A sensor is fitted.
constexpr auto fitted = RowValue::nonZero;
// Type 17 reads no configuration files: its sensors are set up by their
// own protocol.
constexpr auto takesConfigurationFiles = RowValue::isNoneOf<0, 17>;

} // namespace

DhsMenu::DhsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("ТМС"));
    setObjectName(QStringLiteral("DhsMenu"));
}

QList<MenuEntry> DhsMenu::menuEntries()
{
    return {
        menuEntry<DhsSettingForm>(QObject::tr("Параметры ТМС")).when(paramDhsType, fitted),
        menuEntry<DhsConnectForm>(QObject::tr("Параметры связи ТМС")).when(paramDhsType, fitted),
        menuEntry<DhsConfigurationForm>(QObject::tr("Конфигурация ТМС"))
            .when(paramDhsType, takesConfigurationFiles),
    };
}

// The type comes first: without a sensor it is all the menu offers.
QList<FormRow> DhsMenu::leadingRows() const
{
    return {
        FormRow::combo(paramDhsType),
        FormRow::combo(paramDhsInterface).when(paramDhsType, fitted),
    };
}

QList<BaseForm *> DhsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

// The type rebuilds the menu through the conditions that read it; a new
// protocol version of the same sensor is met the same way.
QList<quint16> DhsMenu::rebuildParams() const
{
    return { paramDhsProtocol };
}
