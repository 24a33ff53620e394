#include "protectionanaloginputsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "menuentry.h"
#include "protectionanaloginputforms.h"
#include "protectionsmenu.h"

namespace {

template<class Form> MenuEntry inputEntry()
{
    return menuEntry<Form>(QObject::tr("Аналоговый вход") + QLatin1Char(' ') + QString::number(Form::input));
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
    return {
        inputEntry<ProtectionAnalogInput1Form>(),
        inputEntry<ProtectionAnalogInput2Form>(),
        inputEntry<ProtectionAnalogInput3Form>(),
        inputEntry<ProtectionAnalogInput4Form>(),
    };
}

QList<BaseForm *> ProtectionAnalogInputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionAnalogInputsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
