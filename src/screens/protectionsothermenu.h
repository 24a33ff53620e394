#pragma once

#include "basemenu.h"

// The remaining protections; each button shows its protection's mode.
class ProtectionsOtherMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionsOtherMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
