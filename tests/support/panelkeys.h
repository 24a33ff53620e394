#pragma once

#include "baseform.h"
#include "headerwidget.h"
#include "mainapplication.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "stackedform.h"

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
