/*
 * A combo box whose pop-up is an ItemView that intercepts input. m_open tracks whether the pop-up
 * is really on screen, and choose and cancel act only while it is. Each opening therefore ends in
 * at most one signalSetCurrentIndex or one signalCancel.
 */
#include "combobox.h"

#include "itemview.h"

#include <QKeyEvent>
#include <QWheelEvent>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_view(new ItemView)
{
    setFocusPolicy(Qt::StrongFocus);
    setView(m_view);
    m_view->interceptInput();
    connect(m_view, &ItemView::signalSetCurrentIndex, this, &ComboBox::choose);
    connect(m_view, &ItemView::signalCancel, this, &ComboBox::cancel);
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    // Calling showPopup does not guarantee a visible list, so m_open follows the view's actual
    // visibility.
    m_open = m_view->isVisible();
    if (m_open)
        m_view->setFocus(Qt::PopupFocusReason);
}

void ComboBox::choose(int index)
{
    if (!m_open)
        return;
    m_open = false;
    hidePopup();
    setCurrentIndex(index);
    emit signalSetCurrentIndex(index);
}

// Closing the pop-up takes the focus from the list, which cancels again:
// only the first cancel counts.
void ComboBox::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    hidePopup();
    emit signalCancel();
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    // An ignored key event goes on to the parent, which lets the row handle the panel keys.
    event->ignore();
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    // The wheel event is accepted without any action, so it neither changes the item nor reaches
    // the parent.
    event->accept();
}
