#include "relayoutputsoptionsform.h"

namespace {

// The action that closes the relay on a stop by a protection.
constexpr qint64 actionAlarm = 8;

// Outputs 1-4 and 5-12 lie in two runs, each parameter of an output one
// place after the same parameter of the output before.
constexpr RelayOutputParams firstMainBoardOutput { 962, 1738, 1750, 1762 };
constexpr RelayOutputParams firstExtensionOutput { 1730, 1742, 1754, 1766 };

RelayOutputParams shifted(const RelayOutputParams &first, int places)
{
    const auto by = [places](quint16 id) { return quint16(id + places); };
    return { by(first.action), by(first.reason), by(first.delay), by(first.hold) };
}

} // namespace

RelayOutputsOptionsForm::RelayOutputsOptionsForm(int output, QWidget *parent)
    : BaseRowsForm(parent)
    , m_params(outputParams(output))
{
    setTitle(QObject::tr("Релейный выход") + QLatin1Char(' ') + QString::number(output));
    setObjectName(QStringLiteral("RelayOutputsOptions%1Form").arg(output));
}

RelayOutputParams RelayOutputsOptionsForm::outputParams(int output)
{
    if (output >= 1 && output <= mainBoardOutputs)
        return shifted(firstMainBoardOutput, output - 1);
    if (output > mainBoardOutputs && output <= outputCount)
        return shifted(firstExtensionOutput, output - mainBoardOutputs - 1);
    return {};
}

QList<FormRow> RelayOutputsOptionsForm::formRows() const
{
    return {
        FormRow::combo(m_params.action),
        FormRow::combo(m_params.reason).when(m_params.action, RowValue::lowWordIs<actionAlarm>),
        FormRow::edit(m_params.delay).when(m_params.action, RowValue::nonZero),
        FormRow::edit(m_params.hold).when(m_params.action, RowValue::nonZero),
    };
}
