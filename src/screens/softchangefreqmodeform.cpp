#include "softchangefreqmodeform.h"

#include "common.h"

namespace {

// The company group runs the stepped program.
FormRow stepped(const FormRow &row)
{
    return row.when(BaseModeForm::paramOilCompany, BaseModeForm::isRevozarGroupCompany);
}

} // namespace

SoftChangeFreqModeForm::SoftChangeFreqModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 464, Common::listTextAllRgmMode, QT_TRANSLATE_NOOP("QObject", "ВНР"),
                   parent)
{
    setTitle(QObject::tr("Программное изменение частоты (ВНР)"));
    setObjectName(QStringLiteral("SoftChangeFreqModeForm"));
    // The program runs from a start, like a start mode.
    warnWhenShown();
}

QList<FormRow> SoftChangeFreqModeForm::settingRows() const
{
    return {
        FormRow::edit(465, QT_TRANSLATE_NOOP("QObject", "ВНР: кон. частота")),
        FormRow::edit(466),
        stepped(FormRow::edit(2082)),
        stepped(FormRow::edit(2080)),
        stepped(FormRow::edit(672, QT_TRANSLATE_NOOP("QObject", "ВНР: время удержания"))),
    };
}
