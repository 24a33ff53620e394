#include "softchangefreqmodeform.h"

namespace {

// The company group runs the stepped program.
FormRow stepped(const FormRow &row)
{
    return row.when(BaseModeForm::paramOilCompany, BaseModeForm::isRevozarGroupCompany);
}

} // namespace

SoftChangeFreqModeForm::SoftChangeFreqModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 464, parent)
{
    setTitle(QObject::tr("Программное изменение частоты (ВНР)"));
    setObjectName(QStringLiteral("SoftChangeFreqModeForm"));
    // The program runs from a start, like a start mode.
    warnWhenShown();
}

QList<FormRow> SoftChangeFreqModeForm::settingRows() const
{
    return {
        FormRow::edit(465),           FormRow::edit(466),          stepped(FormRow::edit(2082)),
        stepped(FormRow::edit(2080)), stepped(FormRow::edit(672)),
    };
}
