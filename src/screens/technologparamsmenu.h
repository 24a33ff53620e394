#pragma once

#include "basemenu.h"

// The technologist's settings: running modes and measurement corrections.
class TechnologParamsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit TechnologParamsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
