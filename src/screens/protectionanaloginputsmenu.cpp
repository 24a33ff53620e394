/*
 * Builds the analog-inputs menu: one entry per input 1-4, each opening a ProtectionAnalogInputForm
 * for that number, and hands the same list to buildForms when the next forms are made.
 */
#include "protectionanaloginputsmenu.h"

#include "menuentry.h"
#include "protectionanaloginputform.h"

namespace {

constexpr int analogInputs = 4;

MenuEntry inputEntry(int input)
{
    // The label is the translated text, a space and the number, so the entry for input 3 ends in "
    // 3".
    return formEntry<ProtectionAnalogInputForm>(
        QObject::tr("Аналоговый вход") + QLatin1Char(' ') + QString::number(input), input);
}

} // namespace

ProtectionAnalogInputsMenu::ProtectionAnalogInputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по аналоговым входам"));
    setObjectName(QStringLiteral("ProtectionAnalogInputsMenu"));
}

QList<MenuEntry> ProtectionAnalogInputsMenu::menuEntries()
{
    QList<MenuEntry> entries;
    for (int input = 1; input <= analogInputs; ++input)
        entries.append(inputEntry(input));
    return entries;
}

QList<BaseForm *> ProtectionAnalogInputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
