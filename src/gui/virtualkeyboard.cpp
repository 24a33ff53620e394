/*
 * A frameless modal dialog that shows an on-screen keyboard as a grid of KeyboardButtons and moves
 * a cursor over it with keys or the mouse. The constructor fills a 4 x 10 cell table in which Del
 * and Enter each fill two cells, so the arrow handlers step over their second cell. Every move
 * goes through moveTo, which stores the row and column and then focuses the button there on a
 * later event-loop pass. Key texts from clicks or typing leave as entered(), and showEvent places
 * the dialog above the main window's footer.
 */
#include "virtualkeyboard.h"

#include "keyboardbutton.h"
#include "mainwindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

namespace {

// The footer of the main window stays visible below the keyboard.
const int footerHeight = 38;

const QString deleteKey = QStringLiteral("Del");
const QString enterKey = QStringLiteral("Enter");

// True only for one character in 0-9 or A-Z. The caller upper-cases the text first, so a typed "a"
// counts as "A".
bool isKeyCharacter(const QString &text)
{
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

VirtualKeyboard::VirtualKeyboard(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VirtualKeyboard"));
    setModal(true);
    // The dialog deletes itself when it closes, so an owner must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(640);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    // Rows 0 to 2 each hold ten consecutive characters from their first key: row 0 holds '0'..'9',
    // row 1 holds 'A'..'J' and row 2 holds 'K'..'T'.
    const char firstKeys[] = { '0', 'A', 'K' };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columns; ++column)
            addButton(row, column, 1, QString(QLatin1Char(char(firstKeys[row] + column))));
    }
    // Row 3 starts with the last six letters, 'U'..'Z', in columns 0 to 5, so all 26 capitals
    // appear.
    for (int column = 0; column < 6; ++column)
        addButton(3, column, 1, QString(QLatin1Char(char('U' + column))));
    // Del covers columns 6-7 and Enter covers 8-9. Both m_buttons cells point to the same button.
    addButton(3, 6, 2, deleteKey);
    addButton(3, 8, 2, enterKey);
}

KeyboardButton *VirtualKeyboard::currentButton() const
{
    return m_buttons[m_row][m_column];
}

void VirtualKeyboard::keyLeftPress()
{
    // Left wraps from column 0 to 9. On row 3 that lands on Enter's second cell; from there 8
    // becomes 7 (Del), and from 7, 6 becomes 5 ('Z').
    int column = m_column == 0 ? columns - 1 : m_column - 1;
    // "Del" and "Enter" are one stop each although they fill two cells.
    if (m_row == 3 && (column == 6 || column == 8))
        --column;
    moveTo(m_row, column);
}

void VirtualKeyboard::keyRightPress()
{
    // Right wraps from 9 to 0. On row 3, 5 goes to 6 (Del), then 7 becomes 8 (Enter), then 9
    // becomes 0.
    int column = m_column == columns - 1 ? 0 : m_column + 1;
    if (m_row == 3 && column == 7)
        column = 8;
    else if (m_row == 3 && column == 9)
        column = 0;
    moveTo(m_row, column);
}

void VirtualKeyboard::keyUpPress()
{
    // Up and down wrap between rows 0 and 3 and keep the column. For example, moving down from 'R'
    // (row 2, column 7) lands on Del's second cell.
    moveTo(m_row == 0 ? rows - 1 : m_row - 1, m_column);
}

void VirtualKeyboard::keyDownPress()
{
    moveTo(m_row == rows - 1 ? 0 : m_row + 1, m_column);
}

void VirtualKeyboard::mousePress(int row, int column)
{
    // Cells outside the grid are ignored, so m_buttons is never indexed out of range.
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return;
    moveTo(row, column);
}

void VirtualKeyboard::moveBottom()
{
    // The main window is used if there is one, otherwise the parent's top-level window. Without
    // either, the dialog stays where it is.
    const QWidget *anchor = MainWindow::instance();
    if (!anchor && parentWidget())
        anchor = parentWidget()->window();
    if (!anchor)
        return;
    const QRect frame = anchor->geometry();
    // For a frame at top 0 with height 480 and a dialog 200 high, y = 480 - 38 - 200 = 242.
    move(frame.left(), frame.top() + frame.height() - footerHeight - height());
}

void VirtualKeyboard::keyPressEvent(QKeyEvent *event)
{
    // F3 and F5 to F8 do the same as Escape and the arrows. Backspace and Delete emit the same
    // "Del" text as the on-screen key.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F3:
        reject();
        return;
    case Qt::Key_Left:
    case Qt::Key_F5:
        keyLeftPress();
        return;
    case Qt::Key_Right:
    case Qt::Key_F7:
        keyRightPress();
        return;
    case Qt::Key_Up:
    case Qt::Key_F6:
        keyUpPress();
        return;
    case Qt::Key_Down:
    case Qt::Key_F8:
        keyDownPress();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        emit entered(deleteKey);
        return;
    default:
        break;
    }

    // Any other key that types a digit or letter is emitted upper-cased. All other keys go to
    // QDialog's own handling.
    const QString text = event->text().toUpper();
    if (isKeyCharacter(text)) {
        emit entered(text);
        return;
    }
    QDialog::keyPressEvent(event);
}

void VirtualKeyboard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFocus();
    // moveBottom uses the dialog's own height, so it runs once the base show has been done.
    moveBottom();
    focusCurrentButton();
}

void VirtualKeyboard::addButton(int row, int column, int columnSpan, const QString &text)
{
    auto *button = new KeyboardButton(row, column, text, this);
    // layout() is the QGridLayout created in the constructor, which is why this cast holds.
    static_cast<QGridLayout *>(layout())->addWidget(button, row, column, 1, columnSpan);
    for (int cell = column; cell < column + columnSpan; ++cell)
        m_buttons[row][cell] = button;
    // A clicked key's text leaves unchanged as this dialog's entered(). mousePress moves the
    // cursor to the clicked cell.
    connect(button, &KeyboardButton::entered, this, &VirtualKeyboard::entered);
    connect(button, &KeyboardButton::mousePress, this, &VirtualKeyboard::mousePress);
}

void VirtualKeyboard::moveTo(int row, int column)
{
    m_row = row;
    m_column = column;
    focusCurrentButton();
}

void VirtualKeyboard::focusCurrentButton()
{
    // From the event loop, after the key or mouse event that moved the
    // position has been handled.
    QTimer::singleShot(0, this, [this] { currentButton()->setFocus(); });
}
