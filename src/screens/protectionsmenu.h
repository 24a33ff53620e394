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

    // Parameter 1031, "Сброс уставок": the controller restores every
    // protection's settings to its defaults, showing the panel's wait dialog
    // while it works. 1078 would reset every set-point of the station, the
    // configurations screen's command, far more than this menu's button says.
    static constexpr quint16 paramResetAll = 1031;

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    // The switch of the restart-permission rows, then the reset of all
    // protections.
    QList<FormRow> extraRows() const override;
};
