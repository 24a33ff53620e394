/*
 * Checks that swapping the application's translator while the main window is up rebuilds what is
 * on show in the new language. init installs a small fake tree of forms (menu, state screens,
 * settings, passwords) through the GuiContext factories, so the window builds only these forms.
 * Their titles are marked with QT_TRANSLATE_NOOP in the "QObject" context, so the .qm files that
 * useLanguage loads can translate them when each form is constructed. Each test drives the window
 * to a form and keeps a QPointer to it, then switches language and waits for that pointer to
 * clear, which shows the form was destroyed and rebuilt. It then checks the title, rows, footer,
 * link letters and the position that was kept; cleanup restores Russian and clears the hooks it
 * set.
 */
#include "blockform.h"
#include "guicontext.h"
#include "headermainwindow.h"
#include "headerwidget.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

namespace {

// A small tree of forms titled with texts the translations know: the menu
// opens three forms, the third of them the settings, which open the
// passwords form.
class TitledForm : public BaseForm
{
    Q_OBJECT
public:
    // The title is translated here, at construction, so a form built after a language change takes
    // the new translator. The literal must be marked in the "QObject" context for QObject::tr to
    // find it.
    explicit TitledForm(const char *title) { setTitle(QObject::tr(title)); }
    // No rows: the state screens and the base of the other forms only need a title.
    void createForm() override { }
};

class PasswordsForm : public TitledForm
{
    Q_OBJECT
public:
    PasswordsForm()
        : TitledForm(QT_TRANSLATE_NOOP("QObject", "Пароли"))
    { }
    void createForm() override
    {
        // Five status rows, ids 571 to 575. The test reads the name of row 0 and keeps row 2
        // focused, so at least three rows are needed.
        for (quint16 id = 571; id <= 575; ++id)
            addStatusNum(id);
    }
};

class SettingsForm : public TitledForm
{
    Q_OBJECT
public:
    SettingsForm()
        : TitledForm(QT_TRANSLATE_NOOP("QObject", "Настройки"))
    { }
    // One button, matching the single child that showNextForm(0) opens.
    void createForm() override { addButton(QObject::tr("Пароли")); }
    // A new PasswordsForm on each call, so the child is constructed, and titled, under whichever
    // translator is installed at that call.
    void setFormsList() override { BaseForm::setFormsList({ new PasswordsForm }); }
};

// A state screen, and the menu's other entries; back from them is the
// menu.
class StateForm : public TitledForm
{
    Q_OBJECT
public:
    using TitledForm::TitledForm;
};

class MenuForm : public TitledForm
{
    Q_OBJECT
public:
    MenuForm()
        : TitledForm(QT_TRANSLATE_NOOP("QObject", "Меню"))
    { }
    // Three new forms in this order. The settings form sits at index 2, which is the value of
    // settingsEntry.
    static QList<BaseForm *> children()
    {
        return { new StateForm(QT_TRANSLATE_NOOP("QObject", "Защиты")),
                 new StateForm(QT_TRANSLATE_NOOP("QObject", "Пароли")), new SettingsForm };
    }
    void createForm() override
    {
        // One button per child returned by children(), so showNextForm can reach index 2.
        for (int i = 0; i < 3; ++i)
            addButton(QObject::tr("Настройки"));
    }
    void setFormsList() override { BaseForm::setFormsList(children()); }
};

// Installed as GuiContext::stateScreens. The third screen, index 2, is the one
// stateScreensKeepTheirPage pages to and expects to read "PASSWORDS" in English.
QList<BaseForm *> stateScreens()
{
    return { new StateForm(QT_TRANSLATE_NOOP("QObject", "Защиты")),
             new StateForm(QT_TRANSLATE_NOOP("QObject", "Меню")),
             new StateForm(QT_TRANSLATE_NOOP("QObject", "Пароли")) };
}

// The settings form the test opens among the menu's three.
constexpr int settingsEntry = 2;

// Footer label, found by its object name anywhere under the window.
QString footerText(const MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("infoLabel_"))->text();
}

// Reads the label itself rather than HeaderWidget::title(). While the link is lost the two differ:
// title() keeps the form's title and the label shows the lost-link text.
QString titleText(const MainWindow &window)
{
    return window.headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"))->text();
}

// The link letters in findChildren order. The tests compare the first letter, and all four in
// Russian.
QStringList linkLetters(const MainWindow &window)
{
    QStringList letters;
    for (const QLabel *label :
         window.headerMainWindow()->findChildren<QLabel *>(QStringLiteral("connectLabel_")))
        letters << label->text();
    return letters;
}

// The name label's text in the given row of a form.
QString rowName(const BaseForm *form, int row)
{
    return form->rowWidget(row)->findChild<QLabel *>(QStringLiteral("nameLabel_"))->text();
}

} // namespace

// A change of the panel's language reaches what is on show at once: the
// open form is built anew in the new language, with the operator kept on
// the same form, sibling and row; the bars follow.
class TstLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openFormFollowsTheLanguage_data();
    void openFormFollowsTheLanguage();
    void stateScreensKeepTheirPage();
    void lostLinkTitleKeptThroughTheChange();
    void blockScreenRebuiltAndStillLifted();
    void openDialogDelaysTheRebuild();

private:
    // Swaps the translator as the application does ("ru": none).
    void useLanguage(const QString &code);
    BaseForm *currentForm() const { return m_window->stackedForm()->currentForm(); }
    // The menu, then a settings form, then the passwords form with its third
    // row focused.
    void openPasswordsForm();

    // Created before the window and destroyed after it, because the window reads its parameters
    // through GuiContext.
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    // A single translator is reused for every switch. useLanguage removes it before each load, so
    // it is never installed twice.
    QTranslator m_translator;
};

// The factories are installed before the window exists, so createMainMenu builds this test's
// MenuForm as the first current form.
void TstLanguage::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    GuiContext::mainMenu = [] { return new MenuForm; };
    GuiContext::stateScreens = stateScreens;
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    m_window->createMainMenu();
}

void TstLanguage::cleanup()
{
    // Resetting the window before switching back to Russian leaves no form for that switch to
    // rebuild.
    m_window.reset();
    useLanguage(QStringLiteral("ru"));
    GuiContext::mainMenu = nullptr;
    GuiContext::stateScreens = nullptr;
    GuiContext::isAccess = nullptr;
    GuiContext::setParameters(nullptr);
    m_store.reset();
}

// If the load fails, the translator stays removed and the untranslated source strings show. "en"
// and "es" come from the resource path.
void TstLanguage::useLanguage(const QString &code)
{
    QCoreApplication::removeTranslator(&m_translator);
    if (m_translator.load(QStringLiteral(":/lang/lang/%1.qm").arg(code)))
        QCoreApplication::installTranslator(&m_translator);
}

void TstLanguage::openPasswordsForm()
{
    // Index 2 of the menu's children is the settings form.
    currentForm()->showNextForm(settingsEntry);
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), settingsEntry);
    currentForm()->showNextForm(0);
    QVERIFY(qobject_cast<PasswordsForm *>(currentForm()));
    // Row 2 is focused so the test can see that the rebuild keeps the row rather than going back
    // to 0.
    currentForm()->setCurrentWidget(2);
}

void TstLanguage::openFormFollowsTheLanguage_data()
{
    // Each row gives the texts expected after switching to that language. coreLetter is the first
    // link letter, which is "C" in both.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("coreLetter");
    QTest::addColumn<QString>("parentTitle");

    QTest::newRow("en") << "en"
                        << "PASSWORDS"
                        << "Password protection"
                        << "To move use arrows"
                        << "C"
                        << "SETTINGS";
    QTest::newRow("es") << "es" << QStringLiteral("CONTRASEÑAS")
                        << QStringLiteral("Protección por contraseña") << "Use las flechas para moverse"
                        << "C"
                        << "AJUSTES";
}

void TstLanguage::openFormFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, firstRow);
    QFETCH(QString, footer);
    QFETCH(QString, coreLetter);
    QFETCH(QString, parentTitle);

    openPasswordsForm();
    // The QPointer clears when the form is destroyed; that is how the test sees the rebuild
    // happen.
    const QPointer<BaseForm> before = currentForm();
    useLanguage(language);

    // QTRY because the rebuild may come on a later event-loop pass, after useLanguage has
    // returned.
    QTRY_VERIFY(!before);
    auto *form = qobject_cast<PasswordsForm *>(currentForm());
    QVERIFY(form);
    QCOMPARE(m_window->headerWidget()->title(), title);
    QCOMPARE(rowName(form, 0), firstRow);
    QCOMPARE(footerText(*m_window), footer);
    QCOMPARE(linkLetters(*m_window).value(0), coreLetter);
    QCOMPARE(form->currentRow(), 2);
    // Focus may be set after the rebuilt form is shown, so the check waits for it.
    QTRY_VERIFY(form->rowWidget(2)->hasFocus());

    // The way back leads through the lists built in the new language, and
    // a change there keeps the sibling position among the main menu's
    // forms.
    QTest::keyClick(form, Qt::Key_Escape);
    // Escape leads to the settings form, which was itself rebuilt in the new language.
    QCOMPARE(m_window->headerWidget()->title(), parentTitle);
    useLanguage(QStringLiteral("ru"));
    QTRY_COMPARE(m_window->headerWidget()->title(), QStringLiteral("НАСТРОЙКИ"));
    // The settings form is still index 2 among the menu's forms after the second rebuild.
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), settingsEntry);
    QCOMPARE(linkLetters(*m_window), QStringList({ "К", "Ч", "Т", "Э" }));
    QCOMPARE(footerText(*m_window), QStringLiteral("Для перемещения используйте стрелки"));
}

void TstLanguage::stateScreensKeepTheirPage()
{
    // Opens the state screens; the two slotNextForm calls page on to the third, index 2.
    m_window->showMainParamsForm();
    StackedForm *stack = m_window->stackedForm();
    stack->slotNextForm();
    stack->slotNextForm();
    const QPointer<BaseForm> before = currentForm();
    const QString russianTitle = m_window->headerWidget()->title();

    useLanguage(QStringLiteral("en"));
    QTRY_VERIFY(!before);
    QCOMPARE(stack->currentIndexForm(), 2);
    // Confirms that the page was shown in Russian before the switch.
    QCOMPARE(russianTitle, QStringLiteral("ПАРОЛИ"));
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("PASSWORDS"));

    // Back from a rebuilt state screen is still the main menu.
    QTest::keyClick(currentForm(), Qt::Key_Escape);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("MENU"));
}

void TstLanguage::lostLinkTitleKeptThroughTheChange()
{
    // With the link lost, the title label shows the lost-link text while title() keeps the form's
    // title. After the switch both must be in English.
    m_window->setCoreConnected(false);
    useLanguage(QStringLiteral("en"));
    QTRY_COMPARE(m_window->headerWidget()->title(), QStringLiteral("MENU"));
    QCOMPARE(titleText(*m_window), QStringLiteral("NO LINK TO THE CONTROLLER"));

    m_window->setCoreConnected(true);
    // Reconnecting gives the label back the translated form title.
    QCOMPARE(titleText(*m_window), QStringLiteral("MENU"));
}

void TstLanguage::blockScreenRebuiltAndStillLifted()
{
    // Blocking puts the block form on show; the test keeps a QPointer to that instance.
    m_window->slotCcsBlock(true);
    const QPointer<BlockForm> before = m_window->blockForm();
    QVERIFY(before);

    useLanguage(QStringLiteral("en"));
    QTRY_VERIFY(!before);
    QVERIFY(m_window->blockForm());
    // The rebuilt block form replaces the old one as the current form.
    QCOMPARE(currentForm(), m_window->blockForm());
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("BLOCKED"));
    QCOMPARE(m_window->headerWidget()->state(), HeaderWidget::Blocked);

    // The controller lifts the block: the new screen is the one reset.
    m_window->slotCcsBlock(false);
    // Lifting the block resets the header of the block form that is on show now.
    QCOMPARE(m_window->headerWidget()->state(), HeaderWidget::Normal);
}

void TstLanguage::openDialogDelaysTheRebuild()
{
    // The menu is current; a modal dialog is opened over it before the switch.
    const QPointer<BaseForm> menu = currentForm();
    QPointer<MessageDialog> dialog
        = new MessageDialog(QStringLiteral("?"), MessageDialog::Question, m_window.get());
    dialog->show();
    QTRY_VERIFY(QApplication::activeModalWidget());

    useLanguage(QStringLiteral("en"));
    // A fixed wait, because the check is that nothing happens, so there is no condition to poll.
    QTest::qWait(100);
    // The menu is not destroyed while the modal dialog is open.
    QVERIFY(menu);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("МЕНЮ"));

    dialog->reject();
    // Rejecting the dialog lets the delayed rebuild run, which destroys the old menu.
    QTRY_VERIFY(!menu);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("MENU"));
}

QTEST_MAIN(TstLanguage)
#include "tst_language.moc"
