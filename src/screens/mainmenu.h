#pragma once

#include "basemenu.h"

// The top menu, the way into every settings screen.
class MainMenu : public BaseMenu
{
    Q_OBJECT
public:
    // The entry of the state screens, "Текущие параметры": the first.
    static constexpr int currentParamsEntry = 0;

    explicit MainMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
