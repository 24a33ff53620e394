#include "vsdserviceindicationtemperatureform.h"

#include "vsddrive.h"

VsdServiceIndicationTemperatureForm::VsdServiceIndicationTemperatureForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Индикация температур"));
    setObjectName(QStringLiteral("VsdServiceIndicationTemperatureForm"));
}

// The output filter's sensor is wired to the drive that protects the
// filter against overheating.
QList<FormRow> VsdServiceIndicationTemperatureForm::formRows() const
{
    using namespace VsdDrive;
    return {
        FormRow::status(10553),
        FormRow::status(10246),
        FormRow::status(10247),
        FormRow::status(10552).when(paramType, isDanfoss),
    };
}
