/*
 * Builds menu screens from one list of entries. shownEntries filters entries by their conditions,
 * and both the buttons (createForm) and the forms they open (setFormsList through buildForms) go
 * through that same filter on the same entries. createForm also hands the rebuild watch the
 * rebuildParams and every parameter any condition reads. The watch is built with shownRows, and
 * its rebuildNeeded signal asks the form area for a rebuild.
 */
#include "basemenu.h"

#include "guicontext.h"
#include "statuspushbutton.h"

// Returns a copy with one more condition, so calls can chain and the original entry stays
// unchanged. An entry is shown only while every one of its conditions holds.
MenuEntry MenuEntry::when(quint16 param, bool (*holds)(qint64)) const
{
    MenuEntry entry = *this;
    entry.conditions.append({ param, holds });
    return entry;
}

BaseMenu::BaseMenu(QWidget *parent)
    : BaseForm(parent, true)
    , m_watch([this] { return shownRows(); })
{
    connect(&m_watch, &RebuildWatch::rebuildNeeded, this, &BaseForm::requestRebuild);
}

QList<MenuEntry> BaseMenu::shownEntries(const QList<MenuEntry> &entries, const ParamReader &read)
{
    QList<MenuEntry> shown;
    for (const MenuEntry &entry : entries)
        if (allConditionsHold(entry.conditions, read))
            shown.append(entry);
    return shown;
}

QList<BaseForm *> BaseMenu::buildForms(const QList<MenuEntry> &entries)
{
    QList<BaseForm *> forms;
    // Forms are created only for the entries shown now, in the same order createForm adds their
    // buttons, so positions in the forms list follow the button order.
    for (const MenuEntry &entry : shownEntries(entries, GuiContext::integerValue))
        forms.append(entry.create());
    return forms;
}

PairList BaseMenu::onOffIcons()
{
    // Value 0 maps to the off image and values 1, 2 and 3 map to the on image.
    PairList icons;
    icons.append(0, QStringLiteral(":/images/off_protection"));
    for (int on = 1; on <= 3; ++on)
        icons.append(on, QStringLiteral(":/images/on_protection"));
    return icons;
}

void BaseMenu::createForm()
{
    const QList<FormRow> leading = leadingRows();
    // Each list is read once, and the same copies serve the rows built and the conditions
    // collected below.
    const QList<MenuEntry> all = entries();
    const QList<FormRow> extra = extraRows();
    addTableRows(leading);
    for (const MenuEntry &entry : shownEntries(all, GuiContext::integerValue)) {
        if (entry.statusId != 0)
            addStatusButton(entry.statusId, entry.text, entry.statusIcons);
        else
            addButton(entry.text, QPixmap(entry.icon));
    }
    addTableRows(extra);
    // Conditions of every entry and row are collected whether shown or not, so a hidden entry
    // whose condition becomes true is also noticed.
    QList<quint16> conditionIds;
    for (const MenuEntry &entry : all)
        appendConditionParams(entry.conditions, conditionIds);
    for (const FormRow &row : leading + extra)
        appendConditionParams(row.conditions, conditionIds);
    m_watch.watch(rebuildParams(), conditionIds);
}

QVector<bool> BaseMenu::shownRows() const
{
    // One flag per leading row, entry and extra row, in that order. For example, with two leading
    // rows and three entries, flags 0 and 1 are the rows and flags 2 to 4 are the entries.
    const ParamReader read = GuiContext::integerValue;
    QVector<bool> shown;
    for (const FormRow &row : leadingRows())
        shown.append(row.isShown(read));
    for (const MenuEntry &entry : entries())
        shown.append(allConditionsHold(entry.conditions, read));
    for (const FormRow &row : extraRows())
        shown.append(row.isShown(read));
    return shown;
}

void BaseMenu::addTableRows(const QList<FormRow> &rows)
{
    for (const FormRow &row : rows)
        if (row.isShown(GuiContext::integerValue))
            addRow(row);
}

void BaseMenu::setFormsList()
{
    BaseForm::setFormsList(buildForms(entries()));
}
