/*
 * Builds the screen of one analog output. outputParams() shifts the first output's parameter
 * numbers by the output's index. formRows() shows the type, then the source once a type is set,
 * then the source's value and the scale ends once a known source is chosen. createForm() gives the
 * scale ends the source's unit before building, and rebuilds when the controller changes their
 * physical quantity.
 */
#include "analogoutputsform.h"

#include "guicontext.h"
#include "parameters.h"

namespace {

// Each parameter of an output lies one place after the same parameter of
// the output before.
constexpr AnalogOutputParams firstOutput { 1615, 1625, 1629, 1633, 1619 };

} // namespace

AnalogOutputsForm::AnalogOutputsForm(int output, QWidget *parent)
    : BaseRowsForm(parent)
    , m_params(outputParams(output))
{
    setTitle(QObject::tr("Аналоговый выход") + QLatin1Char(' ') + QString::number(output));
    setObjectName(QStringLiteral("AnalogOutput%1Form").arg(output));
}

AnalogOutputParams AnalogOutputsForm::outputParams(int output)
{
    if (output < 1 || output > outputCount)
        return {};
    // For example, output 3 turns type 1615 into 1617 and source 1625 into 1627.
    const auto by = [output](quint16 id) { return quint16(id + output - 1); };
    return { by(firstOutput.type), by(firstOutput.source), by(firstOutput.scaleMin), by(firstOutput.scaleMax),
             by(firstOutput.output) };
}

quint16 AnalogOutputsForm::shownSource() const
{
    const Parameters *store = GuiContext::parameters();
    // An output whose type is 0 shows no source rows, even when a source is still stored.
    if (!store || GuiContext::integerValue(m_params.type) == 0)
        return 0;
    const qint64 source = GuiContext::integerValue(m_params.source);
    // For example, a stored -1, 70000 or an unknown number all give 0.
    return source > 0 && source <= 0xFFFF && store->getParameter(quint16(source)) ? quint16(source) : 0;
}

QList<FormRow> AnalogOutputsForm::formRows() const
{
    QList<FormRow> rows {
        FormRow::combo(m_params.type),
        FormRow::combo(m_params.source).when(m_params.type, RowValue::nonZero),
    };
    if (const quint16 source = shownSource())
        rows += {
            FormRow::status(source),
            FormRow::edit(m_params.scaleMin),
            FormRow::edit(m_params.scaleMax),
        };
    return rows;
}

void AnalogOutputsForm::createForm()
{
    if (const quint16 source = shownSource())
        showScaleInSourceUnit(source);
    BaseRowsForm::createForm();
    connect(GuiContext::parameters(), &Parameters::signalParamUpdated, this,
            &AnalogOutputsForm::rebuildOnScalePhysic);
}

void AnalogOutputsForm::showScaleInSourceUnit(quint16 source) const
{
    const Parameters *store = GuiContext::parameters();
    // The caller passes a source that shownSource() has found in the store, so this lookup is not
    // null.
    const quint8 unit = store->getParameter(source)->unitOut;
    for (const quint16 end : { m_params.scaleMin, m_params.scaleMax })
        if (ParameterDef *def = store->getParameter(end))
            def->unitOut = unit;
}

void AnalogOutputsForm::rebuildOnScalePhysic(quint16 id, quint8 cmd)
{
    // Physic commands for other parameters, including other outputs' scale ends, pass through
    // without a rebuild.
    if (cmd == ParamCmd::Physic && (id == m_params.scaleMin || id == m_params.scaleMax))
        requestRebuild();
}
