#include "currentmotormodelparamsform.h"

#include <QVector>

namespace {

// The motor as the model computes it: electrical values on the left,
// mechanical ones and the synchronous motor's load angle on the right.
// clang-format off
const QVector<BaseStatusForm::StatusCell> columns[2] = {
    {{1544}, {1545}, {1546}, {1548}, {1549}},
    {{1553},
     {1552, QT_TRANSLATE_NOOP("QObject", "Модель: момент ПЭД")},
     {1559},
     {1558},
     {1177, QT_TRANSLATE_NOOP("QObject", "Угол нагрузки ПВЭД")},
     {1211}},
};
// clang-format on

} // namespace

CurrentMotorModelParamsForm::CurrentMotorModelParamsForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentMotorModelParamsForm"));
}

QString CurrentMotorModelParamsForm::formTitle()
{
    return QObject::tr("Модель двигателя");
}

void CurrentMotorModelParamsForm::createForm()
{
    for (int column = 0; column < 2; ++column)
        addStatusColumn(columns[column], column);
}
