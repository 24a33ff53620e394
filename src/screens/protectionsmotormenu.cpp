#include "protectionsmotormenu.h"

#include "mainmenu.h"
#include "mainwindow.h"
#include "protectionsmenu.h"

ProtectionsMotorMenu::ProtectionsMotorMenu(QWidget *parent)
    : BaseMenu(parent)
{
    setTitle(QObject::tr("Защиты двигателя"));
    setObjectName(QStringLiteral("ProtectionsMotorMenu"));
}

QList<MenuEntry> ProtectionsMotorMenu::menuEntries()
{
    // Entries in order, status buttons with protectionModeIcons(): "Перегруз (ЗП)" (118)
    // ProtectionOverloadMotorForm, "Недогруз (ЗСП)" (133) ProtectionUnderloadMotorForm, "Дисбаланс токов
    // двигателя" (163) ProtectionImbalanceCurrentMotorForm, "Турбинное вращение" (178)
    // ProtectionTurbineRotationForm, "Предел тока двигателя" (148) ProtectionCurrentMotorForm,
    // "Рассинхронизация ПВЭД" (193) ProtectionOutOfSyncMotorForm, depending on parameter 782.
    return {};
}

QList<BaseForm *> ProtectionsMotorMenu::createNextForm()
{
    return buildForms(menuEntries());
}

void ProtectionsMotorMenu::returnBackForm()
{
    MainWindow::instance()->addForm(MainMenu::createNextForm(),
                                    QLatin1String(ProtectionsMenu::staticMetaObject.className()));
}
