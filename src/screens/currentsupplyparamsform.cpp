#include "currentsupplyparamsform.h"

#include "guicontext.h"

#include <QVector>

namespace {

// Parameter 1178, how voltages are shown: 0 phase, 1 line.
constexpr quint16 paramVoltageType = 1178;
constexpr qint64 lineVoltages = 1;

// The supply voltages by the voltage type: phase voltages A, B, C or line
// voltages AB, BC, CA (the store has names for neither set complete).
// clang-format off
const QVector<BaseStatusForm::StatusCell> voltages[2] = {
    {{706, QT_TRANSLATE_NOOP("QObject", "Напряжение фазы A")},
     {707, QT_TRANSLATE_NOOP("QObject", "Напряжение фазы B")},
     {708, QT_TRANSLATE_NOOP("QObject", "Напряжение фазы C")}},
    {{709, QT_TRANSLATE_NOOP("QObject", "Напряжение AB")},
     {710, QT_TRANSLATE_NOOP("QObject", "Напряжение BC")},
     {711, QT_TRANSLATE_NOOP("QObject", "Напряжение CA")}},
};
// clang-format on

// Below the voltages: unbalance and frequency; beside them the currents and
// the powers of the energy meter; its counters at the bottom.
const QVector<BaseStatusForm::StatusCell> voltageColumn = { { 16 }, { 12 }, { 20007 } };
const QVector<BaseStatusForm::StatusCell> currentColumn
    = { { 857 }, { 858 }, { 859 }, { 20034 }, { 20036 }, { 20009 } };

} // namespace

CurrentSupplyParamsForm::CurrentSupplyParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentSupplyParamsForm"));
}

QString CurrentSupplyParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры сети");
}

void CurrentSupplyParamsForm::createForm()
{
    const bool line = GuiContext::integerValue(paramVoltageType) == lineVoltages;
    addStatusColumn(voltageColumn, 0, addStatusColumn(voltages[line ? 1 : 0], 0));
    addStatusColumn(currentColumn, 1);
}
