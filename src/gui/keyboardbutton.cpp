/*
 * A label that acts as one key of the virtual keyboard, with a child label holding its text. Focus
 * changes set the "state" style property, so the style sheet can draw the focused key differently.
 * A press reports the key's grid place, and Enter or a release reports its text.
 */
#include "keyboardbutton.h"

#include "virtualkeyboard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

KeyboardButton::KeyboardButton(int row, int column, const QString &text, VirtualKeyboard *parent)
    : QLabel(parent)
    , m_row(row)
    , m_column(column)
    , m_textLabel(new QLabel(text, this))
{
    setObjectName(QStringLiteral("button"));
    setMinimumHeight(37);
    // Takes the focus from keys or taps, which is what shows a key as focused.
    setFocusPolicy(Qt::StrongFocus);

    m_textLabel->setObjectName(QStringLiteral("textButton_"));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    // Lets the button's own state colour show through behind the text.
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textLabel);
    // Every key starts in the unfocused style.
    setState(0);
}

QString KeyboardButton::text() const
{
    return m_textLabel->text();
}

void KeyboardButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        emit entered(text());
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

// Only the grid place is reported; choosing waits for the release.
void KeyboardButton::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit mousePress(m_row, m_column);
}

// Any release chooses the key, wherever the pointer ended.
void KeyboardButton::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit entered(text());
}

void KeyboardButton::focusInEvent(QFocusEvent *event)
{
    // Marks the key focused before the base handling runs.
    setState(1);
    QLabel::focusInEvent(event);
}

void KeyboardButton::focusOutEvent(QFocusEvent *event)
{
    setState(0);
    QLabel::focusOutEvent(event);
}

void KeyboardButton::setState(int state)
{
    // The style sheet colours keys by the dynamic property; a new value only
    // shows after the style has been re-applied.
    for (QWidget *widget : { static_cast<QWidget *>(m_textLabel), static_cast<QWidget *>(this) }) {
        widget->setProperty("state", state);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    update();
}
