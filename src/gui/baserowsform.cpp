#include "baserowsform.h"

#include "guicontext.h"
#include "parameters.h"

BaseRowsForm::BaseRowsForm(QWidget *parent)
    : BaseForm(parent, true)
{
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this, &BaseRowsForm::slotParamUpdated);
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &BaseForm::requestRebuild);
}

void BaseRowsForm::createForm()
{
    const QList<FormRow> rows = formRows();
    addRows(rows);
    m_rebuildIds = rebuildParams();
    m_conditionIds.clear();
    for (const FormRow &row : rows)
        appendConditionParams(row.conditions, m_conditionIds);
    m_shown = shownRows();
}

QVector<bool> BaseRowsForm::shownRows() const
{
    QVector<bool> shown;
    for (const FormRow &row : formRows())
        shown.append(row.isShown(GuiContext::integerValue));
    return shown;
}

void BaseRowsForm::addRows(const QList<FormRow> &rows)
{
    for (const FormRow &row : rows)
        if (row.isShown(GuiContext::integerValue))
            addRow(row);
}

void BaseRowsForm::slotParamUpdated(quint16 id)
{
    const bool rebuild = m_rebuildIds.contains(id) || (m_conditionIds.contains(id) && shownRows() != m_shown);
    if (!rebuild)
        return;
    if (rebuildSettleMs() > 0)
        m_settleTimer.start(rebuildSettleMs());
    else
        requestRebuild();
}
