/*
 * Declares the relay outputs menu; its static menuEntries and createNextForm build the list and
 * the forms without a menu object.
 */
#pragma once

#include "basemenu.h"

// The relay outputs, one screen each.
class RelayOutputsOptionsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit RelayOutputsOptionsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
