#pragma once

#include <QLabel>

class VirtualKeyboard;

// One key of the virtual keyboard: its place in the key grid and its text.
// Enter (Return, Enter or F4) while it has the focus, or a tap released on
// it, chooses it.
class KeyboardButton : public QLabel
{
    Q_OBJECT
public:
    KeyboardButton(int row, int column, const QString &text, VirtualKeyboard *parent);

    QString text() const;

signals:
    void mousePress(int row, int column);
    void entered(QString text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Style state: 0 normal, 1 focused.
    void setState(int state);

    int m_row;
    int m_column;
    QLabel *m_textLabel;
};
