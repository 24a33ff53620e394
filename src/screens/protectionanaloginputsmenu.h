/*
 * Declares the analog-inputs menu; entries() and the static menuEntries() return the same list, so
 * the shown menu and createNextForm agree.
 */
#pragma once

#include "basemenu.h"

// The protections of the four analog inputs.
class ProtectionAnalogInputsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionAnalogInputsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
