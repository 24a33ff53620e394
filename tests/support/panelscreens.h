#pragma once

#include "baseform.h"
#include "coresimprocess.h"
#include "headerwidget.h"
#include "messagedialog.h"
#include "panelkeys.h"
#include "parameters.h"
#include "screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

// The screens of the panel in this process against the simulator, as an
// operator reaches, reads and fills them from the keypad; a screen saved
// for review.
namespace PanelScreens {

using namespace PanelKeys;

constexpr quint16 paramLanguage = 570;
// What a row shows until the controller has reported its value.
inline const QString notShown = QStringLiteral("---");

// Back to the main menu with Escape, then down the entries of path, in
// the language of the panel.
inline bool openFromMainMenu(const QStringList &path)
{
    // A dialog answered on the offscreen platform may leave the window
    // inactive, the keys going nowhere.
    QApplication::setActiveWindow(window());
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000))
        return false;
    const QString mainMenu = QObject::tr("Меню").toUpper();
    for (int presses = 0; presses < 8 && window()->headerWidget()->title() != mainMenu; ++presses) {
        const QString before = window()->headerWidget()->title();
        press(Qt::Key_F3);
        if (!QTest::qWaitFor([&] { return window()->headerWidget()->title() != before; }, 2000))
            break;
    }
    if (window()->headerWidget()->title() != mainMenu)
        return false;
    for (const QString &entry : path)
        if (!openEntry(QObject::tr(entry.toUtf8().constData())))
            return false;
    return true;
}

// What tells that the panel has taken a new language.
enum class LanguageShows
{
    // The screen on show made anew: its title may read the same where a
    // text has no translation yet.
    NewScreen,
    NewTitle,
};

// The language of the panel's texts (0 Russian, 1 English) set on the
// controller, the screen on show made again in it.
inline void switchLanguage(CoreSimProcess &core, int language, LanguageShows shows = LanguageShows::NewScreen)
{
    if (app()->parameters()->getInteger(paramLanguage) == language)
        return;
    const QPointer<BaseForm> screen = current();
    const QString title = window()->headerWidget()->title();
    const QString line = QStringLiteral("set %1 %2").arg(paramLanguage).arg(language);
    QVERIFY2(core.ok(line), qPrintable(line));
    if (shows == LanguageShows::NewTitle)
        QTRY_VERIFY_WITH_TIMEOUT(window()->headerWidget()->title() != title, 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(screen.isNull(), 5000);
    QApplication::setActiveWindow(window());
    QTRY_VERIFY(QApplication::focusWidget());
}

// The same by the language's code, "ru" or "en".
inline void switchLanguage(CoreSimProcess &core, const QString &code,
                           LanguageShows shows = LanguageShows::NewScreen)
{
    switchLanguage(core, code == QLatin1String("en") ? 1 : 0, shows);
}

// Presses the keys of a number: digits and a decimal point.
inline void typeNumber(const QString &number)
{
    for (const QChar c : number)
        press(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), QString(c));
}

// Types value into the edit row of id from the keys and enters it.
inline bool enterValue(quint16 id, const QString &value)
{
    const int row = rowWithParam(id);
    if (row < 0 || !moveToRow(row))
        return false;
    press(Qt::Key_F4);
    // An access dialog answered on the offscreen platform leaves the window
    // inactive, the keys going nowhere.
    QApplication::setActiveWindow(window());
    typeNumber(value);
    press(Qt::Key_F4);
    return true;
}

// Enter on the button that reads text.
inline bool pressButton(const QString &text)
{
    const int row = rowWithText(text);
    if (row < 0 || !moveToRow(row))
        return false;
    press(Qt::Key_F4);
    return true;
}

// The text the row of id shows as its value, without its unit.
inline QString shownValue(quint16 id)
{
    const int row = rowWithParam(id);
    if (row < 0)
        return QString();
    const QWidget *widget = current()->rowWidget(row);
    if (const auto *edit = widget->findChild<QLineEdit *>())
        return edit->text();
    const auto *label = widget->findChild<QLabel *>(QStringLiteral("valueLabel_"));
    return label ? label->text() : QString();
}

inline QString shownUnit(quint16 id)
{
    const int row = rowWithParam(id);
    const QLabel *unit
        = row < 0 ? nullptr : current()->rowWidget(row)->findChild<QLabel *>(QStringLiteral("unitLabel_"));
    return unit ? unit->text() : QString();
}

// The value and unit the row of id shows, as the operator reads them.
inline QString shownValueWithUnit(quint16 id)
{
    const QString value = shownValue(id);
    const QString unit = shownUnit(id);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// The names of the rows of the current form that show no value.
inline QStringList rowsWithoutValue()
{
    QStringList names;
    for (int row = 0; row < current()->rowCount(); ++row) {
        const QWidget *widget = current()->rowWidget(row);
        const auto *edit = widget->findChild<QLineEdit *>();
        const auto *label = widget->findChild<QLabel *>(QStringLiteral("valueLabel_"));
        if ((edit && edit->text() == notShown) || (label && label->text() == notShown)) {
            const auto *name = widget->findChild<QLabel *>(QStringLiteral("nameLabel_"));
            names.append(name ? name->text() : QString::number(row));
        }
    }
    return names;
}

// A screen built anew has its rows focused, laid out and refreshed once
// before it is saved.
inline void settle()
{
    QVERIFY(waitForCurrentRow());
    QTest::qWait(700);
}

// Saves the screen from its first row as name and, when its rows do not
// fit, once more as name_end with its last row in view.
inline void saveScreen(const QString &name)
{
    QVERIFY(moveToRow(0));
    settle();
    QVERIFY(!saveScreenshot(window(), name).isEmpty());
    if (current()->verticalScrollBar()->maximum() == 0)
        return;
    QVERIFY(moveToRow(current()->rowCount() - 1));
    settle();
    QVERIFY(!saveScreenshot(window(), name + QStringLiteral("_end")).isEmpty());
}

// Acknowledges every message that comes up while it lives, each once, and
// keeps their texts: a message shown twice is counted twice.
class MessageWatch : public QObject
{
public:
    MessageWatch()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &MessageWatch::poll);
        m_poll.start();
    }

    QStringList texts;

private:
    void poll()
    {
        for (MessageDialog *dialog : window()->findChildren<MessageDialog *>()) {
            if (!dialog->isVisible() || m_seen.contains(dialog))
                continue;
            m_seen.append(dialog);
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("dialogMessageLabel_"));
            texts.append(label ? label->text() : QString());
            dialog->accept();
            // The offscreen platform does not hand the activation back to
            // the window when the dialog closes, as a window system does.
            QApplication::setActiveWindow(window());
        }
    }

    QTimer m_poll;
    QList<QPointer<MessageDialog>> m_seen;
};

} // namespace PanelScreens
