/*
 * Lists one menu entry per analog output, numbered 1 to outputCount, each opening an
 * AnalogOutputsForm for that number; createNextForm() builds forms from the same entries.
 */
#include "analogoutputsmenu.h"

#include "analogoutputsform.h"
#include "menuentry.h"

AnalogOutputsMenu::AnalogOutputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Аналоговые выходы"));
    setObjectName(QStringLiteral("AnalogOutputsMenu"));
}

QList<MenuEntry> AnalogOutputsMenu::menuEntries()
{
    QList<MenuEntry> entries;
    for (int output = 1; output <= AnalogOutputsForm::outputCount; ++output)
        entries.append(formEntry<AnalogOutputsForm>(
            QObject::tr("Аналоговый выход") + QLatin1Char(' ') + QString::number(output), output));
    return entries;
}

QList<BaseForm *> AnalogOutputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}
