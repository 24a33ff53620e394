#pragma once

#include "baseform.h"
#include "pairlist.h"

#include <functional>

// One entry of a menu: a button that opens a form, or a status button that
// also shows the state of a parameter by an icon.
struct MenuEntry
{
    QString text;
    QString icon;
    std::function<BaseForm *()> create;
    quint16 statusId = 0;
    PairList statusIcons;
};

// A menu: one button per entry, in the order of the forms its buttons
// open. A menu lists its entries once (menuEntries() of each menu, with its
// conditions applied), so buttons and forms always stay aligned.
class BaseMenu : public BaseForm
{
    Q_OBJECT
public:
    explicit BaseMenu(QWidget *parent = nullptr);

    // The forms a list of entries opens, constructed but not built.
    static QList<BaseForm *> buildForms(const QList<MenuEntry> &entries);

    // Off for 0, on for any other value.
    static PairList onOffIcons();

public slots:
    void createForm() override;
    void setFormsList() override;

protected:
    virtual QList<MenuEntry> entries() const = 0;
    // Rows after the buttons (combo boxes, action buttons).
    virtual void addExtraRows() { }
};
