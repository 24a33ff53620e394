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
    for (const FormRow &row : rows)
        appendConditionParams(row.conditions, m_rebuildIds);
}

void BaseRowsForm::addRows(const QList<FormRow> &rows)
{
    for (const FormRow &row : rows)
        if (row.isShown(GuiContext::integerValue))
            addRow(row);
}

void BaseRowsForm::slotParamUpdated(quint16 id)
{
    if (!m_rebuildIds.contains(id))
        return;
    if (rebuildSettleMs() > 0)
        m_settleTimer.start(rebuildSettleMs());
    else
        requestRebuild();
}
