/*
 * The counter screen: a status row for each parameter 518 to 525, then a reset button.
 */
#include "countersform.h"

CountersForm::CountersForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Счётчики"));
    setObjectName(QStringLiteral("CountersForm"));
}

FormCommand CountersForm::resetCounters()
{
    return FormCommand::write(paramResetCounters, resetAll)
        .ask(QT_TRANSLATE_NOOP("QObject", "Сбросить все счётчики?"));
}

QList<FormRow> CountersForm::formRows() const
{
    QList<FormRow> rows;
    // Both bounds are included: eight rows.
    for (quint16 id = paramFirstCounter; id <= paramLastCounter; ++id)
        rows.append(FormRow::status(id));
    rows.append(FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сброс счётчиков"), resetCounters()));
    return rows;
}
