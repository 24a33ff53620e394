/*
 * Declares the settings menu, whose entries come from one static list shared with createNextForm.
 */
#pragma once

#include "basemenu.h"

// The panel's and the station's settings.
class OptionsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit OptionsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
