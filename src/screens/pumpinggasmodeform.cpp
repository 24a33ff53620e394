/*
 * Builds the gas-pumping mode screen and hides rows by the detection switch 1716 and the method
 * switch 1726 through three row-wrapping helpers.
 */
#include "pumpinggasmodeform.h"

#include "common.h"

namespace {

// byLoad tests 1726 with nonZero and byCurrent tests it with zero, so their rows never show
// together. With 1726 at 1, edit 1728 shows while 1121 and 1114 hide.
FormRow byLoad(const FormRow &row)
{
    return row.when(PumpingGasModeForm::paramByLoad, RowValue::nonZero);
}

FormRow byCurrent(const FormRow &row)
{
    return row.when(PumpingGasModeForm::paramByLoad, RowValue::zero);
}

FormRow detecting(const FormRow &row)
{
    return row.when(PumpingGasModeForm::paramDetection, RowValue::nonZero);
}

} // namespace

// 499 is also the on-parameter the regimes widget reads for its Пркч entry, with 1116 giving its
// F1/F2 suffix.
PumpingGasModeForm::PumpingGasModeForm(QWidget *parent)
    : BaseModeForm(TechnologMode, 499, parent)
{
    setTitle(QObject::tr("Прокачка газа"));
    setObjectName(QStringLiteral("PumpingGasModeForm"));
}

QList<FormRow> PumpingGasModeForm::settingRows() const
{
    // Each helper adds one .when; 1712 and 1713 pass through two of them, one for the detection
    // switch and one for the method, and 1714 and 1715 depend on detection alone.
    return {
        FormRow::combo(paramDetection, Common::listTextOnOff,
                       QT_TRANSLATE_NOOP("QObject", "Прокачка газа: обнаружение")),
        FormRow::combo(paramByLoad, Common::listTextOnOff),
        byLoad(FormRow::edit(1728)),
        byCurrent(FormRow::edit(1121)),
        byCurrent(FormRow::edit(1114)),
        FormRow::edit(1718),
        FormRow::edit(1115),
        FormRow::edit(500),
        FormRow::edit(501),
        FormRow::edit(1113),
        FormRow::combo(1727, Common::listTextOnOff),
        FormRow::edit(502),
        detecting(byCurrent(FormRow::edit(1712))),
        detecting(byLoad(FormRow::edit(1713))),
        detecting(FormRow::edit(1714)),
        detecting(FormRow::edit(1715)),
    };
}
