#include "runskipresonantfreqform.h"

#include "common.h"

RunSkipResonantFreqForm::RunSkipResonantFreqForm(QWidget *parent)
    : BaseModeForm(StartMode, 1012, Common::listTextAllRgmMode, nullptr, parent)
{
    setTitle(QObject::tr("Пропуск резонансных частот"));
    setObjectName(QStringLiteral("RunSkipResonantFreqForm"));
}

QList<FormRow> RunSkipResonantFreqForm::settingRows() const
{
    return {
        FormRow::edit(1014),
        FormRow::edit(1015),
        FormRow::edit(1016, QT_TRANSLATE_NOOP("QObject", "Резонанс: темп")),
    };
}
