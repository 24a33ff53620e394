/*
 * Shows the resonance-skip mode, built on mode parameter 1012. Its three settings have no
 * conditions, so they show for every drive type.
 */
#include "runskipresonantfreqform.h"

RunSkipResonantFreqForm::RunSkipResonantFreqForm(QWidget *parent)
    : BaseModeForm(StartMode, 1012, parent)
{
    setTitle(QObject::tr("Пропуск резонансных частот"));
    setObjectName(QStringLiteral("RunSkipResonantFreqForm"));
}

QList<FormRow> RunSkipResonantFreqForm::settingRows() const
{
    return {
        FormRow::edit(1014),
        FormRow::edit(1015),
        FormRow::edit(1016),
    };
}
