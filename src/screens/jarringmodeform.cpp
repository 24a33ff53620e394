/*
 * A mode form for parameter 483 in the TechnologMode group: six set-point edits followed by the
 * controller's status text for the mode.
 */
#include "jarringmodeform.h"

JarringModeForm::JarringModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 483, parent)
{
    setTitle(QObject::tr("Встряхивание"));
    setObjectName(QStringLiteral("JarringModeForm"));
}

QList<FormRow> JarringModeForm::settingRows() const
{
    return {
        FormRow::edit(484),
        FormRow::edit(727),
        FormRow::edit(485),
        FormRow::edit(487),
        FormRow::edit(488),
        FormRow::edit(486),
        FormRow::statusText(paramJarringState),
    };
}
