#pragma once

#include "basemenu.h"

// The protections on the downhole sensor readings; each button shows its
// protection's mode.
class ProtectionsDhsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionsDhsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
