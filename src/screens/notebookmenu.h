#pragma once

#include "basemenu.h"

// The notebook: well data, counters and statistics of the installation.
class NotebookMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit NotebookMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
