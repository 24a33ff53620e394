/*
 * Checks that a change of each enumerated setting is logged with the item texts of that setting's
 * combo box. Each data row builds the screen holding the setting and finds the combo box bound to
 * the id. It then compares LogEvent's set-point text for a change from the first item to every
 * other item and back. init registers the fixture's parameters with GuiContext and Common before
 * it builds the log and the shown main window. cleanup clears those registrations before the store
 * they point into is destroyed.
 */
#include "basecombobox.h"
#include "combobox.h"
#include "common.h"
#include "currentmainparamsform.h"
#include "guicontext.h"
#include "log_event.h"
#include "logmenu.h"
#include "mainwindow.h"
#include "passwordsform.h"
#include "stackedform.h"
#include "storefixture.h"

#include <functional>
#include <QtTest>

using FormFactory = std::function<BaseForm *(LogEvent *)>;
// Registered as a metatype so QFETCH can carry the screen factory in the test data; it takes the
// log because LogMenu is built from one.
Q_DECLARE_METATYPE(FormFactory)

// A set-point change of an enumerated setting is logged in the words the
// operator chose it by: those of the setting's combo box on its screen.
class TstSetpointWords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeReadsAsTheComboBox_data();
    void changeReadsAsTheComboBox();

private:
    const BaseComboBox *comboBoxOf(quint16 id) const;

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<LogEvent> m_log;
    std::unique_ptr<MainWindow> m_window;
};

void TstSetpointWords::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    Common::setParameters(m_store->params.get());
    m_log = std::make_unique<LogEvent>(m_store->params.get());
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TstSetpointWords::cleanup()
{
    // Teardown runs in the reverse order of init: the window and log go first, and the global
    // parameter pointers are cleared while the store still exists.
    m_window.reset();
    m_log.reset();
    Common::setParameters(nullptr);
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

const BaseComboBox *TstSetpointWords::comboBoxOf(quint16 id) const
{
    // Searches the whole widget tree of the window and returns the first match; null means the
    // screen has no such row, which fails the QVERIFY below.
    for (const BaseComboBox *combo : m_window->findChildren<BaseComboBox *>())
        if (combo->paramId() == id)
            return combo;
    return nullptr;
}

void TstSetpointWords::changeReadsAsTheComboBox_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<FormFactory>("screen");

    QTest::newRow("operating mode") << quint16(15)
                                    << FormFactory([](LogEvent *) { return new CurrentMainParamsForm; });
    QTest::newRow("password protection")
        << quint16(571) << FormFactory([](LogEvent *) { return new PasswordsForm; });
    QTest::newRow("sensor failures in the logs")
        << quint16(849) << FormFactory([](LogEvent *log) { return new LogMenu(log); });
    QTest::newRow("recalculated analog inputs")
        << quint16(2161) << FormFactory([](LogEvent *log) { return new LogMenu(log); });
}

void TstSetpointWords::changeReadsAsTheComboBox()
{
    QFETCH(quint16, id);
    QFETCH(FormFactory, screen);
    // The sensor rows of the archives menu exist only with a sensor.
    m_store->report(39, 1.0f);
    m_window->addForm(screen(m_log.get()), -1);
    const BaseComboBox *combo = comboBoxOf(id);
    QVERIFY(combo);
    const ComboBox *items = combo->comboBox();
    // At least two items are needed, or the loop below compares nothing.
    QVERIFY(items->count() >= 2);

    const QString prefix = QObject::tr("ИзмПарам") + ". " + LogEvent::getTextFromId(id) + ": ";
    // Item data holds the enumerated value, converted to the float that getTextChangeSetpoint
    // takes.
    const auto value = [items](int index) { return float(items->itemData(index).toInt()); };
    // For items A, B and C this checks A -> B, B -> A, A -> C and C -> A, so each item's text is
    // seen in both positions.
    for (int i = 1; i < items->count(); ++i) {
        QCOMPARE(m_log->getTextChangeSetpoint(id, value(0), value(i)),
                 prefix + items->itemText(0) + " -> " + items->itemText(i));
        QCOMPARE(m_log->getTextChangeSetpoint(id, value(i), value(0)),
                 prefix + items->itemText(i) + " -> " + items->itemText(0));
    }
}

QTEST_MAIN(TstSetpointWords)
#include "tst_setpointwords.moc"
