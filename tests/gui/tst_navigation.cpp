#include "baseform.h"
#include "guicontext.h"
#include "headermainwindow.h"
#include "headerwidget.h"
#include "mainwindow.h"
#include "pushbutton.h"
#include "stackedform.h"
#include "storefixture.h"

#include <QLabel>
#include <QMovie>
#include <QtTest>

using Writes = QVector<QPair<quint16, float>>;

namespace {

// A form with a few plain buttons; each opens a TestForm sibling.
class TestForm : public BaseForm
{
    Q_OBJECT
public:
    explicit TestForm(int buttons, const QString &title = QStringLiteral("test"))
        : m_buttons(buttons)
    {
        setTitle(title);
        setObjectName(QStringLiteral("TestForm"));
    }

    int backCount = 0;

public slots:
    void createForm() override
    {
        for (int i = 0; i < m_buttons; ++i)
            addButton(QStringLiteral("child %1").arg(i));
    }
    void setFormsList() override
    {
        QList<BaseForm *> forms;
        for (int i = 0; i < m_buttons; ++i)
            forms << new TestForm(0, QStringLiteral("child %1").arg(i));
        BaseForm::setFormsList(forms);
    }
    void returnBackForm() override { ++backCount; }

private:
    int m_buttons;
};

// A parent found by its class name when going back.
class ParentForm : public TestForm
{
    Q_OBJECT
public:
    ParentForm()
        : TestForm(3, QStringLiteral("parent"))
    { }
};

} // namespace

class TstNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void singleFormHidesArrowsAndSlider();
    void pagingWrapsBothWays();
    void carouselFollowsItsPeriod_data();
    void carouselFollowsItsPeriod();
    void upAndDownWrap();
    void formWithoutRowsIgnoresKeys();
    void goingBackFocusesTheChildsButton();
    void startKey_data();
    void startKey();
    void stopKey_data();
    void stopKey();
    void lostLinkRefusesStartQueuesStopAndMarksTheWindow();
    void wellNameLeavesUnreportedNumbersEmpty();
    void idleReturnWaitsForTheHoldTimer();
    void errorCodeShownOnceUntilClosed();
    void everyImageLoads();

private:
    Writes takeWrites();

    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QSignalSpy> m_writes;
};

void TstNavigation::init()
{
    m_store = std::make_unique<StoreFixture>();
    GuiContext::setParameters(m_store->params.get());
    GuiContext::mainMenu = [] { return new TestForm(3, QStringLiteral("menu")); };
    m_writes = std::make_unique<QSignalSpy>(m_store->params.get(), &Parameters::signalParamWrite);
    m_window = std::make_unique<MainWindow>();
    m_window->show();
}

void TstNavigation::cleanup()
{
    m_window.reset();
    GuiContext::mainMenu = nullptr;
    GuiContext::isAccess = nullptr;
    m_writes.reset();
    m_store.reset();
}

Writes TstNavigation::takeWrites()
{
    Writes taken;
    for (const QList<QVariant> &write : qAsConst(*m_writes))
        taken << qMakePair(write.at(0).value<quint16>(),
                           unTypeData::fromWord(write.at(1).toUInt()).toFloat());
    m_writes->clear();
    return taken;
}

void TstNavigation::singleFormHidesArrowsAndSlider()
{
    m_window->addForm(new TestForm(2), -1);
    StackedForm *stack = m_window->stackedForm();
    QVERIFY(!stack->isSliderVisible());
    QVERIFY(m_window->headerWidget()->findChild<QLabel *>("leftPageLabel_")->isHidden());
    stack->slotNextForm();
    stack->slotPrevForm();
    QCOMPARE(stack->currentIndexForm(), 0);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("TEST"));
}

void TstNavigation::pagingWrapsBothWays()
{
    m_window->addForm({ new TestForm(1, "a"), new TestForm(1, "b"), new TestForm(1, "c") }, 0, -1);
    StackedForm *stack = m_window->stackedForm();
    QVERIFY(stack->isSliderVisible());
    QVERIFY(!m_window->headerWidget()->findChild<QLabel *>("leftPageLabel_")->isHidden());
    stack->slotPrevForm();
    QCOMPARE(stack->currentIndexForm(), 2);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("C"));
    stack->slotNextForm();
    QCOMPARE(stack->currentIndexForm(), 0);
    // The keys of the form page too.
    QTest::keyClick(stack->currentForm(), Qt::Key_F7);
    QCOMPARE(stack->currentIndexForm(), 1);
}

void TstNavigation::carouselFollowsItsPeriod_data()
{
    QTest::addColumn<float>("period");
    QTest::addColumn<bool>("running");
    QTest::newRow("off") << 0.0f << false;
    QTest::newRow("5 s") << 5.0f << true;
}

void TstNavigation::carouselFollowsItsPeriod()
{
    QFETCH(float, period);
    QFETCH(bool, running);
    m_store->report(762, period);
    StackedForm *stack = m_window->stackedForm();
    stack->addForm({ new TestForm(1), new TestForm(1) }, 0, -1);
    stack->setCarouselEnabled(true);
    QCOMPARE(stack->isCarouselActive(), running);
    // Any key stops it.
    m_window->slotKeyRelease();
    QVERIFY(!stack->isCarouselActive());
}

void TstNavigation::upAndDownWrap()
{
    auto *form = new TestForm(3);
    m_window->addForm(form, -1);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Up);
    QCOMPARE(form->currentRow(), 2);
    QTest::keyClick(form, Qt::Key_F8);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Down);
    QCOMPARE(form->currentRow(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), form->rowWidget(1));
}

void TstNavigation::formWithoutRowsIgnoresKeys()
{
    auto *form = new TestForm(0);
    m_window->addForm(form, -1);
    QTest::keyClick(form, Qt::Key_Down);
    form->mousePress(2);
    QCOMPARE(form->currentRow(), 0);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(form->backCount, 1);
}

void TstNavigation::goingBackFocusesTheChildsButton()
{
    auto *menu = new TestForm(3, "menu");
    m_window->addForm(menu, -1);
    // Enter on the third button opens the third child among its siblings.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), menu->rowWidget(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), 2);
    QCOMPARE(m_window->headerWidget()->title(), QStringLiteral("CHILD 2"));
    QTest::qWait(10);

    // Back to a first-level parent, built anew alone.
    auto *parent = new TestForm(3, "menu");
    m_window->addForm(parent, -1);
    QCOMPARE(parent->currentRow(), 2);

    // Back to a deeper parent, found by its class in its siblings' list.
    QTest::keyClick(parent, Qt::Key_Up);
    QTRY_COMPARE(QApplication::focusWidget(), parent->rowWidget(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_window->stackedForm()->currentIndexForm(), 1);
    auto *deeper = new ParentForm;
    m_window->addForm(QList<BaseForm *> { new TestForm(0), deeper }, QStringLiteral("ParentForm"));
    QCOMPARE(m_window->stackedForm()->currentForm(), deeper);
    QCOMPARE(deeper->currentRow(), 1);
}

void TstNavigation::startKey_data()
{
    QTest::addColumn<float>("keyLock");
    QTest::addColumn<float>("state");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<int>("messages");
    QTest::addColumn<Writes>("writes");

    const Writes start { { 593, 2.0f } };
    QTest::newRow("stopped, granted") << 0.0f << 0.0f << true << 1 << start; // prevented: no drive
    QTest::newRow("stopped, refused") << 0.0f << 0.0f << false << 1 << Writes {};
    QTest::newRow("running: nothing to start") << 0.0f << 3.0f << true << 0 << Writes {};
    QTest::newRow("key locked") << 1.0f << 0.0f << true << 1 << Writes {};
    QTest::newRow("key locked for both") << 2.0f << 0.0f << true << 1 << Writes {};
}

void TstNavigation::startKey()
{
    QFETCH(float, keyLock);
    QFETCH(float, state);
    QFETCH(bool, granted);
    QFETCH(int, messages);
    QFETCH(Writes, writes);

    m_store->report(2051, keyLock);
    m_store->report(13, state);
    GuiContext::isAccess = [granted](QWidget *, quint16 id, int mode, const QString &) {
        return id == 593 && mode == 1 && granted;
    };
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    takeWrites();
    m_window->slotStartCcs();
    QCOMPARE(shown.size(), messages);
    QCOMPARE(takeWrites(), writes);
}

void TstNavigation::stopKey_data()
{
    QTest::addColumn<float>("keyLock");
    QTest::addColumn<float>("state");
    QTest::addColumn<bool>("stopSent");

    QTest::newRow("running") << 0.0f << 3.0f << true;
    QTest::newRow("start key locked only") << 1.0f << 3.0f << true;
    QTest::newRow("both keys locked") << 2.0f << 3.0f << false;
    QTest::newRow("already stopped") << 0.0f << 0.0f << false;
}

void TstNavigation::stopKey()
{
    QFETCH(float, keyLock);
    QFETCH(float, state);
    QFETCH(bool, stopSent);

    m_store->report(2051, keyLock);
    m_store->report(13, state);
    takeWrites();
    m_window->slotStopCcs();
    const auto writes = takeWrites();
    QCOMPARE(writes.contains(qMakePair(quint16(592), 2.0f)), stopSent);
    QCOMPARE(writes.size(), stopSent ? 1 : 0);
}

void TstNavigation::lostLinkRefusesStartQueuesStopAndMarksTheWindow()
{
    auto *title = m_window->headerWidget()->findChild<QLabel *>(QStringLiteral("titleLabel_"));
    const QString formTitle = title->text();
    m_store->report(13, 0.0f);
    GuiContext::isAccess = [](QWidget *, quint16, int, const QString &) { return true; };
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    takeWrites();

    m_window->setCoreConnected(false);
    QVERIFY(m_window->property("stale").toBool());
    QCOMPARE(title->text(), QStringLiteral("НЕТ СВЯЗИ С КОНТРОЛЛЕРОМ"));

    m_window->slotStartCcs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.last().at(1).toString(), QStringLiteral("ПУСК ЗАПРЕЩЕН\nНет связи с контроллером"));
    QVERIFY(takeWrites().isEmpty());

    // The image says stopped, but it is stale: the stop is queued anyway.
    m_window->slotStopCcs();
    QCOMPARE(takeWrites(), (Writes { { 592, 2.0f } }));
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.last().at(1).toString().contains(QStringLiteral("будет отправлена")));

    m_window->setCoreConnected(true);
    QVERIFY(!m_window->property("stale").toBool());
    QCOMPARE(title->text(), formTitle);
}

void TstNavigation::wellNameLeavesUnreportedNumbersEmpty()
{
    auto *wellName = m_window->headerMainWindow()->findChild<QLabel *>(QStringLiteral("wellNameLabel_"));
    m_window->headerMainWindow()->slotUpdateValue();
    QCOMPARE(wellName->text(), QStringLiteral("М-е- куст- скв-"));
    m_store->report(515, 12.0f);
    m_store->report(517, 1234.0f);
    m_window->headerMainWindow()->slotUpdateValue();
    QCOMPARE(wellName->text(), QStringLiteral("М-е-12 куст- скв-1234"));
}

void TstNavigation::idleReturnWaitsForTheHoldTimer()
{
    int screensBuilt = 0;
    GuiContext::stateScreens = [&screensBuilt] {
        ++screensBuilt;
        return QList<BaseForm *> { new TestForm(1, "state") };
    };
    m_store->report(473, 60);
    // The hold timer of the start runs out at once.
    QTRY_VERIFY(!m_window->isHoldTimerActive());
    m_window->slotShowForm();
    QCOMPARE(screensBuilt, 1);
    QVERIFY(m_window->isHoldTimerActive());

    QTest::ignoreMessage(QtDebugMsg, "Delay Show Main Form");
    m_window->slotShowForm();
    QCOMPARE(screensBuilt, 1);
    GuiContext::stateScreens = nullptr;
}

void TstNavigation::errorCodeShownOnceUntilClosed()
{
    QSignalSpy shown(m_window.get(), &MainWindow::signalMessage);
    m_window->slotShowErrorDialog(5);
    m_window->slotShowErrorDialog(5);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(takeWrites().count(qMakePair(quint16(765), 0.0f)), 2);
    m_window->slotErrorDialogClosed();
    m_window->slotShowErrorDialog(5);
    QCOMPARE(shown.size(), 2);
}

void TstNavigation::everyImageLoads()
{
    const QDir images(QStringLiteral(":/images"));
    QVERIFY(images.entryList().size() >= 16);
    for (const QString &name : images.entryList())
        QVERIFY2(!QPixmap(images.filePath(name)).isNull(), qPrintable(name));
    QMovie loading(QStringLiteral(":/images/loading"));
    QVERIFY(loading.isValid());
    QVERIFY(loading.frameCount() > 1);
}

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
