#pragma once

#include "basemenu.h"

// The running modes; each button shows whether its mode is on.
class ModesMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ModesMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
