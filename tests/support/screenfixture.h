#pragma once

#include "guicontext.h"
#include "mainwindow.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <memory>
#include <QList>
#include <QPair>

namespace ScreenTest {

// Values as the controller reports them: parameter and value.
using Setup = QList<QPair<int, float>>;

// What a screen test sets up for each test, as a base of the test class
// beside QObject: a new store that the screens read, the main window shown
// on it, and both gone again afterwards. The test's init and cleanup call
// it, with whatever the test adds in between.
class Fixture
{
protected:
#ifdef ZCU_FONTS_DIR
    // The panel's look, for the screenshots: once per test case, in the
    // tests built with the panel's fonts.
    static bool loadPanelStyle()
    {
        return ScreenTest::loadPanelStyle(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf"));
    }
#endif

    // Access checks answer m_granted and record the parameter asked for.
    void recordAccessChecks()
    {
        m_asked.clear();
        m_granted = true;
        GuiContext::isAccess = [this](QWidget *, quint16 id, int, const QString &) {
            m_asked.append(id);
            return m_granted;
        };
    }

    void useNewStore()
    {
        m_store = std::make_unique<StoreFixture>();
        useStore(*m_store);
    }

    bool showMainWindow()
    {
        m_window = showWindow();
        return m_window != nullptr;
    }

    void tearDown()
    {
        ScreenTest::tearDown(m_window);
        m_store.reset();
    }

    void apply(const Setup &setup)
    {
        for (const auto &value : setup)
            m_store->report(quint16(value.first), value.second);
    }

    BaseForm *current() const
    {
        return m_window->stackedForm()->currentForm();
    }

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    QList<quint16> m_asked;
    bool m_granted = true;
};

} // namespace ScreenTest
