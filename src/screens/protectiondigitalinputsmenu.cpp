#include "protectiondigitalinputsmenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionDigitalInputsMenu::ProtectionDigitalInputsMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты по цифровым входам"));
    setObjectName(QStringLiteral("ProtectionDigitalInputsMenu"));
}

QList<MenuEntry> ProtectionDigitalInputsMenu::menuEntries()
{
    // Entries in order, status buttons with protectionModeIcons(), "Цифровой вход " + the input number,
    // opening ProtectionDigitalInput<N>Form: inputs 1 to 4 (328, 343, 358, 373), 7 to 10 (1239, 1256, 1273,
    // 1290) and, when parameter 1644 is not 0, 13 to 24 (1790 + 22 per input up to 2032).
    return {};
}

QList<BaseForm *> ProtectionDigitalInputsMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionDigitalInputsMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
