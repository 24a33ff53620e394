/*
 * Builds the panel's single frameless 640×480 window: a header, the title bar, the stacked forms
 * and the footer, stacked from top to bottom. It turns the controller's requests from the
 * parameter handler into forms and dialogs and handles the Start and Stop keys. It also shows the
 * block or restart screen while the controller reports those states. Each key release restarts an
 * idle timer that later returns to the state screens or the block or restart screen, and lights
 * the keypad and the backlight. Parameters go through GuiContext's store, and every parameter
 * reads as 0 when there is no store.
 */
#include "mainwindow.h"

#include "baseform.h"
#include "blockform.h"
#include "common.h"
#include "footerwidget.h"
#include "guicontext.h"
#include "headermainwindow.h"
#include "messagedialog.h"
#include "parameters.h"
#include "parametershandler.h"
#include "platformconfig.h"
#include "progressbardialog.h"
#include "restartform.h"
#include "revozardialog.h"
#include "stackedform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Set by the constructor and cleared only by the destructor of that same window, so instance() is
// null before the window is built and after it is destroyed.
MainWindow *mainWindow = nullptr;

constexpr int screenWidth = 640;
constexpr int screenHeight = 480;
// Idle time before slotShowForm returns: 300000 ms is five minutes, and the 30000 ms below (30 s)
// applies while blocked or awaiting a restart.
constexpr int idleReturnMs = 300000;
constexpr int idleReturnBlockedMs = 30000;
// After the last key release, the keypad light stays on for a minute.
constexpr int keyLightMs = 60000;
// Backlight ramp: each tick of this interval can raise the level by one step.
constexpr int backlightStepMs = 200;
// Delay after the main menu is built before the finished-update message is checked.
constexpr int updateCheckDelayMs = 500;

// Parameters the window reads and writes.
constexpr quint16 paramState = 13;
constexpr quint16 paramVsdLink = 702;
constexpr quint16 paramVsdType = 685;
constexpr quint16 paramStopCommand = 592;
constexpr quint16 paramStartCommand = 593;
constexpr quint16 paramCondition = 633;
constexpr quint16 paramPreventCode = 635;
constexpr quint16 paramHoldSeconds = 473;
constexpr quint16 paramSoftwareVersion = 541;
constexpr quint16 paramUpdateState = 757;
constexpr quint16 paramErrorShown = 765;
constexpr quint16 paramBlockReset = 774;
constexpr quint16 paramConfirmRequired = 782;
constexpr quint16 paramAdaptation = 783;
constexpr quint16 paramCoreBuild = 1104;
constexpr quint16 paramDimLevel = 1208;
constexpr quint16 paramBrightLevel = 1209;
constexpr quint16 paramPreventFlags = 1360;
constexpr quint16 paramDeviationReason = 1513;
constexpr quint16 paramDeviationValue = 1514;
constexpr quint16 paramKeyLock = 2051;
constexpr quint16 paramLogCopy = 594;
constexpr quint16 paramVsdUpdate = 2154;
constexpr quint16 paramRevozarRequest = 1326;
constexpr quint16 paramIntakePressure = 15002;
constexpr quint16 paramIntakePressureLimit = 215;
// The intake-pressure protection may prevent a start that the pressure
// itself then allows.
constexpr quint16 intakePressurePrevent = 209;

// Values of paramCondition that createMainMenu maps to the restart and block screens.
constexpr int conditionRestart = 2;
constexpr int conditionBlocked = 3;
// The drive type for which showMessageAdaptation asks for an adaptation run.
constexpr int vsdDanfoss = 2;

// Both paths are passed through PlatformConfig::sysfsPath by writeSysfs.
const char keyLightPath[] = "/sys/class/leds/hl-key/brightness";
const char backlightPath[] = "/sys/class/backlight/backlight.5/brightness";

// Any kind other than Error and Warning, Info included, opens an information dialog.
MessageDialog::MsgType dialogType(MainWindow::MessageKind kind)
{
    switch (kind) {
    case MainWindow::Error:
        return MessageDialog::Error;
    case MainWindow::Warning:
        return MessageDialog::Warning;
    default:
        return MessageDialog::Information;
    }
}

} // namespace

// Optional factory for the USB dialog; while it is empty, slotShowUsbConnectDialog shows nothing.
std::function<Dialog *(QWidget *)> MainWindow::usbConnectDialog;

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_header(new HeaderMainWindow(this))
    , m_headerWidget(new HeaderWidget(this))
    , m_stackedForm(new StackedForm)
    , m_footer(new FooterWidget(this))
{
    mainWindow = this;
    // Publishes the starting link state, so GuiContext agrees with this window before
    // setCoreConnected first runs.
    GuiContext::setCoreConnected(m_coreConnected);
    // Lets MessageKind values be carried by queued connections.
    qRegisterMetaType<MessageKind>();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowFlags(Qt::FramelessWindowHint);
    setFixedSize(screenWidth, screenHeight);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_header);
    layout->addWidget(m_headerWidget);
    // The stretch of 1 gives the forms all the height the bars leave.
    layout->addLayout(m_stackedForm, 1);
    layout->addWidget(m_footer);

    connect(m_headerWidget, &HeaderWidget::signalKeyLeftPress, m_stackedForm, &StackedForm::slotPrevForm);
    connect(m_headerWidget, &HeaderWidget::signalKeyRightPress, m_stackedForm, &StackedForm::slotNextForm);
    connect(m_stackedForm, &StackedForm::signalFormsReplaced, this, &MainWindow::forgetReplacedForms);
    // At the start of the route, Back is decided by slotRootBack.
    connect(m_stackedForm, &StackedForm::signalRootBack, this, &MainWindow::slotRootBack);
    // After the edit that asked for it has closed.
    connect(m_stackedForm, &StackedForm::signalAdaptationNeeded, this, &MainWindow::showMessageAdaptation,
            Qt::QueuedConnection);
    // The title, footer text and page arrows follow whichever form the stack shows.
    connect(m_stackedForm, &StackedForm::setTextTitle, m_headerWidget, &HeaderWidget::setTextTitle);
    connect(m_stackedForm, &StackedForm::setTextInfo, m_footer, &FooterWidget::setTextInfo);
    connect(m_stackedForm, &StackedForm::signalSwitchPage, m_headerWidget,
            &HeaderWidget::setVisibleSwitchPage);

    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &MainWindow::slotShowForm);
    m_keyLightTimer.setSingleShot(true);
    m_keyLightTimer.setInterval(keyLightMs);
    // A minute after the last key release, the keypad light is switched by calling
    // slotSetHlKeyboard with no argument.
    connect(&m_keyLightTimer, &QTimer::timeout, this, [this] { slotSetHlKeyboard(); });
    m_backlightTimer.setSingleShot(true);
    m_backlightTimer.setInterval(backlightStepMs);
    // Each tick calls slotSetBacklight again, which continues a ramp that call started.
    connect(&m_backlightTimer, &QTimer::timeout, this, [this] { slotSetBacklight(); });
    m_holdTimer.setSingleShot(true);
    // Installing a translator delivers a language change for removing the
    // old one and another for the new one: the forms are rebuilt once.
    m_languageTimer.setSingleShot(true);
    m_languageTimer.setInterval(0);
    connect(&m_languageTimer, &QTimer::timeout, this, &MainWindow::rebuildFormsInLanguage);

    // The ramp starts from the bright level read from the store, or from 0 with no store.
    m_backlight = int(value(paramBrightLevel));
    connectHandler();
    // Acts as a first key release: it starts the idle timer and lights the keypad.
    slotKeyRelease();
    // For its first millisecond, a slotShowForm call only logs and returns, because the hold timer
    // is running.
    m_holdTimer.start(1);
}

// The controller's requests that the parameter reactions pass on.
void MainWindow::connectHandler()
{
    const Parameters *store = GuiContext::parameters();
    ParametersHandler *handler = store ? store->handler() : nullptr;
    // Without a store or a handler the window still runs, but it receives no controller requests.
    if (!handler)
        return;
    connect(handler, &ParametersHandler::signalCcsBlock, this, &MainWindow::slotCcsBlock);
    connect(handler, &ParametersHandler::signalCcsRestart, this, &MainWindow::slotCcsRestart);
    connect(handler, &ParametersHandler::signalCcsDelay, this, &MainWindow::slotShowForm);
    connect(handler, &ParametersHandler::signalLogCopyStart, this, &MainWindow::slotLogCopyStart);
    connect(handler, &ParametersHandler::signalLogCopyFinish, this, &MainWindow::slotLogCopyFinish);
    connect(handler, &ParametersHandler::signalUpdateVsdStart, this, &MainWindow::slotUpdateVsdStart);
    connect(handler, &ParametersHandler::signalUpdateVsdFinish, this, &MainWindow::slotUpdateVsdFinish);
    connect(handler, &ParametersHandler::signalShowUsbConnectDialog, this,
            &MainWindow::slotShowUsbConnectDialog);
    connect(handler, &ParametersHandler::signalShowErrorDialog, this, &MainWindow::slotShowErrorDialog);
    connect(handler, &ParametersHandler::signalIndicationDelay, this,
            &MainWindow::slotShowIndicationDelayDialog);
    connect(handler, &ParametersHandler::signalRevozarDialog, this, &MainWindow::slotRevozarDialog);
    connect(handler, &ParametersHandler::signalShowUpdateDialog, this, &MainWindow::updateShowDialog);
    connect(handler, &ParametersHandler::signalSetBacklight, this, &MainWindow::slotSetBacklight);
    // The handler's bool reaches slotSetHlKeyboard as an int, so true becomes 1.
    connect(handler, &ParametersHandler::signalSetHlKeyboard, this,
            [this](bool on) { slotSetHlKeyboard(on); });
}

MainWindow::~MainWindow()
{
    // Qt deletes the children only after this body, so the stack is emptied while the window and
    // its children still exist.
    m_stackedForm->removeAllWidgets();
    if (mainWindow == this)
        mainWindow = nullptr;
}

MainWindow *MainWindow::instance()
{
    return mainWindow;
}

float MainWindow::value(quint16 id) const
{
    const Parameters *store = GuiContext::parameters();
    // Without a store, for example, the key lock reads 0 (unlocked) and paramState reads 0, the
    // state in which Start is tried.
    return store ? store->get(id) : 0.0f;
}

void MainWindow::write(quint16 id, float value)
{
    // Without a store the write is dropped.
    if (Parameters *store = GuiContext::parameters())
        store->set(id, value);
}

// ---------------------------------------------------------------------------
// Forms

void MainWindow::addForm(const QList<BaseForm *> &forms, int index, int widgetIndex)
{
    m_stackedForm->openForms(forms, index, widgetIndex);
}

void MainWindow::addForm(BaseForm *form, int widgetIndex)
{
    // The single form is opened as the only page, at index 0.
    addForm(QList<BaseForm *> { form }, 0, widgetIndex);
}

void MainWindow::openForms(const std::function<QList<BaseForm *>()> &factory, int index)
{
    m_stackedForm->openForms(factory, index);
}

void MainWindow::forgetReplacedForms()
{
    const QList<BaseForm *> shown = m_stackedForm->formsList();
    if (shown.contains(m_blockForm))
        m_blockForm = nullptr;
    if (shown.contains(m_restartForm))
        m_restartForm = nullptr;
}

void MainWindow::showMainMenu(int widgetIndex)
{
    if (!GuiContext::mainMenu)
        return;
    m_stackedForm->showRoot(
        [this] {
            // The menu is remembered each time the factory builds it, so slotRootBack can still
            // recognise it after a rebuild.
            m_mainMenu = GuiContext::mainMenu();
            return QList<BaseForm *> { m_mainMenu };
        },
        0, widgetIndex);
}

// Back from the start of the route: the main menu goes to the state
// screens, a form with its own entry in the main menu to that entry, any
// other form to the main menu.
void MainWindow::slotRootBack(BaseForm *shown)
{
    // Example: a form whose mainMenuEntry is -1 opens the menu at row 0, and one whose entry is 4
    // opens it at row 4.
    if (shown && shown == m_mainMenu)
        showMainParamsForm();
    else
        showMainMenu(shown ? qMax(0, shown->mainMenuEntry()) : 0);
}

void MainWindow::createMainMenu()
{
    // The menu is opened with the current form index as its row.
    showMainMenu(m_stackedForm->currentIndexForm());
    // The controller's condition at build time brings up a screen at once: 3 the block screen, 2
    // the restart screen.
    const int condition = int(value(paramCondition));
    if (condition == conditionBlocked)
        slotCcsBlock(true);
    else if (condition == conditionRestart)
        slotCcsRestart(true);
    // Runs once, shortly after the menu is built, so that a just-finished update is reported.
    QTimer::singleShot(updateCheckDelayMs, this, &MainWindow::slotCheckUpdateFinish);
}

void MainWindow::showMainParamsForm()
{
    const BaseForm *first = m_stackedForm->formsList().value(0);
    // Matched by class name: if the state screens already form the root, only the page changes and
    // nothing is rebuilt.
    if (first && QLatin1String(first->metaObject()->className()) == QLatin1String("CurrentMainParamsForm")) {
        if (m_stackedForm->currentIndexForm() != 0)
            m_stackedForm->setCurrentForm(0, -1);
    } else {
        if (!GuiContext::stateScreens)
            return;
        // Otherwise the whole route is replaced by the state screens from their factory.
        m_stackedForm->showRoot(GuiContext::stateScreens, 0, -1);
    }
    // Both paths end with the carousel on; the next key release turns it off again.
    m_stackedForm->setCarouselEnabled(true);
}

void MainWindow::setTextInfo(const QString &text)
{
    m_footer->setTextInfo(text);
}

QString MainWindow::textInfo() const
{
    return m_footer->textInfo();
}

void MainWindow::changeEvent(QEvent *event)
{
    // Every LanguageChange restarts the same zero-interval timer, so the rebuild runs once after a
    // burst of them.
    if (event->type() == QEvent::LanguageChange)
        m_languageTimer.start();
    QWidget::changeEvent(event);
}

// The forms build their texts when they are made: the forms on show are
// made again, keeping the operator on the same form and row. The block and
// restart screens are the window's own and are made again the same way.
// Open dialogs keep their language until they close.
void MainWindow::rebuildFormsInLanguage()
{
    if (QApplication::activeModalWidget()) {
        // While a modal dialog is open, the rebuild waits and is tried again after
        // StackedForm::rebuildRetryMs.
        m_languageTimer.start(StackedForm::rebuildRetryMs);
        return;
    }
    // start(ms) kept the retry interval, so it is set back to 0; otherwise the next language
    // change would wait the retry time too.
    m_languageTimer.setInterval(0);
    if (m_blockForm) {
        // The pointer is cleared first because showBlockForm returns at once while it is set; the
        // restart form is handled the same way.
        m_blockForm = nullptr;
        showBlockForm();
    } else if (m_restartForm) {
        m_restartForm = nullptr;
        showRestartForm();
    } else if (!m_stackedForm->rebuildForms()) {
        qDebug() << "Language change: the forms on show cannot be built anew";
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the window ends the application.
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------
// Inactivity and lighting

void MainWindow::slotKeyRelease()
{
    // Example: while blocked the timer gets 30000 ms, in normal running 300000 ms.
    m_idleTimer.start(m_blocked || m_restart ? idleReturnBlockedMs : idleReturnMs);
    // Any key release stops the carousel; showMainParamsForm turns it on again.
    m_stackedForm->setCarouselEnabled(false);
    m_keyLightTimer.start();
    slotSetHlKeyboard(1);
}

void MainWindow::slotShowForm()
{
    // While m_idleSuspended is set, neither the idle expiry nor signalCcsDelay changes the form.
    if (m_idleSuspended)
        return;
    // The block screen wins when both block and restart are set.
    if (m_blocked) {
        showBlockForm();
        return;
    }
    if (m_restart) {
        showRestartForm();
        return;
    }
    if (m_holdTimer.isActive()) {
        qDebug() << "Delay Show Main Form";
        return;
    }
    showMainParamsForm();
    // Example: with paramHoldSeconds at 10 the hold runs 10000 ms, and a signalCcsDelay during
    // that time only logs.
    m_holdTimer.start(int(value(paramHoldSeconds)) * 1000);
}

void MainWindow::slotSetHlKeyboard(int on)
{
    // Any nonzero value counts as on, and asking for the state already set writes nothing.
    if ((on != 0) == m_keyLight)
        return;
    m_keyLight = on != 0;
    writeSysfs(QLatin1String(keyLightPath), on);
    // Turning the light on starts the backlight ramp; turning it off drops the backlight to the
    // dim level.
    slotSetBacklight(on != 0);
}

void MainWindow::slotSetBacklight(bool on)
{
    const int bright = int(value(paramBrightLevel));
    // Example, with on true, level 3 and bright 6: each call below the bright level adds one step
    // and writes it (4, 5, 6), restarting the tick each time.
    if (on && m_backlight < bright) {
        ++m_backlight;
        m_backlightTimer.start();
    } else {
        // Off, or already at the bright level, the level is set outright: the dim level when off,
        // the bright level when on, which also pulls a level above bright down.
        m_backlight = on ? bright : int(value(paramDimLevel));
    }
    writeSysfs(QLatin1String(backlightPath), m_backlight);
}

// A lighting file the hardware lacks is skipped without a message.
void MainWindow::writeSysfs(const QString &path, int value)
{
    QFile file(PlatformConfig::instance().sysfsPath(path));
    // The value is written as decimal text, 6 as "6".
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(QByteArray::number(value));
}

// ---------------------------------------------------------------------------
// Start and Stop keys

void MainWindow::slotStartCcs()
{
    qDebug() << "Start CCS";
    // Any lock value of 1 or more blocks Start, while Stop below is blocked only at exactly 2.
    if (value(paramKeyLock) >= 1) {
        showLockButtonDialog();
        return;
    }
    // A start queued now would run whenever the link returns, perhaps
    // minutes later, in front of people who saw nothing happen.
    if (!GuiContext::isCoreConnected()) {
        showMessage(Error,
                    QStringLiteral("%1\n%2").arg(QObject::tr("ПУСК ЗАПРЕЩЕН"),
                                                 QObject::tr("Нет связи с контроллером")));
        showMainParamsForm();
        return;
    }
    // A start is tried only when paramState is 0; otherwise the key just returns to the main
    // screen.
    if (int(value(paramState)) == 0) {
        if (isPrevent()
            && !(isProtectionPreventOnly(intakePressurePrevent)
                 && value(paramIntakePressure) >= value(paramIntakePressureLimit)))
            showPreventParamDialog();
        // Unconfirmed settings end the start here, with the wizard left open instead of the main
        // screen.
        if (isUnconfirmedParams())
            return;
        const QString prompt = QObject::tr("Введите пароль") + QObject::tr(" для запуска СУ");
        // The start command is written only after the password check grants access to it.
        if (GuiContext::hasAccess(this, paramStartCommand, 1, prompt)) {
            // Starting from the blocked state first writes the block reset, then start command 2.
            if (m_blocked)
                write(paramBlockReset, 1);
            write(paramStartCommand, 2);
            emit signalStartCommand();
        }
    }
    showMainParamsForm();
}

void MainWindow::slotStopCcs()
{
    qDebug() << "Stop CCS";
    if (int(value(paramKeyLock)) == 2) {
        showLockButtonDialog();
    } else if (!GuiContext::isCoreConnected()) {
        // The image may be stale: the motor may run whatever it says. A stop
        // is always safe to send late.
        write(paramStopCommand, 2);
        emit signalStopCommand();
        showMessage(Warning,
                    QStringLiteral("%1\n%2").arg(QObject::tr("Нет связи с контроллером"),
                                                 QObject::tr("Команда ОСТАНОВ будет отправлена при "
                                                             "восстановлении связи")));
    } else if (m_blocked) {
        // While blocked, Stop only brings back the block screen.
        showBlockForm();
    } else if (int(value(paramState)) == 0 && !m_restart) {
        // At paramState 0 with no restart pending there is nothing to stop.
        showMainParamsForm();
    } else {
        // The motor is running or a restart is pending, so the stop is written and signalled.
        write(paramStopCommand, 2);
        emit signalStopCommand();
        // The main screen's condition panel shows the stop under way.
        showMainParamsForm();
    }
}

void MainWindow::setCoreConnected(bool connected)
{
    // A repeated report of the same link state changes nothing.
    if (connected == m_coreConnected)
        return;
    m_coreConnected = connected;
    GuiContext::setCoreConnected(connected);
    m_header->setCoreConnected(connected);
    m_headerWidget->setLinkLost(!connected);
    // Style sheet rules can select on the "stale" property, but the change only shows after the
    // repolish.
    setProperty("stale", !connected);
    repolishAll();
}

void MainWindow::repolishAll()
{
    QStyle *appStyle = style();
    appStyle->unpolish(this);
    appStyle->polish(this);
    // Every descendant is polished again, because a property selector on the window reaches a
    // child only when that child is repolished.
    for (QWidget *widget : findChildren<QWidget *>()) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

bool MainWindow::isPrevent() const
{
    // Only the low 16 bits of the flags count, so 0x10000 alone is no prevent; a nonzero code,
    // drive type 0 or a drive link of 0 also prevent.
    return (quint32(value(paramPreventFlags)) & 0xFFFF) != 0 || value(paramPreventCode) != 0.0f
        || int(value(paramVsdType)) == 0 || value(paramVsdLink) == 0.0f;
}

bool MainWindow::isProtectionPreventOnly(quint16 id) const
{
    // Returns true when every other listed prevent reads 0, and also when the list is empty; id
    // itself may hold any value.
    for (int prevent : Common::preventIdsList())
        if (prevent != id && value(quint16(prevent)) != 0.0f)
            return false;
    return true;
}

bool MainWindow::isUnconfirmedParams()
{
    // Checked only when confirmation is required (1) and a check is installed; with no check
    // installed, the parameters count as confirmed.
    if (int(value(paramConfirmRequired)) != 1 || !GuiContext::isConfirmed || GuiContext::isConfirmed())
        return false;
    // Modal: the wizard opens only after the operator closes the message.
    execMessage(
        Error,
        QStringLiteral("%1\n%2").arg(QObject::tr("ПУСК ЗАПРЕЩЕН"),
                                     QObject::tr("Необходимо подтвердить параметры в мастере настроек")));
    if (GuiContext::settingsWizard)
        openForms([] { return QList<BaseForm *> { GuiContext::settingsWizard() }; }, 0);
    return true;
}

void MainWindow::showLockButtonDialog()
{
    // The lock value selects the button's name through Common.
    showMessage(Warning,
                QStringLiteral("%1 %2 %3")
                    .arg(QObject::tr("Кнопка"), Common::getTextLockButton(quint16(value(paramKeyLock))),
                         QObject::tr("заблокирована!")));
}

void MainWindow::showPreventParamDialog()
{
    showMessage(Error, QStringLiteral("%1\n%2").arg(QObject::tr("ПУСК ЗАПРЕЩЕН"), Common::getTextPrevent()));
}

// ---------------------------------------------------------------------------
// Blocked and restart states

void MainWindow::slotCcsBlock(bool block)
{
    // Leaving the block: a shown block form is reset, and the header goes back to Normal unless
    // the restart still holds it.
    if (m_blocked && !block) {
        if (m_blockForm) {
            m_blockForm->resetBlock();
            // The carousel resumes only once the idle timer has run out, that is when no key was
            // released within the idle time.
            if (!m_idleTimer.isActive())
                m_stackedForm->setCarouselEnabled(true);
        } else if (!m_restart) {
            m_headerWidget->setState(HeaderWidget::Normal);
        }
    }
    if (block)
        showBlockForm();
    m_blocked = block;
}

void MainWindow::slotCcsRestart(bool restart)
{
    if (m_restart && !restart) {
        if (m_restartForm) {
            m_restartForm->closeForm();
            if (!m_idleTimer.isActive())
                m_stackedForm->setCarouselEnabled(true);
        } else if (!m_blocked) {
            m_headerWidget->setState(HeaderWidget::Normal);
        }
    }
    if (restart)
        showRestartForm();
    m_restart = restart;
}

void MainWindow::showBlockForm()
{
    // At most one block form at a time; the language rebuild clears the pointer to make a new one.
    if (m_blockForm)
        return;
    auto *form = new BlockForm;
    addForm(form, -1);
    m_blockForm = form;
}

void MainWindow::showRestartForm()
{
    if (m_restartForm)
        return;
    auto *form = new RestartForm;
    addForm(form, -1);
    m_restartForm = form;
}

// ---------------------------------------------------------------------------
// Messages the controller asks for

void MainWindow::slotShowErrorDialog(int code)
{
    // The error-shown parameter is written back to 0 on every request, repeated ones included.
    write(paramErrorShown, 0);
    // A code already on screen is not shown twice; when its dialog is destroyed m_errorCode
    // returns to 0, so the same code can show again later.
    if (code == m_errorCode)
        return;
    m_errorCode = code;
    MessageDialog *dialog = showMessage(Error, Common::getTextErrorSlave(code));
    connect(dialog, &QObject::destroyed, this, &MainWindow::slotErrorDialogClosed);
}

void MainWindow::slotErrorDialogClosed()
{
    m_errorCode = 0;
}

void MainWindow::slotShowIndicationDelayDialog()
{
    const Parameters *store = GuiContext::parameters();
    const ParameterDef *def = store->getParameter(paramDeviationValue);
    // The deviation value is shown with its validity, or as empty text if the parameter is
    // unknown.
    const QString valueText = def ? Common::getTextValue(def->value(), def, def->validity) : QString();
    execMessage(Warning,
                QStringLiteral("%1\n%2\n%3")
                    .arg(QObject::tr("ОТКЛОНЕНИЕ ОТ РАБОЧИХ ПАРАМЕТРОВ"), valueText,
                         Common::getTextReasonStop(int(value(paramDeviationReason)))));
    // The reason is cleared only after the operator closes the dialog.
    write(paramDeviationReason, 0);
}

void MainWindow::slotCheckUpdateFinish()
{
    // Only update state 2 triggers the message, and writing 0 makes it show once.
    if (int(value(paramUpdateState)) != 2)
        return;
    write(paramUpdateState, 0);
    // Example: version 12 and build 345 show as "12.0.345"; 'g' drops the fraction of whole
    // values.
    showMessage(Info,
                QStringLiteral("%1\n%2: %3.0.%4")
                    .arg(QObject::tr("Обновление ПО завершено!"), Common::getTextFromId(paramSoftwareVersion),
                         QString::number(double(value(paramSoftwareVersion)), 'g'),
                         QString::number(double(value(paramCoreBuild)), 'g')));
}

void MainWindow::showMessageAdaptation()
{
    // Again only the low 16 bits of the adaptation flags count.
    if (int(value(paramVsdType)) == vsdDanfoss && (quint32(value(paramAdaptation)) & 0xFFFF) != 0)
        showMessage(Info, QObject::tr("Внимание!\n") + QObject::tr("Необходимо провести автоадаптацию"));
}

void MainWindow::slotLogCopyStart()
{
    showProgressDialog(QObject::tr("Копирование архивов:"), paramLogCopy);
}

void MainWindow::slotLogCopyFinish()
{
    showMessage(Info, QObject::tr("Копирование архивов завершено!"));
}

void MainWindow::slotUpdateVsdStart()
{
    showProgressDialog(QObject::tr("Обновление ПО ЧРП:"), paramVsdUpdate);
}

void MainWindow::slotUpdateVsdFinish()
{
    showMessage(Info, QObject::tr("Обновление ЧРП завершено!"));
}

void MainWindow::updateShowDialog()
{
    showProgressDialog(QObject::tr("Обновление ПО:"), paramUpdateState);
}

void MainWindow::slotRevozarDialog()
{
    auto *dialog = new RevozarDialog(QObject::tr("АКТИВАЦИИ СПЕЦАЛГОРИТМОВ:"), this, paramRevozarRequest);
    dialog->show();
}

void MainWindow::slotShowUsbConnectDialog()
{
    if (usbConnectDialog)
        usbConnectDialog(this)->show();
}

void MainWindow::showProgressDialog(const QString &title, quint16 id)
{
    // Shown without waiting, with the window as its parent.
    auto *dialog = new ProgressBarDialog(title, this, id, true);
    dialog->show();
}

MessageDialog *MainWindow::showMessage(MessageKind kind, const QString &text)
{
    // signalMessage goes out for every message, modal or not, before its dialog opens.
    emit signalMessage(kind, text);
    auto *dialog = new MessageDialog(text, dialogType(kind), this);
    dialog->show();
    // Returned so that a caller can react to the dialog's destruction, as slotShowErrorDialog
    // does.
    return dialog;
}

void MainWindow::execMessage(MessageKind kind, const QString &text)
{
    emit signalMessage(kind, text);
    MessageDialog dialog(text, dialogType(kind), this);
    // The dialog lives on the stack, so deleting it on close would destroy it twice.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Blocks until the dialog closes, and only then does the caller go on.
    dialog.exec();
}
