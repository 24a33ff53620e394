#include "basemodeform.h"

#include "guicontext.h"
#include "mainwindow.h"
#include "messagedialog.h"
#include "modesmenu.h"
#include "runningmodemenu.h"
#include "technologparamsmenu.h"
#include "vsdmenu.h"

BaseModeForm::BaseModeForm(Family family, quint16 modeId, PairList (*modes)(), const char *modeName,
                           QWidget *parent)
    : BaseRowsForm(parent)
    , m_family(family)
    , m_modeId(modeId)
    , m_modes(modes)
    , m_modeName(modeName)
{
    // A start mode acts when the motor starts: switching it on while the
    // motor runs does nothing until the next start.
    if (family == StartMode)
        warnWhenShown();
}

bool BaseModeForm::isModeOn(quint16 modeId)
{
    const qint64 mode = GuiContext::integerValue(modeId);
    return mode == 1 || mode == 2;
}

bool BaseModeForm::isRevozarGroupCompany(qint64 company)
{
    return company == 2 || company == 4;
}

QList<FormRow> BaseModeForm::formRows() const
{
    return QList<FormRow> { FormRow::combo(m_modeId, m_modes, m_modeName) } + settingRows();
}

QList<BaseForm *> BaseModeForm::siblingForms() const
{
    return m_family == StartMode ? RunningModeMenu::createNextForm() : ModesMenu::createNextForm();
}

void BaseModeForm::returnBackForm()
{
    if (m_family == StartMode)
        MainWindow::instance()->addForm(VsdMenu::createNextForm(),
                                        QLatin1String(RunningModeMenu::staticMetaObject.className()));
    else
        MainWindow::instance()->addForm(TechnologParamsMenu::createNextForm(),
                                        QLatin1String(ModesMenu::staticMetaObject.className()));
}

void BaseModeForm::warnWhenShown()
{
    connect(this, &BaseForm::signalShowForm, this, &BaseModeForm::showWarning, Qt::UniqueConnection);
}

void BaseModeForm::showWarning()
{
    if (!isModeOn(m_modeId) && GuiContext::isMotorRunning())
        showStopMotorMessage();
}

void BaseModeForm::showStopMotorMessage()
{
    auto *message = new MessageDialog(QObject::tr("Для включения режима остановите двигатель!"),
                                      MessageDialog::Information, this);
    message->setModal(false);
    message->show();
}
