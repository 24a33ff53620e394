#pragma once

#include "basemenu.h"

// The drive's service settings: sensor gains, dead time, current limits,
// fan and braking, with the screens of its indication, status words,
// temperatures and hardware, and the reset of the drive's set-points.
class VsdServiceMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit VsdServiceMenu(QWidget *parent = nullptr);

    static constexpr quint16 paramResetDefaults = 772;
    // How long the reset's wait dialog stays: the controller reports no end.
    static constexpr int resetWaitMs = 10000;

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

public slots:
    // The reset, and a wait dialog for the time the drive takes to apply
    // it: the controller reports no end, so the dialog follows no parameter.
    void showResetDefaultDialog();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<FormRow> leadingRows() const override;
    QList<FormRow> extraRows() const override;

private:
    static QList<FormRow> ownControllerRows();
};
