#pragma once

#include "basemenu.h"

// The analog outputs of the extension board, one screen each.
class AnalogOutputsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit AnalogOutputsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
