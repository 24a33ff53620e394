/*
 * Shows the synchronised start mode, built on mode parameter 1020. Its two settings are shown
 * without any condition.
 */
#include "runsynchronfreqform.h"

RunSynchronFreqForm::RunSynchronFreqForm(QWidget *parent)
    : BaseModeForm(StartMode, 1020, parent)
{
    setTitle(QObject::tr("Пуск с синхронизацией"));
    setObjectName(QStringLiteral("RunSynchronFreqForm"));
}

QList<FormRow> RunSynchronFreqForm::settingRows() const
{
    return {
        FormRow::edit(1022),
        FormRow::edit(1023),
    };
}
