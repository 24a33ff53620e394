#pragma once

#include <QListView>

class QKeyEvent;

// The pop-up list of a combo box, driven by the panel keys: Up and Down move
// the current item without wrapping around, Enter or a tap chooses it,
// Escape or losing the focus cancels.
class ItemView : public QListView
{
    Q_OBJECT
public:
    explicit ItemView(QWidget *parent = nullptr);

    // Puts the view's own key and tap handling in front of the filters the
    // combo box's pop-up installs on it; call after QComboBox::setView.
    void interceptInput();

signals:
    void signalSetCurrentIndex(int index);
    void signalCancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static bool isHandledKey(int key);
    void handleKey(const QKeyEvent *event);
    void moveCurrent(int step);
};
