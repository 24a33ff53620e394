#pragma once

#include "systemcommand.h"

#include <QObject>
#include <QTimer>

class Parameters;

// Acts on the parameters through which the controller core drives the panel
// itself: network address, gateway and clock, language, SCADA protocol,
// power-off and reboot handshakes, re-synchronisation and dialog requests.
// Every action follows a value report of the store; limits and physic
// reports never act, nor do values that are not numbers.
class ParametersHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int addressDelayMs = 500;

    explicit ParametersHandler(Parameters *parameters, const SystemCommand &systemCommand = SystemCommand());

public slots:
    void slotParamUpdated(quint16 id, quint8 cmd);
    void setIpAddress();
    void setGateway();

signals:
    void signalCcsBlock(bool blocked);
    void signalCcsRestart(bool pending);
    void signalCcsDelay();
    void signalLogCopyStart();
    void signalLogCopyFinish();
    void signalLogCompressedFinish();
    void signalLogDelFinish();
    void signalShowUsbConnectDialog();
    void signalIndicationDelay();
    void signalSyncAllParams();
    void signalShowWaitDialog(quint16 id, bool show);
    void signalSoftwareRead(quint32 address, quint16 size);
    void signalSoftwareRead(quint32 address, quint16 size, quint8 *buffer);
    void signalShowErrorDialog(int code);
    void signalRevozarDialog();
    void signalUpdateVsdStart();
    void signalUpdateVsdFinish();

    // Requests to the application and its main window.
    void signalLanguageChanged();
    void signalScadaProtocolChanged();
    void signalNtpSettingsChanged();
    void signalSetBacklight(bool on);
    void signalShowUpdateDialog();
    void signalSetHlKeyboard(bool on);
    // The controller holds a new image (763 = 1), or ends the update (763 = 0).
    void signalUpdateRequested();
    void signalUpdateEnded();

private:
    void actOn(quint16 id, float value);
    void onLanguage(float value);
    void onScadaProtocol(float value);
    void onLogCopy(float value);
    void onLogClear(float value);
    void onPowerOffRequest(float value);
    void onRebootRequest(float value);
    // The two-phase request: the controller raises 1, the panel answers 0,
    // and the 0 coming back triggers the action. True when it is due.
    bool twoPhaseRequestDue(quint16 id, float value, float &previous);
    void onResync(float value);
    void onDriveUpdate(float value);
    void changedConditionFlag(int flag);
    void changedCondition(int state);
    void setDateTime();
    void cmdPowerOff();
    void cmdReboot();
    void write(quint16 id, int value);
    // The IPv4 address held in four consecutive parameters, or null when a
    // byte is not a whole number 0..255.
    QHostAddress addressFrom(quint16 firstId, const char *what) const;

    Parameters *m_params;
    SystemCommand m_systemCommand;
    float m_previousPowerOff = 0.0f;
    float m_previousReboot = 0.0f;
    float m_previousScadaProtocol = -1.0f;
    float m_previousLogClear = -1.0f;
    float m_previousLanguage = -1.0f;
    bool m_clockSet = false;
    QTimer m_addressTimer;
    QTimer m_gatewayTimer;
};
