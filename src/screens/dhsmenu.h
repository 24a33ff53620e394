#pragma once

#include "basemenu.h"

// The downhole sensor system: its type and interface and, for a fitted
// sensor, its screens. The buttons follow the sensor type, so the menu
// rebuilds itself when the type or the sensor's protocol version changes.
class DhsMenu : public BaseMenu
{
    Q_OBJECT
public:
    explicit DhsMenu(QWidget *parent = nullptr);

    static QList<MenuEntry> menuEntries();
    static QList<BaseForm *> createNextForm();

protected:
    QList<MenuEntry> entries() const override { return menuEntries(); }
    QList<quint16> rebuildParams() const override;
};
