#pragma once

#include "basemenu.h"

// The protection groups.
class ProtectionsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit ProtectionsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

public slots:
    void returnBackForm() override;

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
