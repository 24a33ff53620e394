/*
 * Builds the digital-inputs menu: one entry per input the controller core has, each opening a
 * ProtectionDigitalInputForm for that number, with entries 13-24 shown only while parameter 1644
 * is nonzero.
 */
#include "protectiondigitalinputsmenu.h"

#include "menuentry.h"
#include "protectiondigitalinputform.h"

namespace {

// Parameter 1644: the extension board with inputs 13-24 is fitted.
constexpr quint16 paramExtensionBoard = 1644;

MenuEntry inputEntry(int input)
{
    // The entry also gets the input's mode parameter, so input 13's button follows 1790 and input
    // 1's follows 328.
    return protectionEntry<ProtectionDigitalInputForm>(
        QObject::tr("Цифровой вход") + QLatin1Char(' ') + QString::number(input),
        ProtectionDigitalInputForm::inputParams(input).mode, input);
}

} // namespace

ProtectionDigitalInputsMenu::ProtectionDigitalInputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по цифровым входам"));
    setObjectName(QStringLiteral("ProtectionDigitalInputsMenu"));
}

QList<MenuEntry> ProtectionDigitalInputsMenu::menuEntries()
{
    QList<MenuEntry> entries;
    for (const int input : { 1, 2, 3, 4, 7, 8, 9, 10 })
        entries.append(inputEntry(input));
    for (int input = 13; input <= 24; ++input)
        entries.append(inputEntry(input).when(paramExtensionBoard, RowValue::nonZero));
    return entries;
}

QList<BaseForm *> ProtectionDigitalInputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
