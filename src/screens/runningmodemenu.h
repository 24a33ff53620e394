#pragma once

#include "basemenu.h"

// The drive's start modes; each button shows its mode's state. Which modes
// there are depends on the drive type, the motor type and the control
// method.
class RunningModeMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit RunningModeMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();
    // Off, on, restart, on: the states of a start mode.
    static PairList modeIcons();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
};
