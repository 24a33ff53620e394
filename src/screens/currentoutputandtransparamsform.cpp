#include "currentoutputandtransparamsform.h"

#include <QVector>

namespace {

// The station's output on the left, the step-up transformer's output on the
// right, line for line: voltages, then the phase currents. Output current and
// powers are on the drive's screen.
// clang-format off
const QVector<BaseStatusForm::StatusCell> columns[2] = {
    {{10001}, {10004}, {10008}, {10009}, {10010},
     {10013}},
    {{1155}, {1156}, {1157}, {1152}, {1153},
     {1154, QT_TRANSLATE_NOOP("QObject", "Ток фазы C вых.")}},
};
// clang-format on

} // namespace

CurrentOutputAndTransParamsForm::CurrentOutputAndTransParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentOutputAndTransParamsForm"));
}

QString CurrentOutputAndTransParamsForm::formTitle()
{
    return QObject::tr("Текущие параметры выхода");
}

void CurrentOutputAndTransParamsForm::createForm()
{
    for (int column = 0; column < 2; ++column)
        addStatusColumn(columns[column], column);
}
