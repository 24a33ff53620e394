#pragma once

#include "basemenu.h"

// The protections of the digital inputs; each button shows its protection's mode.
class ProtectionDigitalInputsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionDigitalInputsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
