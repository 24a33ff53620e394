#include "periodicmodeform.h"

#include "common.h"

PeriodicModeForm::PeriodicModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 447, Common::listTextOnOffRgmMode,
                   QT_TRANSLATE_NOOP("QObject", "Периодика"), parent)
{
    setTitle(QObject::tr("Периодика"));
    setObjectName(QStringLiteral("PeriodicModeForm"));
}

QList<FormRow> PeriodicModeForm::settingRows() const
{
    return {
        FormRow::edit(449, QT_TRANSLATE_NOOP("QObject", "Периодика: время работы")),
        FormRow::edit(450),
        FormRow::status(452),
        FormRow::status(454, QT_TRANSLATE_NOOP("QObject", "Периодика: до пуска")),
        FormRow::edit(878),
    };
}
