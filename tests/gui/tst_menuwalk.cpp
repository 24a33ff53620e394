#include "basecombobox.h"
#include "basemenu.h"
#include "combobox.h"
#include "common.h"
#include "formrows.h"
#include "guicontext.h"
#include "headerwidget.h"
#include "language.h"
#include "log_event.h"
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
constexpr quint16 paramDriveType = 685;

// Forms not checked: menus whose entries and screens are still to come, and
// the state screens, which the state-screen tests cover.
// Each entry leaves this list when its branch is built; the protection and
// mode branches are never here.
const QStringList notBuiltYet {
    "CurrentParamsMenu", // the state screens lay out cells, not rows
};

// Whether label shows its whole text: wrapped to its width, the text's
// height fits its height, and a single line fits its width.
bool fits(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, room.width(), 100000),
        int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    return needed.height() <= room.height() && needed.width() <= room.width();
}

} // namespace

// Every entry of every menu from the main menu down, on the shipped store
// with every conditional entry present: each form it reaches shows a title
// and readable rows, and going back lands on the entry that opened it.
class TstMenuWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyEntryOpensAFormAndComesBack_data();
    void everyEntryOpensAFormAndComesBack();

private:
    BaseForm *current() const { return m_window->stackedForm()->currentForm(); }
    void press(Qt::Key key);
    void walk(const QString &path);
    void checkForm(const QString &path);
    void checkFit(const QString &path);

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_skipped;
    int m_checked = 0;
};

void TstMenuWalk::initTestCase()
{
    QVERIFY(ScreenTest::loadPanelStyle(QStringLiteral(ZCU_FONTS_DIR "/OpenSansCondensed-Bold.ttf")));
}

void TstMenuWalk::init()
{
    m_store = std::make_unique<StoreFixture>();
    ScreenTest::useStore(*m_store);
    m_checked = 0;
    m_skipped.clear();
    // Service access, a permanent-magnet motor, the extension board, the
    // restart permissions, a downhole sensor with both service commands
    // (PICv2), both filters, a meter and time synchronisation: every
    // conditional entry and row is there.
    for (const auto &value :
         { qMakePair(572, 3.0f), qMakePair(782, 1.0f), qMakePair(1644, 1.0f), qMakePair(1483, 1.0f),
           qMakePair(633, 0.0f), qMakePair(39, 9.0f), qMakePair(712, 1.0f), qMakePair(713, 1.0f),
           qMakePair(705, 1.0f), qMakePair(1353, 1.0f) })
        m_store->report(quint16(value.first), value.second);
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

void TstMenuWalk::everyEntryOpensAFormAndComesBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("driveType");
    // Each language walks the drive screens of another drive type.
    QTest::newRow("ru") << QStringLiteral("ru") << 3.0f;
    QTest::newRow("en") << QStringLiteral("en") << 2.0f;
    QTest::newRow("es") << QStringLiteral("es") << 1.0f;
}

void TstMenuWalk::everyEntryOpensAFormAndComesBack()
{
    QFETCH(QString, language);
    QFETCH(float, driveType);
    m_store->report(paramDriveType, driveType);
    // The window is made in the language, as the panel makes it at start.
    const Language texts(language);
    m_window = ScreenTest::showWindow();
    QVERIFY(m_window);
    m_window->createMainMenu();
    QTest::qWait(settleMs);
    QCOMPARE(className(current()), QStringLiteral("MainMenu"));
    walk(QStringLiteral("MainMenu"));
    qInfo().noquote() << "checked" << m_checked << "forms; skipped, not built yet:" << m_skipped.join(", ");
    QVERIFY(m_checked > 0);
}

// Opens each form-opening button of the menu on show in turn; command
// buttons among them are left alone.
void TstMenuWalk::walk(const QString &path)
{
    const QString menu = className(current());
    int position = 0;
    for (int row = current()->childButtonRow(position); row >= 0;
         row = current()->childButtonRow(++position)) {
        current()->setCurrentWidget(row);
        QTRY_VERIFY(current()->rowWidget(row)->hasFocus());
        const QString text = qobject_cast<PushButton *>(current()->rowWidget(row))->text();
        press(Qt::Key_Return);
        const QString opened = className(current());
        const QString here = path + " > " + text + " (" + opened + ")";
        QVERIFY2(opened != menu, qPrintable(here + ": the entry opens nothing"));
        checkFit(here);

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
        QVERIFY2(current()->currentRow() == row && current()->rowWidget(row)->hasFocus(),
                 qPrintable(here + ": back does not focus the entry"));
    }
    if (!qobject_cast<BaseMenu *>(current()) || position > 0)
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
        const QString where = QStringLiteral("%1: row %2").arg(path).arg(row);
        if (const QLabel *name = FormRows::nameLabel(form, row))
            QVERIFY2(FormRows::isReadableName(name->text()),
                     qPrintable(QStringLiteral("%1 named \"%2\"").arg(where, name->text())));
        const quint16 id = FormRows::paramId(form, row);
        QVERIFY2(id == 0 || !bound.contains(id),
                 qPrintable(QStringLiteral("%1: parameter %2 bound twice").arg(where).arg(id)));
        bound.append(id);
        // The parameter's own name, which the event log and the console
        // show it by.
        QVERIFY2(id == 0 || FormRows::isReadableName(Common::getTextFromId(id)),
                 qPrintable(QStringLiteral("%1: parameter %2 has no name of its own").arg(where).arg(id)));
        QVERIFY2(
            id == 0 || FormRows::isReadableName(LogEvent::changedParamName(id)),
            qPrintable(
                QStringLiteral("%1: the event log names parameter %2 by its number").arg(where).arg(id)));
        if (const auto *combo = qobject_cast<const BaseComboBox *>(form->rowWidget(row)))
            QVERIFY2(combo->comboBox()->count() > 0,
                     qPrintable(QStringLiteral("%1: parameter %2 has no value list").arg(where).arg(id)));
    }
    ++m_checked;
}

// The title and every row name and button text of the form on show fit
// their cells in the language installed.
void TstMenuWalk::checkFit(const QString &path)
{
    const QLabel *title = m_window->headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"));
    QVERIFY2(!title || fits(title),
             qPrintable(QStringLiteral("%1: the title \"%2\" is clipped").arg(path, title->text())));
    const BaseForm *form = current();
    for (int row = 0; row < form->rowCount(); ++row) {
        for (const char *labelName : { "nameLabel_", "textButton_" }) {
            const QLabel *label = form->rowWidget(row)->findChild<QLabel *>(QLatin1String(labelName));
            if (label && label->isVisible())
                QVERIFY2(fits(label),
                         qPrintable(QStringLiteral("%1: row %2 \"%3\" is clipped")
                                        .arg(path)
                                        .arg(row)
                                        .arg(label->text())));
        }
    }
}

QTEST_MAIN(TstMenuWalk)
#include "tst_menuwalk.moc"
