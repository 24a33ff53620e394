#pragma once

#include "basemenu.h"

// The corrections of the measured currents, voltages and analog inputs.
class CorrectionsForm : public BaseMenu
{
    Q_OBJECT
public:
    explicit CorrectionsForm(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
