#pragma once

#include "basemenu.h"

// The corrections of the measured currents, voltages and analog inputs:
// whether they act, and one screen per quantity.
class CorrectionsForm : public BaseMenu
{
    Q_OBJECT
public:
    explicit CorrectionsForm(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

    static constexpr quint16 paramCorrections = 2085;

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<FormRow> leadingRows() const override;
};
