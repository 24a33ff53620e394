#include "basemodeform.h"

#include "guicontext.h"
#include "messagedialog.h"

BaseModeForm::BaseModeForm(Family family, quint16 modeId, QWidget *parent)
    : BaseRowsForm(parent)
    , m_family(family)
    , m_modeId(modeId)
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
    return QList<FormRow> { FormRow::combo(m_modeId) } + settingRows();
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
    MessageDialog::inform(this, QObject::tr("Для включения режима остановите двигатель!"));
}
