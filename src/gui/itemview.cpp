/*
 * Makes a list view serve as a combo box's pop-up under the panel keys and taps. interceptInput
 * installs the view as an event filter on itself and on its viewport, so its eventFilter sees
 * events ahead of the filters the pop-up installed earlier. Key events go through isHandledKey and
 * handleKey, and a tap released on the viewport picks a row. The results come out only as
 * signalSetCurrentIndex and signalCancel, and the owner acts on them.
 */
#include "itemview.h"

#include "delegatewithoutfocus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScroller>

ItemView::ItemView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("ItemView"));
    setItemDelegate(new DelegateWithoutFocus(this));
    // A drag with the left button or a finger scrolls the list, so only the release is taken as a
    // choice.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

void ItemView::interceptInput()
{
    // The filter installed last runs first.
    installEventFilter(this);
    viewport()->installEventFilter(this);
}

bool ItemView::isHandledKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_F6:
    case Qt::Key_Down:
    case Qt::Key_F8:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
    case Qt::Key_Escape:
    case Qt::Key_F3:
        return true;
    default:
        return false;
    }
}

bool ItemView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        // Presses and moves pass on so the scroller still sees the drag.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->pos());
        if (index.isValid())
            emit signalSetCurrentIndex(index.row());
        // Consumed even off the items, so the release reaches neither the view nor the pop-up's
        // own handling.
        return true;
    }
    if (watched != this)
        return QListView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Accepted here, the keys reach the view as key presses instead of
        // being taken by the pop-up or by shortcuts.
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isHandledKey(key->key()))
            return false;
        // Only the keys handleKey acts on are claimed; any other key keeps its shortcut meaning.
        key->accept();
        return true;
    }
    case QEvent::KeyPress:
        handleKey(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return false;
    }
}

void ItemView::handleKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_F6:
        moveCurrent(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_F8:
        moveCurrent(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        // Auto-repeat is ignored, so holding Enter chooses once.
        if (!event->isAutoRepeat() && currentIndex().isValid())
            emit signalSetCurrentIndex(currentIndex().row());
        break;
    case Qt::Key_Escape:
    case Qt::Key_F3:
        if (!event->isAutoRepeat())
            emit signalCancel();
        break;
    default:
        break;
    }
}

void ItemView::moveCurrent(int step)
{
    // With no current item row() is -1: Down gives row 0, Up gives -2 and is rejected, and at the
    // last row Down is rejected too.
    const int row = currentIndex().row() + step;
    if (row >= 0 && row < model()->rowCount(rootIndex()))
        setCurrentIndex(model()->index(row, modelColumn(), rootIndex()));
}

void ItemView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    // Losing the focus cancels the pop-up, whatever took it.
    emit signalCancel();
}
