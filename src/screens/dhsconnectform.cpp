/*
 * Lists the downhole sensor link's counters as status rows, then an editable 15137 and a button
 * that resets the counters.
 */
#include "dhsconnectform.h"

DhsConnectForm::DhsConnectForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Параметры связи ТМС"));
    setObjectName(QStringLiteral("DhsConnectForm"));
}

// Requests, answers, errors and the quality they give, then the kinds of
// error.
QList<FormRow> DhsConnectForm::formRows() const
{
    // The reset asks for confirmation first and only then writes parameter 912; no value is given
    // to write here.
    const FormCommand resetCounters
        = FormCommand::write(paramResetCounters)
              .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить счётчики качества связи?"));
    return {
        FormRow::status(901),
        FormRow::status(902),
        FormRow::status(903),
        FormRow::status(907),
        FormRow::status(904),
        FormRow::status(905),
        FormRow::status(906),
        FormRow::edit(15137),
        FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сбросить счётчики"), resetCounters),
    };
}
