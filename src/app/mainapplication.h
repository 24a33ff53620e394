#pragma once

#include "scada.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTimer>

class KeyBoard;
class LogEvent;
class MainWindow;
class NtpClient;
class NtpReply;
class CommandServer;
class TcpServer;
class Update;
class Parameters;
class ParametersCheck;
class ProgressBarDialog;
class SplashScreen;
class SpiDriver;
class SpiThread;
class QTranslator;
class UnixSignalNotifier;

// Drive types of parameter 685.
enum enVsdType : unsigned
{
    VSD_NONE = 0,
    VSD_VELMORA = 1,
    VSD_DANFOSS = 2,
    VSD_ZIDIDU = 3,
};

// The application object: owns every long-lived object, brings them up in a
// fixed order, offers the application-wide services every screen calls and
// takes everything down again when the event loop ends.
class MainApplication : public QApplication
{
    Q_OBJECT
public:
    static constexpr quint16 paramBuildDate = 546;
    static constexpr quint16 paramSoftwareVersion = 541;
    static constexpr quint16 paramGuiRevision = 1103;

    MainApplication(int &argc, char **argv);
    ~MainApplication() override;

    static MainApplication *getInstance();

    void init();

    QString resourcesPath() const { return m_resourcesPath; }
    QString applicationDir() const { return m_applicationDir; }
    QString externalPath() const { return m_externalPath; }
    quint32 revision() const { return m_revision; }
    bool isCoreConnected() const { return m_coreConnected; }
    Parameters *parameters() const { return m_parameters; }
    MainWindow *mainWindow() const { return m_mainWindow; }
    ParametersCheck *parametersCheck() const { return m_parametersCheck; }
    LogEvent *logEvent() const { return m_logEvent; }
    SpiDriver *spiDriver() const { return m_spiDriver; }
    // The SCADA map in service; null when SCADA is off.
    Scada *scada() const { return m_scada; }

    float getValue(quint16 id) const;
    unsigned getTypeDhs() const;
    unsigned checkVsd(enVsdType type) const;
    bool isRevozarGroupCompany() const;

    // The station's clock: parameter 562 is its local wall-clock time
    // counted as if it were UTC; 1367 is the zone offset in seconds.
    QDateTime currentDateTime() const;
    QDateTime currentDateTimeUtc() const;
    NtpClient *ntpClient() const { return m_ntpClient; }
    Update *update() const { return m_update; }
    TcpServer *tcpServer() const { return m_tcpServer; }
    bool isNtpTimerActive() const { return m_ntpTimer.isActive(); }

    void translateApplication();
    int language() const { return m_language; }

    // May the operator change parameter id (or give command id) now? Asks
    // for a password when needed. mode 0: normal; 1: ask even at a
    // sufficient level unless the parameter is free; 2: always ask. prompt
    // replaces the dialog's message when not empty.
    bool isAccess(QWidget *parent, int id, int mode, const QString &prompt);
    // Drops the level now and five minutes after the last key or touch.
    void initAccess();
    QTimer *accessTimer() { return &m_accessTimer; }
    // The dialog shown while the controller applies a command; null when
    // none is shown.
    ProgressBarDialog *waitDialog() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The build date as written to parameter 546: Unix time of the
    // compiler's "Mmm d yyyy" date string.
    static quint32 buildDateTime(const char *compilerDate);
    // The software version as written to parameter 541: "3.39.0" -> 3.39.
    static float versionNumber(const QString &version);
    // The first eight hexadecimal digits of a source revision as a number.
    static quint32 revisionNumber(const QString &revision);
    // True when the link trace option "-spidebug" is among the arguments.
    static bool isSpiDebug(const QStringList &arguments);

public slots:
    void quitApplication();
    void showMainWindow();
    void initServer();
    void initScada();
    void slotConnectCore(bool connected);
    // A key of the keypad, delivered to the focused widget (or the window).
    void getEvent(int key, const QString &text);
    void setSyncTimerNtp();
    void sendRequestNtp();
    void replyReceivedNtp(const QHostAddress &address, quint16 port, const NtpReply &reply);
    void cmdUpdate();
    void endUpdate();
    void resetAccess();
    void slotShowWaitDialog(quint16 id, bool show);

signals:
    void signalKeyRelease();
    void signalKeyPressStop();
    void signalKeyPressStart();
    void signalSyncEnd();
    void signalShowMainParamsForm();

private:
    void installSignalHandler();
    void showSplashScreen();
    void showStopMotorMessage(QWidget *parent);
    void checkDir();
    void setStyleApplication();
    void setFontsApplication();
    void setRevision();
    void connectDatabase();
    void initParameters();
    void initLogEvent();
    void initSpi();
    void initParametersCheck();
    void initGuiContext();
    void createMainWindow();
    void initNtp();
    void quitSpi();
    void quitScada();
    bool handleStartStopKey(QEvent *event);

    QString m_resourcesPath;
    QString m_applicationDir;
    QString m_externalPath;
    QThread *m_scadaThread = nullptr;
    QPointer<Scada> m_scada;
    SpiThread *m_spiThread = nullptr;
    SpiDriver *m_spiDriver = nullptr;
    bool m_coreConnected = true;
    Parameters *m_parameters = nullptr;
    LogEvent *m_logEvent = nullptr;
    QTranslator *m_translator = nullptr;
    int m_language = 0;
    quint32 m_revision = 0;
    ParametersCheck *m_parametersCheck = nullptr;
    MainWindow *m_mainWindow = nullptr;
    KeyBoard *m_keyBoard = nullptr;
    UnixSignalNotifier *m_signalNotifier = nullptr;
    NtpClient *m_ntpClient = nullptr;
    QTimer m_ntpTimer;
    Update *m_update = nullptr;
    TcpServer *m_tcpServer = nullptr;
    CommandServer *m_commandServer = nullptr;
    QPointer<SplashScreen> m_splashScreen;
    QPointer<ProgressBarDialog> m_waitDialog;
    QElapsedTimer m_waitDialogAge;
    QTimer m_accessTimer;
};
