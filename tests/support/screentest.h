#pragma once

#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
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
    GuiContext::setParameters(nullptr);
}

} // namespace ScreenTest
