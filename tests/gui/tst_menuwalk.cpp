#include "basemenu.h"
#include "formrows.h"
#include "guicontext.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "screentest.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QtTest>

namespace {

using FormRows::className;

constexpr int settleMs = 20;

// Forms not checked: menus whose entries and screens are still to come, and
// the state screens, which the state-screen tests cover.
// Each entry leaves this list when its branch is built; the protection and
// mode branches are never here.
const QStringList notBuiltYet {
    "CurrentParamsMenu", // the state screens lay out cells, not rows
    // clang-format off
    "DhsMenu",
    "RelayOutputsOptionsMenu",
    "AnalogOutputsMenu",
    "CorrectionsForm",
    "NotebookMenu",
    // clang-format on
};

bool isEntry(const BaseForm *menu, int row)
{
    return row < menu->rowCount() && qobject_cast<PushButton *>(menu->rowWidget(row));
}

// A menu's entries: its first run of buttons, below any rows above them
// (the drive menu's type).
int firstEntry(const BaseForm *menu)
{
    int row = 0;
    while (row < menu->rowCount() && !isEntry(menu, row))
        ++row;
    return row;
}

int entryCount(const BaseForm *menu)
{
    int count = 0;
    while (isEntry(menu, firstEntry(menu) + count))
        ++count;
    return count;
}

} // namespace

// Every entry of every menu from the main menu down, on the shipped store
// with every conditional entry present: each form it reaches shows a title
// and readable rows, and going back lands on the entry that opened it.
class TstMenuWalk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyEntryOpensAFormAndComesBack();

private:
    BaseForm *current() const { return m_window->stackedForm()->currentForm(); }
    void press(Qt::Key key);
    void walk(const QString &path);
    void checkForm(const QString &path);

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_skipped;
    int m_checked = 0;
};

void TstMenuWalk::init()
{
    m_store = std::make_unique<StoreFixture>();
    ScreenTest::useStore(*m_store);
    // Service access, a permanent-magnet motor, the extension board and
    // the restart permissions: every conditional entry and row is there.
    for (const auto &value : { qMakePair(572, 3.0f), qMakePair(782, 1.0f), qMakePair(1644, 1.0f),
                               qMakePair(1483, 1.0f), qMakePair(633, 0.0f) })
        m_store->report(quint16(value.first), value.second);
    m_window = std::make_unique<MainWindow>();
    m_window->createMainMenu();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::qWait(settleMs);
}

void TstMenuWalk::cleanup()
{
    ScreenTest::tearDown(m_window);
    m_store.reset();
}

void TstMenuWalk::press(Qt::Key key)
{
    QTest::keyClick(current()->rowWidget(current()->currentRow()), key);
    QTest::qWait(settleMs);
}

void TstMenuWalk::everyEntryOpensAFormAndComesBack()
{
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
    walk(QStringLiteral("MainMenu"));
    qInfo().noquote() << "checked" << m_checked << "forms; skipped, not built yet:" << m_skipped.join(", ");
    QVERIFY(m_checked > 0);
}

void TstMenuWalk::walk(const QString &path)
{
    const QString menu = className(current());
    const int first = firstEntry(current());
    const int entries = entryCount(current());
    for (int position = first; position < first + entries; ++position) {
        current()->setCurrentWidget(position);
        QTRY_VERIFY(current()->rowWidget(position)->hasFocus());
        const QString text = qobject_cast<PushButton *>(current()->rowWidget(position))->text();
        press(Qt::Key_Return);
        const QString opened = className(current());
        const QString here = path + " > " + text + " (" + opened + ")";
        QVERIFY2(opened != menu, qPrintable(here + ": the entry opens nothing"));

        if (notBuiltYet.contains(opened))
            m_skipped.append(opened);
        else if (qobject_cast<BaseMenu *>(current()))
            walk(here);
        else
            checkForm(here);
        if (QTest::currentTestFailed())
            return;

        press(Qt::Key_Escape);
        QVERIFY2(className(current()) == menu, qPrintable(here + ": back lands in " + className(current())));
        QVERIFY2(current()->currentRow() == position && current()->rowWidget(position)->hasFocus(),
                 qPrintable(here + ": back does not focus the entry"));
    }
    if (!qobject_cast<BaseMenu *>(current()) || entries > 0)
        ++m_checked;
    else
        QVERIFY2(false, qPrintable(path + ": an empty menu"));
}

void TstMenuWalk::checkForm(const QString &path)
{
    const BaseForm *form = current();
    QVERIFY2(!form->title().isEmpty(), qPrintable(path + ": no title"));
    QVERIFY2(form->rowCount() > 0, qPrintable(path + ": no rows"));
    QList<quint16> bound;
    for (int row = 0; row < form->rowCount(); ++row) {
        if (const QLabel *name = FormRows::nameLabel(form, row))
            QVERIFY2(
                FormRows::isReadableName(name->text()),
                qPrintable(QStringLiteral("%1: row %2 named \"%3\"").arg(path).arg(row).arg(name->text())));
        const quint16 id = FormRows::paramId(form, row);
        QVERIFY2(id == 0 || !bound.contains(id),
                 qPrintable(QStringLiteral("%1: parameter %2 bound twice").arg(path).arg(id)));
        bound.append(id);
    }
    ++m_checked;
}

QTEST_MAIN(TstMenuWalk)
#include "tst_menuwalk.moc"
