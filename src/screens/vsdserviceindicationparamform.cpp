#include "vsdserviceindicationparamform.h"

#include "vsddrive.h"

VsdServiceIndicationParamForm::VsdServiceIndicationParamForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Индикация параметров"));
    setObjectName(QStringLiteral("VsdServiceIndicationParamForm"));
}

// A permanent magnet motor's back EMF is measured while it turns; only the
// drive with an input filter of its own measures that filter.
QList<FormRow> VsdServiceIndicationParamForm::formRows() const
{
    using namespace VsdDrive;
    return {
        FormRow::status(10001),
        FormRow::status(10004),
        FormRow::status(10011),
        FormRow::status(10514),
        FormRow::status(10008),
        FormRow::status(10009),
        FormRow::status(10010),
        FormRow::status(10012),
        FormRow::status(10013),
        FormRow::status(10014),
        FormRow::hex(10055),
        FormRow::status(10497).when(paramMotorType, permanentMagnetMotor),
        FormRow::status(10327).when(paramType, isZididu),
        FormRow::status(10328).when(paramType, isZididu),
    };
}
