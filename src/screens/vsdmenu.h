#pragma once

#include "basemenu.h"

// The variable-speed drive: its type, settings and service.
class VsdMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit VsdMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<FormRow> leadingRows() const override;
};
