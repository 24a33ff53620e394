/*
 * A focusable row widget with a fixed-width date-time label and a word-wrapped message label that
 * takes the remaining width. Each focus change calls setState, which stores the value on both
 * labels as a "state" property and re-polishes them so the style sheet restyles the row.
 */
#include "eventitem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>

EventItem::EventItem(const QString &dateTime, const QString &message, QWidget *parent)
    : QWidget(parent)
    , m_timeLabel(new QLabel(dateTime, this))
    , m_messageLabel(new QLabel(message, this))
{
    m_timeLabel->setObjectName(QStringLiteral("eventItemTimeLabel_"));
    m_messageLabel->setObjectName(QStringLiteral("eventItemMsgLabel_"));
    m_messageLabel->setWordWrap(true);
    setMinimumHeight(minimumRowHeight);
    for (QLabel *label : { m_timeLabel, m_messageLabel })
        label->setMinimumHeight(minimumRowHeight);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_timeLabel, 0);
    layout->addWidget(m_messageLabel, 1);
    setFocusPolicy(Qt::StrongFocus);
    setState(0);
}

QString EventItem::dateTime() const
{
    return m_timeLabel->text();
}

QString EventItem::message() const
{
    return m_messageLabel->text();
}

void EventItem::setState(int state)
{
    m_state = state;
    for (QLabel *label : { m_timeLabel, m_messageLabel }) {
        label->setProperty("state", state);
        // Qt does not re-evaluate style sheet property selectors when a dynamic property changes,
        // so unpolish followed by polish is what makes the new state show.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
    update();
}

void EventItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    setState(1);
}

void EventItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    setState(0);
}
