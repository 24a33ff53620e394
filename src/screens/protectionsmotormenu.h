#pragma once

#include "basemenu.h"

// The motor protections; each button shows its protection's mode.
class ProtectionsMotorMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionsMotorMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
