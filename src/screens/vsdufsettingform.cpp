#include "vsdufsettingform.h"

#include "vsddrive.h"

namespace {

// The curve type that takes its points from the table below it.
constexpr qint64 curveByPoints = 3;

} // namespace

VsdUfSettingForm::VsdUfSettingForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Настройка U/f"));
    setObjectName(QStringLiteral("VsdUfSettingForm"));
}

QList<FormRow> VsdUfSettingForm::formRows() const
{
    using namespace VsdDrive;
    return rowsWhen(paramType, isVelmora, velmoraRows()) + rowsWhen(paramType, isDanfoss, danfossRows())
        + rowsWhen(paramType, isZididu, zididuRows())
        + rowsWhen(paramType, RowValue::isNoneOf<typeVelmora, typeDanfoss, typeZididu>, currentLimitedRows());
}

// The curve's shape, and its six points (frequency, then voltage) only
// when the curve is drawn by points; the normalisation applies to every
// shape.
QList<FormRow> VsdUfSettingForm::velmoraRows()
{
    return QList<FormRow> { FormRow::combo(paramCurveType), FormRow::edit(10468) }
    + rowsWhen(paramCurveType, RowValue::is<curveByPoints>,
               {
                   FormRow::edit(10031),
                   FormRow::edit(10030),
                   FormRow::edit(10033),
                   FormRow::edit(10032),
                   FormRow::edit(10035),
                   FormRow::edit(10034),
                   FormRow::edit(10037),
                   FormRow::edit(10036),
                   FormRow::edit(10039),
                   FormRow::edit(10038),
                   FormRow::edit(10041),
                   FormRow::edit(10040),
               });
}

// Five points and the sixth point's frequency: the drive draws the last
// voltage itself.
QList<FormRow> VsdUfSettingForm::danfossRows()
{
    return {
        FormRow::edit(10031), FormRow::edit(10030), FormRow::edit(10033), FormRow::edit(10032),
        FormRow::edit(10035), FormRow::edit(10034), FormRow::edit(10037), FormRow::edit(10036),
        FormRow::edit(10039), FormRow::edit(10038), FormRow::edit(10041),
    };
}

// The curve's shape, four points and the fifth point's frequency.
QList<FormRow> VsdUfSettingForm::zididuRows()
{
    return {
        FormRow::combo(paramCurveType), FormRow::edit(10031), FormRow::edit(10030), FormRow::edit(10033),
        FormRow::edit(10032),           FormRow::edit(10035), FormRow::edit(10034), FormRow::edit(10037),
        FormRow::edit(10036),           FormRow::edit(10039),
    };
}

// Seven points, each with the current the drive holds to there; the first
// point's frequency is fixed.
QList<FormRow> VsdUfSettingForm::currentLimitedRows()
{
    return {
        FormRow::status(10031), FormRow::edit(10030), FormRow::edit(10348), FormRow::edit(10033),
        FormRow::edit(10032),   FormRow::edit(10349), FormRow::edit(10035), FormRow::edit(10034),
        FormRow::edit(10350),   FormRow::edit(10037), FormRow::edit(10036), FormRow::edit(10351),
        FormRow::edit(10039),   FormRow::edit(10038), FormRow::edit(10352), FormRow::edit(10041),
        FormRow::edit(10040),   FormRow::edit(10353), FormRow::edit(10163), FormRow::edit(10162),
        FormRow::edit(10354),
    };
}
