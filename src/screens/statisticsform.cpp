/*
 * Lists the statistics of the last run and stop as read-only rows. The reasons are turned into
 * text by the Common lookups.
 */
#include "statisticsform.h"

#include "common.h"

StatisticsForm::StatisticsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Статистика"));
    setObjectName(QStringLiteral("StatisticsForm"));
}

QList<FormRow> StatisticsForm::formRows() const
{
    QList<FormRow> rows;
    // 526 to 532 gives seven status rows, followed by the five rows below.
    for (quint16 id = 526; id <= 532; ++id)
        rows.append(FormRow::status(id));
    return rows
        + QList<FormRow> {
              FormRow::statusTextOf(paramLastStartReason, Common::getTextReasonRun),
              FormRow::status(534),
              FormRow::statusTextOf(paramLastStopReason, Common::getTextReasonStop),
              FormRow::status(536),
              FormRow::status(537),
          };
}
