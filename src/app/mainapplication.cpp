/*
 * Builds and runs the panel's application object: the constructor sets paths, style, fonts and the
 * revision, then init brings up the splash screen, the store, the event cache, the link thread and
 * NTP in that order. The first end of synchronisation shows the main window and opens the
 * listeners. Later, parameter-handler signals drive the rest: a protocol change rebuilds the SCADA
 * map, a language change reloads the translator, and update requests and wait dialogs come and go.
 * When the event loop ends, quitApplication stops the SCADA and link threads within fixed
 * deadlines, then deletes the listeners and windows.
 */
#include "mainapplication.h"

#include "accessdialog.h"
#include "basestatusform.h"
#include "buildinfo.h"
#include "commandserver.h"
#include "common.h"
#include "database.h"
#include "guicontext.h"
#include "headermainwindow.h"
#include "keyboard.h"
#include "log_event.h"
#include "logmenu.h"
#include "mainmenu.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "NtpClient.h"
#include "parameters.h"
#include "parameterscheck.h"
#include "parametershandler.h"
#include "platformconfig.h"
#include "progressbardialog.h"
#include "scadamaps.h"
#include "server.h"
#include "settingswizardform.h"
#include "spidriver.h"
#include "spithread.h"
#include "splashscreen.h"
#include "threadfinish.h"
#include "unixsignalnotifier.h"
#include "update.h"
#include "usbconnectdialog.h"

#include <csignal>
#include <limits>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QSettings>
#include <QThread>
#include <QTranslator>

namespace {
// Five minutes in milliseconds; the access level falls back to zero once this passes without a key
// press or touch.
constexpr int accessTimeoutMs = 300000;
constexpr quint16 paramAccessLevel = 572;
constexpr quint16 paramProtection = 571;
constexpr quint16 paramStationState = 13;
constexpr quint16 paramOilCompany = 1330;
constexpr quint16 paramBlockReset = 774;
// Value of ParameterDef::operation for parameters that isAccess refuses while parameter 13 is
// nonzero, unless 1330 is 4.
constexpr quint8 operationStoppedOnly = 3;
// The controller applies some commands (parameter 761) in steps that each
// raise and clear the request: their dialog stays up at least this long.
constexpr quint16 paramStepwiseCommand = 761;
constexpr qint64 stepwiseDialogMs = 20000;
// A wait dialog appears only after this delay, so one removed sooner is never shown.
constexpr int waitDialogShowDelayMs = 100;
// Whatever a client or the controller does, the panel ends within 2 s of
// being asked to: each thread it waits for gets this long, the link a
// little more than its 500 ms reply time-out. The threads are waited for
// while serving the calls they may be blocked on (the link hands values
// over by blocking queued calls).
constexpr int scadaThreadDeadlineMs = 400;
constexpr int spiThreadDeadlineMs = 700;
} // namespace

MainApplication::MainApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    installSignalHandler();
    setApplicationName(QStringLiteral("zcu_gui"));
    setOrganizationName(QStringLiteral("Velmora"));
    setApplicationVersion(QStringLiteral(ZCU_VERSION));
    // Every QSettings created later without a format argument uses INI files.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Hiding the splash screen or closing windows does not end the loop; only quit does, and
    // aboutToQuit then runs quitApplication.
    setQuitOnLastWindowClosed(false);
    checkDir();
    qWarning("*** Run application! ***");
    setStyleApplication();
    setFontsApplication();
    setRevision();
    connect(this, &QCoreApplication::aboutToQuit, this, &MainApplication::quitApplication);
}

MainApplication::~MainApplication()
{
    qDebug().noquote() << QStringLiteral("~%1").arg(QLatin1String(metaObject()->className()));
}

MainApplication *MainApplication::getInstance()
{
    // The static_cast holds only because main constructs a MainApplication as the one application
    // object.
    return static_cast<MainApplication *>(QCoreApplication::instance());
}

void MainApplication::installSignalHandler()
{
    m_signalNotifier = new UnixSignalNotifier(this);
    connect(m_signalNotifier, &UnixSignalNotifier::signalReceived, this, [](int signalNumber) {
        // Other signals the notifier reports are ignored; these two end the event loop through
        // quit.
        if (signalNumber != SIGINT && signalNumber != SIGTERM)
            return;
        qWarning("SIGINT");
        QCoreApplication::quit();
    });
}

void MainApplication::checkDir()
{
    m_applicationDir = applicationDirPath();
    m_resourcesPath = m_applicationDir + QStringLiteral("/resources");
    // Relative paths used later resolve against the executable's directory, not the directory the
    // panel was started from.
    QDir::setCurrent(m_applicationDir);
    m_externalPath = PlatformConfig::instance().externalPath();
}

void MainApplication::setStyleApplication()
{
    QFile file(QStringLiteral(":/styles/main"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray sheet = file.readAll();
    // Anything from the first NUL byte on is cut off, so it does not end up in the style sheet
    // text.
    const int nul = sheet.indexOf('\0');
    if (nul >= 0)
        sheet.truncate(nul);
    // The sheet's %1, %2 and %3 receive 20, 16 and 24 in that order, since each arg fills the
    // lowest-numbered placeholder left.
    setStyleSheet(QString::fromUtf8(sheet).arg(20).arg(16).arg(24));
}

void MainApplication::setFontsApplication()
{
    QFontDatabase::addApplicationFont(m_applicationDir + QStringLiteral("/fonts/OpenSansCondensed-Bold.ttf"));
}

void MainApplication::setRevision()
{
    m_revision = revisionNumber(QStringLiteral(ZCU_SOURCE_REVISION));
    // Logged as eight hexadecimal digits with leading zeros.
    qDebug().noquote() << QStringLiteral("Revision %1").arg(m_revision, 8, 16, QLatin1Char('0'));
}

quint32 MainApplication::revisionNumber(const QString &revision)
{
    // Upper case and at most eight characters, e.g. "ab12cd34ef" keeps "AB12CD34", so eight 4-bit
    // digits fit the 32 bits.
    const QByteArray digits = revision.toUpper().toLatin1().left(8);
    quint32 number = 0;
    for (const char digit : digits)
        number = (number << 4) | Common::asciiToHex(static_cast<unsigned char>(digit));
    return number;
}

void MainApplication::init()
{
    // Created before initParameters connects the language signal to translateApplication, which
    // uses it.
    m_translator = new QTranslator(this);
    showSplashScreen();
    // The order of these calls matters: the store needs the database, LogEvent needs the
    // Parameters object, initSpi connects to the LogEvent, and initNtp connects to the handler.
    connectDatabase();
    initParameters();
    initLogEvent();
    initSpi();
    initNtp();
    // Installed last: from here every key press and mouse release in the application passes
    // through eventFilter.
    installEventFilter(this);
}

void MainApplication::showSplashScreen()
{
    m_splashScreen = new SplashScreen;
    m_splashScreen->open();
    m_splashScreen->raise();
    m_splashScreen->activateWindow();
}

void MainApplication::connectDatabase()
{
    Database::initialization();
}

void MainApplication::initParameters()
{
    m_parameters = new Parameters(this);
    Common::setParameters(m_parameters);
    // Run before the log and check objects exist; the context's lambdas read those members only
    // when called.
    initGuiContext();
    if (m_splashScreen) {
        connect(m_parameters, &Parameters::signalSyncBegin, m_splashScreen, &SplashScreen::slotSyncBegin);
        connect(m_parameters, &Parameters::signalSyncCount, m_splashScreen, &SplashScreen::slotSyncCount);
        // Queued, so the hide runs later from the event loop rather than inside the emission.
        connect(m_parameters, &Parameters::signalSyncEnd, m_splashScreen, &QWidget::hide,
                Qt::QueuedConnection);
    }
    // signalSyncEnd may come after every synchronisation; showMainWindow and initServer each build
    // their objects only on the first.
    connect(m_parameters, &Parameters::signalSyncEnd, this, &MainApplication::showMainWindow);
    connect(m_parameters, &Parameters::signalSyncEnd, this, &MainApplication::initServer);
    connect(m_parameters->handler(), &ParametersHandler::signalLanguageChanged, this,
            &MainApplication::translateApplication);
    connect(m_parameters->handler(), &ParametersHandler::signalScadaProtocolChanged, this,
            &MainApplication::initScada);
    connect(m_parameters->handler(), &ParametersHandler::signalShowWaitDialog, this,
            &MainApplication::slotShowWaitDialog);
}

bool MainApplication::isSpiDebug(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-spidebug"));
}

void MainApplication::initLogEvent()
{
    m_logEvent = new LogEvent(m_parameters, this);
    // After the controller's log is deleted, the event cache is resynchronised in full.
    connect(m_parameters->handler(), &ParametersHandler::signalLogDelFinish, m_logEvent,
            &LogEvent::syncAllEvent);
}

// A new image in the controller: the update object reads it block by block
// through the side-effect handler's relays to the link.
void MainApplication::cmdUpdate()
{
    // A second update request while one exists is ignored.
    if (m_update)
        return;
    ParametersHandler *handler = m_parameters->handler();
    m_update = new Update(m_parameters, SystemCommand(), m_applicationDir, this);
    // Block requests go out through the handler to the link driver, and the answers come back to
    // slotRead by the other overload, as wired in initSpi.
    connect(m_update, &Update::signalRead, handler,
            qOverload<quint32, quint16>(&ParametersHandler::signalSoftwareRead));
    connect(handler, qOverload<quint32, quint16, quint8 *>(&ParametersHandler::signalSoftwareRead), m_update,
            &Update::slotRead);
}

// The controller ends a running update by resetting 763; once the image is
// written (and the main window hidden) the update runs to its end.
void MainApplication::endUpdate()
{
    // An update that has been handed over is left to finish; otherwise it is dropped, and a later
    // request can start a new one.
    if (!m_update || m_update->isHandedOver())
        return;
    m_update->deleteLater();
    m_update = nullptr;
}

// The link driver lives in a thread of its own; its start begins the first
// full synchronisation of the store and of the event cache.
void MainApplication::initSpi()
{
    m_spiThread = new SpiThread(this);
    m_spiDriver = new SpiDriver(m_spiThread, isSpiDebug(arguments()));
    // From here the driver's slots run in the link thread, so the connections made below cross
    // threads as queued calls.
    m_spiDriver->moveToThread(m_spiThread);
    m_spiDriver->connectParameters(m_parameters);
    // The store says when the image is current again after a loss.
    connect(m_parameters, &Parameters::signalCoreConnected, this, &MainApplication::slotConnectCore);
    // Each start of the link resynchronises the whole event cache; new events and event reads pass
    // between the driver and the cache.
    connect(m_spiDriver, &SpiDriver::signalStart, m_logEvent, &LogEvent::syncAllEvent);
    connect(m_spiDriver, &SpiDriver::signalNewEvent, m_logEvent, &LogEvent::slotNewEvent);
    connect(m_logEvent, &LogEvent::signalEventRead, m_spiDriver, &SpiDriver::slotEventRead);
    ParametersHandler *handler = m_parameters->handler();
    connect(m_spiDriver, &SpiDriver::signalSoftwareRead, handler,
            qOverload<quint32, quint16, quint8 *>(&ParametersHandler::signalSoftwareRead));
    connect(handler, qOverload<quint32, quint16>(&ParametersHandler::signalSoftwareRead), m_spiDriver,
            &SpiDriver::slotSoftwareRead);

    // Started only after every connection is made, so no early signal from the driver goes
    // unreceived.
    m_spiThread->start(QThread::LowPriority);
}

// The link thread may be blocked handing a value to this thread; such
// deliveries are served while waiting, or the two threads would wait for
// each other for ever.
void MainApplication::quitSpi()
{
    if (!m_spiThread)
        return;
    // Asks the thread's event loop to end; finishThread then waits up to 700 ms.
    m_spiThread->exit(0);
    // An exchange lasts at most its 500 ms reply time-out.
    if (finishThread(m_spiThread, spiThreadDeadlineMs, QStringLiteral("SPI thread"), true))
        m_spiThread->deleteLater();
    m_spiThread = nullptr;
    m_spiDriver = nullptr;
}

// One SCADA thread serves for the lifetime; a change of protocol replaces
// the map in it. The calls into the map are queued, so they run in the
// SCADA thread in the order they were made: the old map closes its port
// and goes before the new one opens it.
void MainApplication::initScada()
{
    // Both calls are queued to the SCADA thread, so the old map stops processing before it is
    // deleted there.
    if (m_scadaThread && m_scada) {
        QMetaObject::invokeMethod(m_scada, "setProcessEnabled", Qt::QueuedConnection, Q_ARG(bool, false));
        m_scada->deleteLater();
        m_scada = nullptr;
    }
    // The thread is created once and has no parent, so quitScada deletes it itself.
    if (!m_scadaThread)
        m_scadaThread = new QThread;

    // createScadaMap returns null for a protocol without a SCADA service; m_scada then stays null
    // and, on the first call, the thread exists but is not started.
    const int protocol = int(m_parameters->getInteger(578));
    Scada *map = createScadaMap(protocol, m_parameters, m_spiDriver);
    if (!map) {
        qInfo() << "Scada: protocol" << protocol << "- no SCADA service";
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Scada: protocol %1 (%2)").arg(protocol).arg(Common::getTextScadaType(protocol));
    m_scada = map;
    map->moveToThread(m_scadaThread);
    // Each map is deleted when the thread ends, which covers the map in service at shutdown.
    connect(m_scadaThread, &QThread::finished, map, &QObject::deleteLater);
    if (m_scadaThread->isRunning()) {
        // A running thread gets process queued behind the old map's calls; a new thread runs it
        // from started.
        QMetaObject::invokeMethod(map, "process", Qt::QueuedConnection);
    } else {
        connect(m_scadaThread, &QThread::started, map, &Scada::process);
        m_scadaThread->start(QThread::LowPriority);
    }
}

void MainApplication::quitScada()
{
    if (!m_scadaThread)
        return;
    if (m_scada)
        QMetaObject::invokeMethod(m_scada, "setProcessEnabled", Qt::QueuedConnection, Q_ARG(bool, false));
    m_scadaThread->exit(0);
    // Waits at most 400 ms; the thread has no parent, so it is deleted here only when finishThread
    // reports it ended.
    if (finishThread(m_scadaThread, scadaThreadDeadlineMs, QStringLiteral("SCADA thread"), true))
        delete m_scadaThread;
    m_scadaThread = nullptr;
}

// Requests go out while parameter 1353 allows; each reply that answers the
// request corrects the controller's clock by the measured offset.
void MainApplication::initNtp()
{
    m_ntpClient = new NtpClient(this);
    // The client's clock is the station clock converted to UTC, not the system clock.
    m_ntpClient->setClock([this] { return currentDateTimeUtc(); });
    connect(m_ntpClient, &NtpClient::replyReceived, this, &MainApplication::replyReceivedNtp);
    m_ntpTimer.setSingleShot(true);
    connect(&m_ntpTimer, &QTimer::timeout, this, &MainApplication::sendRequestNtp);
    connect(m_parameters->handler(), &ParametersHandler::signalNtpSettingsChanged, this,
            &MainApplication::setSyncTimerNtp);
    connect(m_parameters->handler(), &ParametersHandler::signalUpdateRequested, this,
            &MainApplication::cmdUpdate);
    connect(m_parameters->handler(), &ParametersHandler::signalUpdateEnded, this,
            &MainApplication::endUpdate);
}

QDateTime MainApplication::currentDateTime() const
{
    // The seconds of 562 are read as UTC; without a store the epoch start is returned.
    return QDateTime::fromSecsSinceEpoch(m_parameters ? m_parameters->getU32(562) : 0, Qt::UTC);
}

QDateTime MainApplication::currentDateTimeUtc() const
{
    // E.g. 562 at 12:00 and 1367 = 10800 give 09:00 UTC.
    return currentDateTime().addSecs(-(m_parameters ? m_parameters->getInteger(1367) : 0));
}

void MainApplication::setSyncTimerNtp()
{
    // Any NTP settings change restarts the cycle: the first request goes out two seconds later,
    // even if the cycle had stopped.
    m_ntpTimer.start(2000);
}

void MainApplication::sendRequestNtp()
{
    // With 1353 zero or 1354 invalid nothing is sent and the timer is not rearmed, so requests
    // stop until the NTP settings change again.
    if (m_parameters->get(1353) == 0.0f || !m_parameters->getValidity(1354))
        return;
    const QString text = QStringLiteral("%1.%2.%3.%4")
                             .arg(double(m_parameters->get(1355)), 0, 'g', 6)
                             .arg(double(m_parameters->get(1356)), 0, 'g', 6)
                             .arg(double(m_parameters->get(1357)), 0, 'g', 6)
                             .arg(double(m_parameters->get(1358)), 0, 'g', 6);
    if (!m_ntpClient->sendRequest(QHostAddress(text), PlatformConfig::instance().ntpPort()))
        qCritical("NTP client: send request error!");
    // Parameter 1354 counts seconds, e.g. 60 gives 60000 ms; the bound keeps negative values at
    // zero and the cast to int from overflowing.
    const float intervalMs = m_parameters->get(1354) * 1000.0f;
    m_ntpTimer.start(int(qBound(0.0f, intervalMs, float(std::numeric_limits<int>::max() / 2))));
}

void MainApplication::replyReceivedNtp(const QHostAddress &, quint16, const NtpReply &reply)
{
    // The offset is added in milliseconds to the local station time, so 562 stays in local time
    // after the write.
    const QDateTime time = currentDateTime().addMSecs(reply.localClockOffset());
    m_parameters->set(ParamWrite { 562, quint32(time.toSecsSinceEpoch()), Parameters::eventTypeTimeSync,
                                   WriteSource::NetworkTime });
    qWarning() << "NTP client: sync time -" << time;
}

float MainApplication::getValue(quint16 id) const
{
    return m_parameters ? m_parameters->get(id) : 0.0f;
}

unsigned MainApplication::getTypeDhs() const
{
    return m_parameters ? static_cast<unsigned>(m_parameters->getInteger(39)) : 0;
}

unsigned MainApplication::checkVsd(enVsdType type) const
{
    const unsigned driveType = m_parameters ? static_cast<unsigned>(m_parameters->getInteger(685)) : 0;
    // VSD_NONE asks for the fitted type itself; any other type returns that type when it matches
    // and 0 otherwise, e.g. with 685 = 2, checkVsd(VSD_DANFOSS) is 2 and checkVsd(VSD_VELMORA) is
    // 0.
    if (type == VSD_NONE)
        return driveType;
    return driveType == type ? driveType : 0u;
}

bool MainApplication::isRevozarGroupCompany() const
{
    const float company = getValue(1330);
    return company == 2.0f || company == 4.0f;
}

void MainApplication::translateApplication()
{
    // Number formatting stays in the C locale whatever the language.
    QLocale::setDefault(QLocale::c());
    m_language = m_parameters ? static_cast<int>(m_parameters->getInteger(570)) : 0;
    QString code;
    switch (m_language) {
    case 1:
        code = QStringLiteral("en");
        break;
    case 2:
        code = QStringLiteral("es");
        break;
    // Language 0 and any unknown value fall back to Russian.
    default:
        code = QStringLiteral("ru");
        break;
    }
    // The old catalogue is removed first; if the new one fails to load, no translator stays
    // installed and the untranslated texts show.
    removeTranslator(m_translator);
    if (m_translator->load(QStringLiteral(":/lang/lang/%1.qm").arg(code)))
        installTranslator(m_translator);
}

bool MainApplication::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Key presses and mouse releases both count as operator activity; signalKeyRelease
        // restarts the access timer and reaches the main window.
        emit signalKeyRelease();
        // F9 and F10 are consumed here and reach no widget.
        if (handleStartStopKey(event))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        emit signalKeyRelease();
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

// F9 and F10 are the panel's Start and Stop buttons: they act on the
// station, never on the focused widget.
bool MainApplication::handleStartStopKey(QEvent *event)
{
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Auto-repeats are not consumed, so holding the key sends one start or stop only.
    if (keyEvent->isAutoRepeat())
        return false;
    switch (keyEvent->key()) {
    case Qt::Key_F9:
        emit signalKeyPressStart();
        return true;
    case Qt::Key_F10:
        emit signalKeyPressStop();
        return true;
    default:
        return false;
    }
}

quint32 MainApplication::buildDateTime(const char *compilerDate)
{
    // The compiler pads a one-digit day with a second space, which the single-space format would
    // not match.
    const QString text = QString::fromLatin1(compilerDate).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QDate date = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    // Midnight UTC of that day, as Unix seconds.
    return static_cast<quint32>(date.startOfDay(Qt::UTC).toSecsSinceEpoch());
}

float MainApplication::versionNumber(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    const QString minor = parts.value(1);
    // The minor part is padded to two digits: "3.39.0" gives 3.39, "3.5" gives 3.05 and a version
    // without a dot gives the major with 00.
    return QStringLiteral("%1.%2").arg(parts.value(0)).arg(minor.toInt(), 2, 10, QLatin1Char('0')).toFloat();
}

void MainApplication::showMainWindow()
{
    // These three are written on every end of synchronisation, before the guard, so the controller
    // gets them again after each resync.
    m_parameters->set(paramBuildDate, buildDateTime(__DATE__));
    m_parameters->set(paramSoftwareVersion, versionNumber(applicationVersion()));
    m_parameters->set(paramGuiRevision, m_revision);
    if (m_mainWindow)
        return;
    createMainWindow();
    // Access is set up before the window shows, so the level is already reset when the operator
    // sees it.
    initAccess();
    initParametersCheck();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    m_keyBoard = new KeyBoard(this);
    // Each key of the on-screen keypad becomes a key event through getEvent.
    connect(m_keyBoard, &KeyBoard::sendEvent, this, &MainApplication::getEvent);
}

void MainApplication::getEvent(int key, const QString &text)
{
    // The key goes to the focused widget, or to the main window when nothing has focus; sendEvent
    // delivers it at once.
    QWidget *target = focusWidget() ? focusWidget() : m_mainWindow;
    qDebug() << "getEvent" << target;
    if (!target)
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    sendEvent(target, &event);
}

// The service and command listeners open once, after the first
// synchronisation, so that clients only ever see a synchronised store.
void MainApplication::initServer()
{
    if (m_tcpServer)
        return;
    m_tcpServer = new TcpServer(m_parameters, m_spiDriver, this);
    m_commandServer = new CommandServer(m_parameters, this);
    m_commandServer->start();
}

void MainApplication::initParametersCheck()
{
    m_parametersCheck = new ParametersCheck(m_parameters, this);
}

// What the screens reach through the GUI library.
void MainApplication::initGuiContext()
{
    GuiContext::setParameters(m_parameters);
    GuiContext::mainMenu = [] { return new MainMenu; };
    GuiContext::logMenu = [this] { return new LogMenu(m_logEvent); };
    GuiContext::stateScreens = [] { return BaseStatusForm::createNextForm(); };
    // Until a ParametersCheck exists, everything counts as confirmed.
    GuiContext::isConfirmed = [this] { return !m_parametersCheck || m_parametersCheck->isConfirmed(); };
    GuiContext::parametersCheck = [this] { return m_parametersCheck; };
    GuiContext::settingsWizard = [] { return new SettingsWizardForm; };
    GuiContext::isAccess = [this](QWidget *parent, quint16 id, int mode, const QString &prompt) {
        return isAccess(parent, id, mode, prompt);
    };
    MainWindow::usbConnectDialog = [](QWidget *parent) { return new UsbConnectDialog(parent); };
}

void MainApplication::createMainWindow()
{
    m_mainWindow = new MainWindow;
    // m_coreConnected starts true and follows slotConnectCore, so a link state reported before the
    // window existed is applied here.
    m_mainWindow->setCoreConnected(m_coreConnected);
    connect(this, &MainApplication::signalKeyRelease, m_mainWindow, &MainWindow::slotKeyRelease);
    connect(this, &MainApplication::signalShowMainParamsForm, m_mainWindow, &MainWindow::showMainParamsForm);
    connect(this, &MainApplication::signalKeyPressStart, m_mainWindow, &MainWindow::slotStartCcs);
    connect(this, &MainApplication::signalKeyPressStop, m_mainWindow, &MainWindow::slotStopCcs);
    m_mainWindow->createMainMenu();
}

void MainApplication::slotConnectCore(bool connected)
{
    m_coreConnected = connected;
    if (m_mainWindow)
        m_mainWindow->setCoreConnected(connected);
}

void MainApplication::quitApplication()
{
    // The order matters: the keypad goes first, the SCADA map built on the link driver stops
    // before the link thread, and the listeners and windows go after both threads.
    delete m_keyBoard;
    m_keyBoard = nullptr;
    quitScada();
    quitSpi();
    // The listeners end their connection threads and wait for them.
    delete m_tcpServer;
    m_tcpServer = nullptr;
    delete m_commandServer;
    m_commandServer = nullptr;
    delete m_mainWindow;
    m_mainWindow = nullptr;
    delete m_parametersCheck;
    m_parametersCheck = nullptr;
    qWarning("*** Quit application! ***");
}

bool MainApplication::isAccess(QWidget *parent, int id, int mode, const QString &prompt)
{
    const ParameterDef *def = m_parameters->getParameter(quint16(id));
    // Parameters marked stopped-only are refused while 13 is nonzero unless 1330 is 4; the message
    // is non-modal, so false returns at once.
    if (def && def->operation == operationStoppedOnly && m_parameters->get(paramOilCompany) != 4.0f
        && m_parameters->getInteger(paramStationState) != 0) {
        showStopMotorMessage(parent);
        return false;
    }
    const int required = def ? def->access : 0;
    // Mode 2 always asks. Otherwise a parameter of level 2 or below is free while 571 is zero, and
    // in mode 0 a current level in 572 of at least the required one suffices, e.g. required 3 with
    // level 3 passes in mode 0 but asks in mode 1.
    if (mode != 2) {
        if (required <= 2 && m_parameters->get(paramProtection) == 0.0f)
            return true;
        if (mode == 0 && m_parameters->get(paramAccessLevel) >= float(required))
            return true;
    }
    auto *dialog = new AccessDialog(quint8(required), prompt, parent, false);
    // Only a dialog result of 1 grants access; any other result refuses.
    if (dialog->showLoop() != 1)
        return false;
    // A new operator or technologist password lifts the block as well.
    if ((id == 573 || id == 574) && MainWindow::instance() && MainWindow::instance()->isBlocked())
        m_parameters->set(paramBlockReset, 1);
    return true;
}

void MainApplication::showStopMotorMessage(QWidget *parent)
{
    auto *message = new MessageDialog(QObject::tr("Для изменения остановите двигатель!"),
                                      MessageDialog::Information, parent);
    message->setModal(false);
    message->show();
}

void MainApplication::initAccess()
{
    resetAccess();
    m_accessTimer.setSingleShot(true);
    m_accessTimer.setInterval(accessTimeoutMs);
    // UniqueConnection keeps repeated calls from connecting twice; each key press or touch
    // restarts the five-minute countdown.
    connect(this, &MainApplication::signalKeyRelease, &m_accessTimer, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
    connect(&m_accessTimer, &QTimer::timeout, this, &MainApplication::resetAccess, Qt::UniqueConnection);
}

void MainApplication::resetAccess()
{
    // Writes only when the level is not already zero, so the timer's expiry changes nothing on an
    // idle panel.
    if (m_parameters->getInteger(paramAccessLevel) != 0)
        m_parameters->set(paramAccessLevel, 0);
}

ProgressBarDialog *MainApplication::waitDialog() const
{
    return m_waitDialog;
}

void MainApplication::slotShowWaitDialog(quint16 id, bool show)
{
    if (show) {
        // A second show while a dialog exists is ignored; one hide then removes it.
        if (m_waitDialog)
            return;
        m_waitDialog = new ProgressBarDialog(QObject::tr("Ожидание применения..."), m_mainWindow);
        m_waitDialogAge.start();
        m_waitDialog->startCloseDialogTimer();
        // The dialog is the timer's context, so if it is deleted within the 100 ms the pending
        // show is dropped and a quick command never flashes a dialog.
        QTimer::singleShot(waitDialogShowDelayMs, m_waitDialog, &QWidget::show);
        return;
    }
    if (!m_waitDialog)
        return;
    const qint64 age = m_waitDialogAge.elapsed();
    // Command 761 keeps its dialog for 20 s from creation, e.g. a hide after 5 s deletes it 15 s
    // later; other ids and older dialogs go at once.
    if (id == paramStepwiseCommand && age < stepwiseDialogMs)
        QTimer::singleShot(int(stepwiseDialogMs - age), m_waitDialog, &QObject::deleteLater);
    else
        m_waitDialog->deleteLater();
    // Cleared at once, so a new show can create a fresh dialog while the old one waits for
    // deletion.
    m_waitDialog = nullptr;
}
