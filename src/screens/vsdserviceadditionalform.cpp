#include "vsdserviceadditionalform.h"

#include "vsddrive.h"

VsdServiceAdditionalForm::VsdServiceAdditionalForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Дополнительные параметры"));
    setObjectName(QStringLiteral("VsdServiceAdditionalForm"));
}

// The ramps' shapes and the overload ride-through for every drive; catching
// a turning motor and the auto-tuning test are settings of the drives whose
// controller the station programs, the search speed only of the one that
// searches by speed.
QList<FormRow> VsdServiceAdditionalForm::formRows() const
{
    using namespace VsdDrive;
    return QList<FormRow> {
        FormRow::combo(10058), FormRow::combo(10059), FormRow::edit(10232),
        FormRow::edit(10084),  FormRow::edit(10187),
    }
    + rowsWhen(paramType, isOwnController,
               {
                   FormRow::edit(10098),
                   FormRow::edit(10096),
                   FormRow::edit(10061),
                   FormRow::edit(10062),
                   FormRow::edit(10137),
                   FormRow::edit(10264).when(paramType, isZididu),
                   FormRow::edit(10495),
                   FormRow::edit(10105),
                   FormRow::edit(10106),
                   FormRow::combo(10541),
               });
}
