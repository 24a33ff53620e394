#include "statuspushbutton.h"

#include "guicontext.h"
#include "parameters.h"

StatusPushButton::StatusPushButton(int row, quint16 id, const QString &text, const PairList &icons,
                                   QWidget *parent)
    : PushButton(row, text, icons.size() > 0 ? QPixmap(icons.value(0)) : QPixmap(), parent)
    , m_id(id)
    , m_icons(icons)
{
    Parameters *params = GuiContext::parameters();
    connect(params, &Parameters::signalParamUpdated, this, &StatusPushButton::slotParamUpdated);
    updateIcon();
}

void StatusPushButton::slotParamUpdated(quint16 id)
{
    // Without the refresh timer and also while hidden: the icon is cheap and
    // a menu must come up showing the current states.
    if (id == m_id)
        updateIcon();
}

void StatusPushButton::updateIcon()
{
    // A state without an icon of its own keeps the last one.
    const qint64 position = GuiContext::integerValue(m_id);
    if (position >= 0 && position < m_icons.size())
        setIcon(m_icons.value(static_cast<int>(position)));
}
