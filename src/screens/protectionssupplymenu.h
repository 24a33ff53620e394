#pragma once

#include "basemenu.h"

// The protections of the supply side; each button shows its protection's mode.
class ProtectionsSupplyMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionsSupplyMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
