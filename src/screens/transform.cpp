#include "transform.h"

#include "common.h"

namespace {

// The code of 720 for a station without a step-up transformer.
constexpr qint64 withoutTransformer = 5;
// The codes of 34: the tap voltage entered by hand, or the recommended one.
constexpr qint64 tapByHand = 0;
constexpr qint64 tapRecommended = 1;
// The codes of 1651: square millimetres or AWG.
constexpr qint64 crossMetric = 0;
constexpr qint64 crossAwg = 1;

// The conductor sizes a cable is offered in, by the code kept in 36: the
// metric sizes, and the AWG gauges.
PairList crossSections(const QStringList &sizes, qint64 unit)
{
    PairList list;
    const QString suffix = QLatin1Char(' ') + Common::getTextUnitCableCross(quint8(unit));
    for (int code = 0; code < sizes.size(); ++code)
        list.append(code, sizes.at(code) + suffix);
    return list;
}

PairList metricSections()
{
    return crossSections({ "10", "16", "25", "35", "50", "70" }, crossMetric);
}

PairList awgSections()
{
    return crossSections({ "8", "6", "4", "2", "1", "1/0" }, crossAwg);
}

} // namespace

TransForm::TransForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("ТМПН"));
    setObjectName(QStringLiteral("TransForm"));
}

QList<FormRow> TransForm::formRows() const
{
    return QList<FormRow> { FormRow::combo(paramSupplyVoltage) } + transformerRows() + cableRows()
        + QList<FormRow> { FormRow::edit(773), FormRow::edit(721) } + tapRows();
}

QList<FormRow> TransForm::transformerRows()
{
    return rowsWhen(paramSupplyVoltage, RowValue::isNot<withoutTransformer>,
                    {
                        FormRow::combo(699),
                        FormRow::edit(32),
                        FormRow::combo(paramTapSelection),
                        FormRow::edit(33),
                        FormRow::edit(698),
                        FormRow::edit(1213),
                        FormRow::edit(1172),
                        FormRow::edit(1173),
                    });
}

QList<FormRow> TransForm::cableRows()
{
    return {
        FormRow::combo(paramCableCross, metricSections).when(paramCrossUnit, RowValue::is<crossMetric>),
        FormRow::combo(paramCableCross, awgSections).when(paramCrossUnit, RowValue::is<crossAwg>),
        FormRow::edit(35),
        FormRow::combo(1327),
        FormRow::edit(1339),
        FormRow::edit(1176),
        FormRow::edit(1174),
    };
}

// What the controller works out for the tap, and the tap voltage: entered
// here, or followed from the recommendation.
QList<FormRow> TransForm::tapRows()
{
    return rowsWhen(paramSupplyVoltage, RowValue::isNot<withoutTransformer>,
                    {
                        FormRow::status(785),
                        FormRow::status(808),
                        FormRow::status(37),
                        FormRow::edit(38).when(paramTapSelection, RowValue::is<tapByHand>),
                        FormRow::status(38).when(paramTapSelection, RowValue::is<tapRecommended>),
                    });
}
