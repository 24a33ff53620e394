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

public slots:
    void createForm() override;
    void returnBackForm() override;

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
