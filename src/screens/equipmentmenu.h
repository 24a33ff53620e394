#pragma once

#include "basemenu.h"

// The installation's equipment: motor, transformer, drive, sensors, outputs.
class EquipmentMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit EquipmentMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
