#pragma once

#include "basemenu.h"

// The variable-speed drive: its type, settings and service, and the update
// of its software.
class VsdMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit VsdMenu(QWidget *parent = nullptr);

    static constexpr quint16 paramUpdateSoftware = 2154;

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();
    // The main window follows the update's progress once the controller
    // reports it started, so the command itself shows none.
    static FormCommand updateSoftwareCommand();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<FormRow> leadingRows() const override;
    QList<FormRow> extraRows() const override;
};
