#include "holeform.h"

HoleForm::HoleForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Скважина"));
    setObjectName(QStringLiteral("HoleForm"));
}

QList<FormRow> HoleForm::formRows() const
{
    return rowsWhen(paramUseNames, RowValue::nonZero,
                    {
                        FormRow::text(1657, 1658),
                        FormRow::text(1659, 1660),
                        FormRow::text(1661, 1662),
                    })
        + QList<FormRow> {
              FormRow::edit(515),
              FormRow::edit(516),
              FormRow::edit(517),
              // Its own name is too long for one row; the names it switches
              // are the rows above it.
              FormRow::combo(paramUseNames, QT_TRANSLATE_NOOP("QObject", "Использовать имена")),
          };
}
