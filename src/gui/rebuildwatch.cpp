/*
 * Subscribes to parameter updates and, once watch has recorded the ids and a snapshot of the shown
 * rows, signals a rebuild from checkUpdate.
 */
#include "rebuildwatch.h"

#include "guicontext.h"
#include "parameters.h"

RebuildWatch::RebuildWatch(ShownRows shownRows, QObject *parent)
    : QObject(parent)
    , m_shownRows(std::move(shownRows))
{
    if (const Parameters *store = GuiContext::parameters())
        connect(store, &Parameters::signalParamUpdated, this, &RebuildWatch::checkUpdate);
}

void RebuildWatch::watch(const QList<quint16> &rebuildIds, const QList<quint16> &conditionIds)
{
    m_rebuildIds = rebuildIds;
    m_conditionIds = conditionIds;
    m_shown = m_shownRows();
}

void RebuildWatch::checkUpdate(quint16 id)
{
    // A condition parameter matters only when it changes some row's visibility compared with the
    // snapshot; the snapshot is taken only in watch, not here.
    if (m_rebuildIds.contains(id) || (m_conditionIds.contains(id) && m_shownRows() != m_shown))
        emit rebuildNeeded();
}
