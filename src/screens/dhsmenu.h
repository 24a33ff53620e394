#pragma once

#include "basemenu.h"

// The downhole sensor system: its type and interface and, for a fitted
// sensor, its screens. The buttons follow the sensor type, so the menu
// rebuilds itself when the type or the sensor's protocol version changes.
class DhsMenu : public BaseMenu
{
    Q_OBJECT
public:
    static constexpr quint16 paramDhsType = 39;
    static constexpr quint16 paramDhsInterface = 1102;
    static constexpr quint16 paramDhsProtocol = 15029;

    explicit DhsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<FormRow> leadingRows() const override;
    QList<quint16> rebuildParams() const override;
};
