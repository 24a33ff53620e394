#pragma once

#include "basemenu.h"

// One button per state screen, in the order and with the conditions of the
// state screens' own list.
class CurrentParamsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit CurrentParamsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
