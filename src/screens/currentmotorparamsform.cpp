#include "currentmotorparamsform.h"

#include "guicontext.h"

#include <QVector>

namespace {

// Parameter 1178, how voltages are shown: 0 phase, 1 line.
constexpr quint16 paramVoltageType = 1178;
constexpr qint64 lineVoltages = 1;

// The motor voltages by the voltage type. The controller measures the
// motor's line voltages only; shown as phase values the screen gives their
// average instead of three line values.
// clang-format off
const QVector<BaseStatusForm::StatusCell> voltages[2] = {
    {{1162, QT_TRANSLATE_NOOP("QObject", "Среднее напряжение")}},
    {{716, QT_TRANSLATE_NOOP("QObject", "Напряжение AB")},
     {717, QT_TRANSLATE_NOOP("QObject", "Напряжение BC")},
     {718, QT_TRANSLATE_NOOP("QObject", "Напряжение CA")}},
};
// clang-format on

// Currents, load and active power on the left; below the voltages their
// unbalance, the power factor and the apparent power.
const QVector<BaseStatusForm::StatusCell> currentColumn = { { 2 }, { 3 }, { 4 }, { 7 }, { 1171 }, { 1159 } };
const QVector<BaseStatusForm::StatusCell> voltageColumn = { { 719 }, { 9 }, { 1160 } };

} // namespace

CurrentMotorParamsForm::CurrentMotorParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMotorParamsForm"));
}

QString CurrentMotorParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры двигателя");
}

void CurrentMotorParamsForm::createForm()
{
    addStatusColumn(currentColumn, 0);
    const bool line = GuiContext::integerValue(paramVoltageType) == lineVoltages;
    addStatusColumn(voltageColumn, 1, addStatusColumn(voltages[line ? 1 : 0], 1));
}
