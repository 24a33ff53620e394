#pragma once

#include "basemenu.h"

// The technologist's settings: running modes, measurement corrections and
// what the technologist's state screen shows.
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
