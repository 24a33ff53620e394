#pragma once

#include <functional>
#include <QList>
#include <QString>

class BaseForm;
class Parameters;
class ParametersCheck;
class QWidget;

// What the screens need from the application, set up by it at start: the
// parameter store and the few screens and checks that live above this
// library (the screens library and the access levels build on it).
class GuiContext
{
public:
    static Parameters *parameters();
    static void setParameters(Parameters *parameters);
    // A parameter's value read as an integer; 0 without a store.
    static qint64 integerValue(quint16 id);
    // The motor turns: operating state (13) running (2) or stopping (3).
    static bool isMotorRunning();
    // Whether the controller link is up: while it is lost, every value on
    // screen is the last one received. Set through MainWindow.
    static bool isCoreConnected();
    static void setCoreConnected(bool connected);

    // MainMenu, the first screen after start and of every return to the top.
    static std::function<BaseForm *()> mainMenu;
    // The archive menu (it needs the application's event cache).
    static std::function<BaseForm *()> logMenu;
    // The state screens (the carousel); empty until they are provided.
    static std::function<QList<BaseForm *>()> stateScreens;
    // Access to a parameter for an operation, asking for a password if
    // needed (parent of the dialog, parameter, mode, prompt). Without a
    // check every access is granted.
    static std::function<bool(QWidget *, quint16, int, const QString &)> isAccess;
    // isAccess, or every access granted without a check.
    static bool hasAccess(QWidget *parent, quint16 id, int mode = 0, const QString &prompt = QString());
    // Whether the operator has confirmed the settings the consistency check
    // flagged; true without a check.
    static std::function<bool()> isConfirmed;
    // The consistency check itself, for the settings wizard that confirms
    // its entries; null without a check.
    static std::function<ParametersCheck *()> parametersCheck;
    // The settings wizard, opened when a start meets unconfirmed settings.
    static std::function<BaseForm *()> settingsWizard;
};
