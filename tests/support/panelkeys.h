#pragma once

#include "basecombobox.h"
#include "baseform.h"
#include "baseparamwidget.h"
#include "combobox.h"
#include "headerwidget.h"
#include "itemview.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "stackedform.h"

#include <QPointer>
#include <QtTest>

// The panel application of this process, driven from its keypad as an
// operator would: the helpers of the tests against the simulator.
namespace PanelKeys {

inline MainApplication *app()
{
    return MainApplication::getInstance();
}

inline MainWindow *window()
{
    return app()->mainWindow();
}

inline BaseForm *current()
{
    return window()->stackedForm()->currentForm();
}

// Starts the panel and waits until its window shows the main menu.
inline bool startAtMainMenu()
{
    app()->init();
    return QTest::qWaitFor([] { return window() && window()->isVisible(); }, 60000)
        && QTest::qWaitFor([] { return window()->headerWidget()->title() == QStringLiteral("МЕНЮ"); }, 5000);
}

inline void press(int key, const QString &text = QString())
{
    app()->getEvent(key, text);
}

// Presses Down until row has the focus; false when it never gets it.
inline bool focusRow(int row)
{
    for (int presses = 0; presses <= current()->rowCount(); ++presses) {
        if (current()->rowWidget(row)->hasFocus())
            return true;
        press(Qt::Key_F8);
        QCoreApplication::processEvents();
    }
    return current()->rowWidget(row)->hasFocus();
}

// The button of the current form that reads text, and its row; null when
// there is none.
inline PushButton *buttonWithText(const QString &text, int *row)
{
    for (int i = 0; i < current()->rowCount(); ++i) {
        auto *button = qobject_cast<PushButton *>(current()->rowWidget(i));
        if (button && button->text() == text) {
            *row = i;
            return button;
        }
    }
    return nullptr;
}

// The row of the button that reads text; -1 when there is none.
inline int rowWithText(const QString &text)
{
    int row = -1;
    return buttonWithText(text, &row) ? row : -1;
}

// The row of the parameter widget showing id; -1 when there is none.
inline int rowWithParam(quint16 id)
{
    for (int row = 0; row < current()->rowCount(); ++row) {
        const auto *widget = qobject_cast<BaseParamWidget *>(current()->rowWidget(row));
        if (widget && widget->paramId() == id)
            return row;
    }
    return -1;
}

// Waits until the current row of the form has the focus: a form just shown
// or built anew hands it over from the event loop, and until then the form
// takes the keys itself.
inline bool waitForCurrentRow()
{
    return QTest::qWaitFor(
        [] {
            const QWidget *row = current()->rowWidget(current()->currentRow());
            return row && row->hasFocus();
        },
        2000);
}

// Presses Up until the current row is no further down than row, then Down
// until row has the focus: a list on the way would take the keys for its
// own items. False when row never gets the focus.
inline bool moveToRow(int row)
{
    if (!waitForCurrentRow())
        return false;
    for (int presses = 0; presses <= current()->rowCount() && current()->currentRow() > row; ++presses) {
        press(Qt::Key_F6);
        QCoreApplication::processEvents();
    }
    return focusRow(row);
}

// Chooses the item that reads text in the combo box of row as an operator
// does: Enter opens the list, Up or Down to the item, Enter takes it. False
// when the row has no such item or its list does not open (no access).
inline bool chooseItem(int row, const QString &text)
{
    const QPointer<BaseComboBox> box = qobject_cast<BaseComboBox *>(current()->rowWidget(row));
    if (!box || !moveToRow(row))
        return false;
    const int index = box->comboBox()->findText(text);
    if (index < 0)
        return false;
    const int steps = index - box->comboBox()->currentIndex();
    press(Qt::Key_F4);
    if (!box->comboBox()->isPopupOpen())
        return false;
    for (int step = 0; step < qAbs(steps); ++step)
        press(steps > 0 ? Qt::Key_F8 : Qt::Key_F6);
    const bool onItem = box->comboBox()->itemView()->currentIndex().row() == index;
    press(Qt::Key_F4);
    // The offscreen platform makes the closed pop-up the active window once
    // its events are through; a window system hands the activation back.
    QTest::qWait(30);
    QApplication::setActiveWindow(window());
    // A choice may rebuild the form at once, the row with it.
    return onItem && (!box || !box->comboBox()->isPopupOpen());
}

// Opens the form of the button that reads text and waits for its title
// (the button's text by default).
inline bool openEntry(const QString &text, const QString &title = QString())
{
    const int row = rowWithText(text);
    if (row < 0 || !focusRow(row))
        return false;
    press(Qt::Key_F4);
    const QString expected = (title.isEmpty() ? text : title).toUpper();
    return QTest::qWaitFor([&] { return window()->headerWidget()->title() == expected; }, 5000);
}

} // namespace PanelKeys
