/*
 * A focusable label that acts as a button, with an icon label and a word-wrapped text label in a
 * horizontal layout. A "state" property on all three widgets drives the style sheet; focus in sets
 * it to 1 and focus out back to 0. clicked(index) comes from the Return, Enter or F4 keys, or from
 * a mouse release at the exact press position.
 */
#include "pushbutton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QVariant>

PushButton::PushButton(int index, const QString &text, const QPixmap &icon, QWidget *parent)
    : QLabel(parent)
    , m_index(index)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(text, this))
{
    setObjectName(QStringLiteral("button"));
    setMinimumHeight(37);
    setFocusPolicy(Qt::StrongFocus);

    m_iconLabel->setObjectName(QStringLiteral("iconButton_"));
    m_iconLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_iconLabel->setPixmap(icon);
    // A null pixmap hides the icon label, so the text takes the whole row.
    m_iconLabel->setVisible(!icon.isNull());

    m_textLabel->setObjectName(QStringLiteral("textButton_"));
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel->setWordWrap(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_iconLabel);
    // Stretch 1 gives the text label all the width the icon does not use.
    layout->addWidget(m_textLabel, 1);
    // Starts styled as unfocused.
    setState(0);
}

QString PushButton::text() const
{
    return m_textLabel->text();
}

void PushButton::setIcon(const QString &path)
{
    const QPixmap icon(path);
    if (icon.isNull())
        return;
    m_iconLabel->setPixmap(icon);
    m_iconLabel->show();
}

void PushButton::setAlignment(Qt::Alignment alignment)
{
    m_textLabel->setAlignment(alignment);
}

void PushButton::setState(int state)
{
    // The property is set on both children and the button, and each is unpolished and polished, so
    // style rules selecting on "state" are evaluated again.
    for (QWidget *widget : QList<QWidget *> { m_iconLabel, m_textLabel, this }) {
        widget->setProperty("state", state);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    update();
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // A held key must not click the button over and over; the form still
    // sees the repeats and keeps moving the focus.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        emit clicked(m_index);
        break;
    default:
        QLabel::keyPressEvent(event);
        break;
    }
}

void PushButton::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so that the release comes back here.
    m_pressPosition = event->pos();
    // mousePress is emitted at once; the click itself waits for the release.
    emit mousePress(m_index);
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A finger that moved between press and release scrolled the form.
    if (event->pos() == m_pressPosition)
        emit clicked(m_index);
}

void PushButton::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    setState(1);
}

void PushButton::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    setState(0);
}
