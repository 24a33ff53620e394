#include "protectionanaloginputsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionAnalogInputsMenu::ProtectionAnalogInputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по аналоговым входам"));
    setObjectName(QStringLiteral("ProtectionAnalogInputsMenu"));
}

QList<MenuEntry> ProtectionAnalogInputsMenu::menuEntries()
{
    // Entries in order: "Аналоговый вход" + " 1" … " 4" ProtectionAnalogInput1Form …
    // ProtectionAnalogInput4Form.
    return {};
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
