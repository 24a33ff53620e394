#pragma once

#include "headerwidget.h"

#include <functional>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class BaseForm;
class BlockForm;
class Dialog;
class FooterWidget;
class HeaderMainWindow;
class MessageDialog;
class RestartForm;
class StackedForm;

// The one top-level window of the panel (640 x 480, frameless): header,
// title bar, form area and footer. It decides which forms are on show,
// returns to the state screens after inactivity, drives the backlight and
// the key light, turns the Start and Stop keys into commands and raises
// the dialogs the controller asks for.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // The kind of a message shown to the operator (the dialog kinds).
    enum MessageKind
    {
        Info,
        Warning,
        Error,
    };
    Q_ENUM(MessageKind)

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The window every form reaches for navigation; null before it exists.
    static MainWindow *instance();
    // Builds the USB drive dialog; set by the application, which links the
    // network services that own it.
    static std::function<Dialog *(QWidget *)> usbConnectDialog;

    // Shows forms[index] above the route: back returns to the form on show
    // now. The list cannot be built anew (a language change keeps it).
    void addForm(const QList<BaseForm *> &forms, int index, int widgetIndex);
    void addForm(BaseForm *form, int widgetIndex);
    // The same for the list factory builds, which can be built anew.
    void openForms(const std::function<QList<BaseForm *>()> &factory, int index);
    void createMainMenu();
    void setTextInfo(const QString &text);
    QString textInfo() const;

    StackedForm *stackedForm() const { return m_stackedForm; }
    HeaderWidget *headerWidget() const { return m_headerWidget; }
    HeaderMainWindow *headerMainWindow() const { return m_header; }
    bool isBlocked() const { return m_blocked; }
    bool isRestartPending() const { return m_restart; }
    // The block has been lifted from the block screen.
    void clearBlocked() { m_blocked = false; }
    BlockForm *blockForm() const { return m_blockForm; }
    RestartForm *restartForm() const { return m_restartForm; }
    bool isIdleTimerActive() const { return m_idleTimer.isActive(); }
    bool isHoldTimerActive() const { return m_holdTimer.isActive(); }
    int backlightLevel() const { return m_backlight; }
    // While set (the controller deletes its logs) the idle return waits.
    void setIdleReturnSuspended(bool suspended) { m_idleSuspended = suspended; }
    // The controller link's state. While it is lost every value on screen
    // is drawn stale (the window's "stale" property, see the style sheet),
    // the title bar says so and Start is refused.
    void setCoreConnected(bool connected);

public slots:
    void showMainParamsForm();
    void slotKeyRelease();
    void slotStartCcs();
    void slotStopCcs();
    void slotShowForm();
    void slotCcsBlock(bool block);
    void slotCcsRestart(bool restart);
    void slotShowErrorDialog(int code);
    // The error dialog is gone: the same code may be shown again.
    void slotErrorDialogClosed();
    void slotShowIndicationDelayDialog();
    void slotCheckUpdateFinish();
    void showMessageAdaptation();
    void slotLogCopyStart();
    void slotLogCopyFinish();
    void slotUpdateVsdStart();
    void slotUpdateVsdFinish();
    void updateShowDialog();
    void slotRevozarDialog();
    void slotShowUsbConnectDialog();
    void slotSetHlKeyboard(int on = 0);
    void slotSetBacklight(bool on = true);
    void slotRootBack(BaseForm *shown);

signals:
    // A message shown to the operator in a dialog.
    void signalMessage(MainWindow::MessageKind kind, const QString &text);
    void signalStartCommand();
    void signalStopCommand();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectHandler();
    // The forms now shown are about to be replaced: forget the block and
    // restart screens among them.
    void forgetReplacedForms();
    // Starts the route at the main menu, focusing the button of entry
    // widgetIndex.
    void showMainMenu(int widgetIndex);
    // Builds the forms on show anew in the language now installed.
    void rebuildFormsInLanguage();
    // Shows a message dialog (non-modal) and tells signalMessage.
    MessageDialog *showMessage(MessageKind kind, const QString &text);
    // Shows a message dialog and waits for it to be closed.
    void execMessage(MessageKind kind, const QString &text);
    void showProgressDialog(const QString &title, quint16 id);
    bool isPrevent() const;
    bool isProtectionPreventOnly(quint16 id) const;
    // A start with unconfirmed settings: tells the operator why not and
    // opens the settings wizard.
    bool isUnconfirmedParams();
    void showLockButtonDialog();
    // Re-applies the style sheet to every widget after the window's own
    // properties changed, so the rules that depend on them take effect.
    void repolishAll();
    void showPreventParamDialog();
    void showBlockForm();
    void showRestartForm();
    float value(quint16 id) const;
    void write(quint16 id, float value);
    static void writeSysfs(const QString &path, int value);

    HeaderMainWindow *m_header;
    HeaderWidget *m_headerWidget;
    StackedForm *m_stackedForm;
    FooterWidget *m_footer;
    QTimer m_idleTimer;
    QTimer m_keyLightTimer;
    QTimer m_backlightTimer;
    QTimer m_holdTimer;
    QTimer m_languageTimer;
    bool m_keyLight = false;
    int m_backlight = 0;
    bool m_blocked = false;
    bool m_restart = false;
    BlockForm *m_blockForm = nullptr;
    RestartForm *m_restartForm = nullptr;
    // The main menu last built for the start of the route.
    QPointer<BaseForm> m_mainMenu;
    int m_errorCode = 0;
    bool m_idleSuspended = false;
    bool m_coreConnected = true;
};
