/*
 * Lists one button per relay output and builds their forms from the same list; outputs 5 to 12 are
 * hidden while parameter 1644 is zero.
 */
#include "relayoutputsoptionsmenu.h"

#include "menuentry.h"
#include "relayoutputsoptionsform.h"

namespace {

// Parameter 1644: the extension board with outputs 5-12 is fitted.
constexpr quint16 paramExtensionBoard = 1644;

MenuEntry outputEntry(int output)
{
    // formEntry receives the output number along with the form type. The button title is built the
    // same way as the form's own title.
    return formEntry<RelayOutputsOptionsForm>(
        QObject::tr("Релейный выход") + QLatin1Char(' ') + QString::number(output), output);
}

} // namespace

RelayOutputsOptionsMenu::RelayOutputsOptionsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Релейные выходы"));
    setObjectName(QStringLiteral("RelayOutputsOptionsMenu"));
}

QList<MenuEntry> RelayOutputsOptionsMenu::menuEntries()
{
    QList<MenuEntry> entries;
    for (int output = 1; output <= RelayOutputsOptionsForm::mainBoardOutputs; ++output)
        entries.append(outputEntry(output));
    // With 1644 at 0 the menu shows 4 buttons; with any non-zero value it shows all 12.
    for (int output = RelayOutputsOptionsForm::mainBoardOutputs + 1;
         output <= RelayOutputsOptionsForm::outputCount; ++output)
        entries.append(outputEntry(output).when(paramExtensionBoard, RowValue::nonZero));
    return entries;
}

QList<BaseForm *> RelayOutputsOptionsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
