/*
 * Builds a screen from its row table: createForm adds the rows whose conditions pass, then gives
 * the watch the rebuild parameters and the condition parameters of every row. The watch reads
 * shownRows through the lambda given to it. Its rebuild signal goes to scheduleRebuild, which asks
 * for the rebuild at once or through the single-shot settle timer.
 */
#include "baserowsform.h"

#include "guicontext.h"

BaseRowsForm::BaseRowsForm(QWidget *parent)
    : BaseForm(parent, true)
    , m_watch([this] { return shownRows(); })
{
    connect(&m_watch, &RebuildWatch::rebuildNeeded, this, &BaseRowsForm::scheduleRebuild);
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &BaseForm::requestRebuild);
}

void BaseRowsForm::createForm()
{
    const QList<FormRow> rows = formRows();
    addRows(rows);
    QList<quint16> conditionIds;
    for (const FormRow &row : rows)
        appendConditionParams(row.conditions, conditionIds);
    // Watching starts only after the rows are added, and the condition ids come from every row of
    // the table, shown or not.
    m_watch.watch(rebuildParams(), conditionIds);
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

void BaseRowsForm::scheduleRebuild()
{
    // Each call restarts the single-shot timer. With a 300 ms settle time and changes 100 ms
    // apart, only one rebuild is asked for, 300 ms after the last change.
    if (rebuildSettleMs() > 0)
        m_settleTimer.start(rebuildSettleMs());
    else
        requestRebuild();
}
