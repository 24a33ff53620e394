#include "rundirectmodeform.h"

#include "common.h"

RunDirectModeForm::RunDirectModeForm(QWidget *parent)
    : BaseModeForm(StartMode, 1057, Common::listTextAllRgmMode, QT_TRANSLATE_NOOP("QObject", "Прямой пуск"),
                   parent)
{
    setTitle(QObject::tr("Прямой пуск"));
    setObjectName(QStringLiteral("RunDirectModeForm"));
}

QList<FormRow> RunDirectModeForm::settingRows() const
{
    return {
        FormRow::status(2),    FormRow::status(1059), FormRow::status(3),
        FormRow::status(1060), FormRow::status(4),    FormRow::status(1061),
    };
}
