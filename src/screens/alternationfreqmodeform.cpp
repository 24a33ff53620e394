#include "alternationfreqmodeform.h"

#include "common.h"

AlternationFreqModeForm::AlternationFreqModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 455, Common::listTextOnOffRgmMode,
                   QT_TRANSLATE_NOOP("QObject", "Чередование частот"), parent)
{
    setTitle(QObject::tr("Чередование частот"));
    setObjectName(QStringLiteral("AlternationFreqModeForm"));
}

QList<FormRow> AlternationFreqModeForm::settingRows() const
{
    return {
        FormRow::edit(456, QT_TRANSLATE_NOOP("QObject", "Черед. частот: частота F1")),
        FormRow::edit(457),
        FormRow::edit(458),
        FormRow::edit(459),
        FormRow::edit(460),
        FormRow::edit(461, QT_TRANSLATE_NOOP("QObject", "Черед. частот: время F2")),
        FormRow::edit(462, QT_TRANSLATE_NOOP("QObject", "Черед. частот: задержка")),
        FormRow::edit(463),
        FormRow::status(1391),
        FormRow::status(1392),
    };
}
