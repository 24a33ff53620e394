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

public slots:
    void returnBackForm() override;

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
