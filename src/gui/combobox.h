#pragma once

#include <QComboBox>

class ItemView;

// The value field of a combo box row. Its pop-up list is an ItemView; the
// row handles the panel keys, so the box itself neither reacts to keys nor
// to the mouse wheel.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    ItemView *itemView() const { return m_view; }
    bool isPopupOpen() const { return m_open; }
    void showPopup() override;

signals:
    // An item was chosen in the pop-up and became the current one.
    void signalSetCurrentIndex(int index);
    // The pop-up closed without a choice.
    void signalCancel();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void choose(int index);
    void cancel();

    ItemView *m_view;
    bool m_open = false;
};
