#pragma once

#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "stackedform.h"
#include "storefixture.h"

#include <memory>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QtTest>

// The set-up the screen tests share: the panel's look, the screens' context
// on a store, and the main window shown offscreen and torn down again.
namespace ScreenTest {

// The panel's font and style sheet, so that screenshots look as on the panel.
inline bool loadPanelStyle(const QString &fontFile)
{
    QFontDatabase::addApplicationFont(fontFile);
    QFile sheet(QStringLiteral(":/styles/main"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()).arg(20).arg(16).arg(24));
    return true;
}

// The screens read store, and the way back to the top builds MainMenu.
inline void useStore(StoreFixture &store)
{
    GuiContext::setParameters(store.params.get());
    GuiContext::mainMenu = [] { return new MainMenu; };
}

inline std::unique_ptr<MainWindow> showWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    return QTest::qWaitForWindowExposed(window.get()) ? std::move(window) : nullptr;
}

// Closes the window, lets the forms it dropped go, and clears every hook a
// test may have set: the next test starts from nothing.
inline void tearDown(std::unique_ptr<MainWindow> &window)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GuiContext::isAccess = nullptr;
    GuiContext::isConfirmed = nullptr;
    GuiContext::parametersCheck = nullptr;
    GuiContext::settingsWizard = nullptr;
    GuiContext::mainMenu = nullptr;
    GuiContext::logMenu = nullptr;
    GuiContext::stateScreens = nullptr;
    GuiContext::setParameters(nullptr);
}

} // namespace ScreenTest

namespace ScreenTest {

// A form the menus lead to now and the positions of the buttons pressed on
// the way from the main menu, one per level.
struct ScreenPath
{
    QString name;
    QList<int> positions;
};

// Every form reached from the main menu through the menus' tables and the
// forms' own form-opening buttons, as the store stands now. A form that is
// a start of its own (the state screens) is listed but not entered.
inline void collectScreens(const QList<BaseForm *> &forms, const QList<int> &path, QList<ScreenPath> &found)
{
    for (int position = 0; position < forms.size(); ++position) {
        BaseForm *form = forms.at(position);
        const QList<int> here = path + QList<int> { position };
        found.append({ form->objectName(), here });
        if (form->mainMenuEntry() < 0)
            collectScreens(form->childForms(), here, found);
    }
    qDeleteAll(forms);
}

inline QList<ScreenPath> allScreens()
{
    QList<ScreenPath> found;
    collectScreens(MainMenu::createNextForm(), {}, found);
    return found;
}

// Opens the form named name as the operator would: the main menu, then one
// button per level. Null when no path leads to it now.
inline BaseForm *openScreen(MainWindow &window, const QString &name, int settleMs = 20)
{
    QList<int> positions;
    bool found = false;
    for (const ScreenPath &screen : allScreens()) {
        if (screen.name == name) {
            positions = screen.positions;
            found = true;
            break;
        }
    }
    if (!found)
        return nullptr;
    window.createMainMenu();
    QTest::qWait(settleMs);
    for (const int position : qAsConst(positions)) {
        BaseForm *form = window.stackedForm()->currentForm();
        const int row = form ? form->childButtonRow(position) : -1;
        if (row < 0)
            return nullptr;
        form->showNextForm(row);
        QTest::qWait(settleMs);
    }
    BaseForm *shown = window.stackedForm()->currentForm();
    return shown && shown->objectName() == name ? shown : nullptr;
}

} // namespace ScreenTest
