/*
 * Sets up the frequency alternation screen as a technological mode: the mode's combo box from
 * BaseModeForm, then eight editable settings and two status values.
 */
#include "alternationfreqmodeform.h"

AlternationFreqModeForm::AlternationFreqModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 455, parent)
{
    setTitle(QObject::tr("Чередование частот"));
    setObjectName(QStringLiteral("AlternationFreqModeForm"));
}

QList<FormRow> AlternationFreqModeForm::settingRows() const
{
    return {
        FormRow::edit(456),    FormRow::edit(457),    FormRow::edit(458), FormRow::edit(459),
        FormRow::edit(460),    FormRow::edit(461),    FormRow::edit(462), FormRow::edit(463),
        FormRow::status(1391), FormRow::status(1392),
    };
}
