#include "currentoutputandtransparamsmodelform.h"

#include <QVector>

namespace {

// The model's station output and cable on the left, its transformer on the
// right.
// clang-format off
const QVector<BaseStatusForm::StatusCell> columns[2] = {
    {{1522}, {1524}, {1525}, {1536}, {1537}},
    {{1175}, {1528}, {1529}, {1540},
     {1541, QT_TRANSLATE_NOOP("QObject", "Модель: коэф. мощности ТМПН")}},
};
// clang-format on

} // namespace

CurrentOutputAndTransParamsModelForm::CurrentOutputAndTransParamsModelForm(QWidget *parent)
    : BaseStatusForm(parent)
{
    setTitle(formTitle());
    setObjectName(QStringLiteral("CurrentOutputAndTransParamsModelForm"));
}

QString CurrentOutputAndTransParamsModelForm::formTitle()
{
    return QObject::tr("Модель выхода и ТМПН");
}

void CurrentOutputAndTransParamsModelForm::createForm()
{
    for (int column = 0; column < 2; ++column)
        addStatusColumn(columns[column], column);
}
