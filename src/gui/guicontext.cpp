/*
 * Keeps the application's wiring for the screens in file-scope state: the parameter store pointer
 * and the controller-link flag sit behind static getters and setters, and the std::function hooks
 * stay empty until the application assigns them.
 */
#include "guicontext.h"

#include "parameters.h"

namespace {
Parameters *store = nullptr;
// Starts true, so the link reads as up until setCoreConnected says otherwise.
bool coreConnected = true;
} // namespace

std::function<BaseForm *()> GuiContext::mainMenu;
std::function<BaseForm *()> GuiContext::logMenu;
std::function<QList<BaseForm *>()> GuiContext::stateScreens;
std::function<bool(QWidget *, quint16, int, const QString &)> GuiContext::isAccess;
std::function<bool()> GuiContext::isConfirmed;
std::function<ParametersCheck *()> GuiContext::parametersCheck;
std::function<BaseForm *()> GuiContext::settingsWizard;

Parameters *GuiContext::parameters()
{
    return store;
}

void GuiContext::setParameters(Parameters *parameters)
{
    store = parameters;
}

bool GuiContext::isCoreConnected()
{
    return coreConnected;
}

void GuiContext::setCoreConnected(bool connected)
{
    coreConnected = connected;
}

qint64 GuiContext::integerValue(quint16 id)
{
    return store ? store->getInteger(id) : 0;
}

bool GuiContext::hasAccess(QWidget *parent, quint16 id, int mode, const QString &prompt)
{
    // An empty hook grants the access without calling anything.
    return !isAccess || isAccess(parent, id, mode, prompt);
}

bool GuiContext::isMotorRunning()
{
    constexpr quint16 paramState = 13;
    const qint64 state = integerValue(paramState);
    // Without a store integerValue gives 0, so the motor reads as stopped.
    return state == 2 || state == 3;
}
