/*
 * Turns row tables into widgets. The FormRow factories fill one row each, and when() adds a
 * condition to a copy. createForm() adds the rows whose conditions all hold, then records which
 * parameters force a rebuild. Every parameter update reaches slotParamUpdated(), which asks the
 * main window to rebuild the screen when the id is one of those recorded.
 */
#include "baserowsform.h"

#include "common.h"
#include "guicontext.h"
#include "mainwindow.h"
#include "parameters.h"

#include <algorithm>

namespace {

// Fields not passed keep their defaults: no values list, no slot and no conditions.
FormRow makeRow(FormRow::Kind kind, quint16 id, const char *name, PairList (*values)() = nullptr,
                const char *slot = nullptr)
{
    FormRow row;
    row.kind = kind;
    row.id = id;
    row.name = name;
    row.values = values;
    row.slot = slot;
    return row;
}

} // namespace

FormRow FormRow::combo(quint16 id, PairList (*values)(), const char *name)
{
    return makeRow(Combo, id, name, values);
}

FormRow FormRow::edit(quint16 id, const char *name)
{
    return makeRow(Edit, id, name);
}

FormRow FormRow::status(quint16 id, const char *name)
{
    return makeRow(Status, id, name);
}

FormRow FormRow::statusText(quint16 id, PairList (*texts)(), const char *name)
{
    return makeRow(StatusText, id, name, texts);
}

FormRow FormRow::button(const char *name, const char *slot)
{
    return makeRow(Button, 0, name, nullptr, slot);
}

FormRow FormRow::when(quint16 param, bool (*holds)(qint64)) const
{
    // A copy is changed, so the original row is untouched; chained calls such as .when(a,
    // nonZero).when(b, zero) require both conditions.
    FormRow row = *this;
    row.conditions.append({ param, holds });
    return row;
}

bool FormRow::isShown() const
{
    // A row without conditions is always shown, since all_of over an empty range is true.
    return std::all_of(conditions.cbegin(), conditions.cend(), [](const RowCondition &condition) {
        return condition.holds(GuiContext::integerValue(condition.param));
    });
}

namespace {

QString rowName(const FormRow &row)
{
    // A given name wins over the text table and is translated in the QObject context.
    return row.name ? QObject::tr(row.name) : Common::getTextFromId(row.id);
}

PairList rowValues(const FormRow &row)
{
    // A row without its own list falls back to the on/off texts.
    return row.values ? row.values() : Common::listTextOnOff();
}

} // namespace

BaseRowsForm::BaseRowsForm(QWidget *parent)
    : BaseForm(parent, true)
{
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, &BaseRowsForm::slotParamUpdated);
}

void BaseRowsForm::createForm()
{
    addRows(formRows());
    // This runs after the rows are added, and the default rebuildParams() calls formRows() again.
    m_rebuildIds = rebuildParams();
}

void BaseRowsForm::addRows(const QList<FormRow> &rows)
{
    for (const FormRow &row : rows)
        if (row.isShown())
            addRow(row);
}

void BaseRowsForm::addRow(const FormRow &row)
{
    switch (row.kind) {
    case FormRow::Combo:
        addComboBox(rowName(row), row.id, rowValues(row));
        break;
    case FormRow::Edit:
        addEdit(rowName(row), row.id);
        break;
    case FormRow::Status:
        addStatusNum(rowName(row), row.id);
        break;
    case FormRow::StatusText:
        addStatusText(rowName(row), row.id, rowValues(row));
        break;
    case FormRow::Button:
        addButton(rowName(row), row.slot);
        break;
    }
}

QList<quint16> BaseRowsForm::rebuildParams() const
{
    QList<quint16> ids;
    // Each parameter is kept once, even when several rows test it.
    for (const FormRow &row : formRows())
        for (const RowCondition &condition : row.conditions)
            if (!ids.contains(condition.param))
                ids.append(condition.param);
    return ids;
}

void BaseRowsForm::addRebuildParam(quint16 id)
{
    if (!m_rebuildIds.contains(id))
        m_rebuildIds.append(id);
}

void BaseRowsForm::slotParamUpdated(quint16 id)
{
    // Only the screen on show rebuilds: the rebuild replaces the whole list.
    if (m_rebuildIds.contains(id))
        MainWindow::instance()->rebuildShownForm(this, [this] { return siblingForms(); });
}
