#pragma once

#include "baseform.h"
#include "pairlist.h"
#include "rebuildwatch.h"
#include "rowcondition.h"

#include <functional>

// One entry of a menu: a button that opens a form, or a status button that
// also shows the state of a parameter by an icon. An entry is shown while
// its conditions hold, like a row of a screen.
struct MenuEntry
{
    QString text;
    QString icon;
    std::function<BaseForm *()> create;
    quint16 statusId = 0;
    PairList statusIcons;
    RowConditions conditions;

    // This entry, shown only while parameter param has a value holds
    // accepts.
    MenuEntry when(quint16 param, bool (*holds)(qint64 value)) const;
};

// A menu: one button per entry shown, in the order of the forms its
// buttons open. A menu lists its entries once (menuEntries() of each menu,
// with their conditions), so buttons and forms always stay aligned; while
// on show, a change of a parameter that a condition reads rebuilds the
// menu when it shows other entries or rows.
class BaseMenu : public BaseForm
{
    Q_OBJECT
public:
    explicit BaseMenu(QWidget *parent = nullptr);

    // The entries shown now, in order.
    static QList<MenuEntry> shownEntries(const QList<MenuEntry> &entries, const ParamReader &read);
    // The forms the entries shown now open, constructed but not built.
    static QList<BaseForm *> buildForms(const QList<MenuEntry> &entries);

    // Off for 0, on for any other value.
    static PairList onOffIcons();

    // Every entry, shown or not.
    virtual QList<MenuEntry> entries() const = 0;

public slots:
    void createForm() override;
    void setFormsList() override;

protected:
    // Rows above the buttons (a setting that decides what the entries
    // offer) and after them (commands), shown while their conditions hold.
    virtual QList<FormRow> leadingRows() const { return {}; }
    virtual QList<FormRow> extraRows() const { return {}; }
    // Parameters whose every change rebuilds the menu; the ones that
    // conditions read rebuild it only when other entries or rows show.
    virtual QList<quint16> rebuildParams() const { return {}; }

private:
    void addTableRows(const QList<FormRow> &rows);
    // Which leading rows, entries and extra rows the conditions show now.
    QVector<bool> shownRows() const;

    RebuildWatch m_watch;
};
