#pragma once

#include <array>
#include <QDialog>

class KeyboardButton;

// The on-screen keyboard for text entry: digits, capital Latin letters,
// "Del" and "Enter" in a 4 x 10 grid under the form being edited. The chosen
// key's text is emitted as entered(); the owner decides what it means.
class VirtualKeyboard : public QDialog
{
    Q_OBJECT
public:
    explicit VirtualKeyboard(QWidget *parent);

    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }
    KeyboardButton *currentButton() const;

signals:
    void entered(QString text);

public slots:
    void keyLeftPress();
    void keyRightPress();
    void keyUpPress();
    void keyDownPress();
    void mousePress(int row, int column);
    // Puts the keyboard above the footer of the main window, left-aligned.
    void moveBottom();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int rows = 4;
    static constexpr int columns = 10;

    void addButton(int row, int column, int columnSpan, const QString &text);
    void moveTo(int row, int column);
    void focusCurrentButton();

    // The key at every cell; "Del" and "Enter" fill two cells each.
    std::array<std::array<KeyboardButton *, columns>, rows> m_buttons {};
    int m_row = 0;
    int m_column = 0;
};
