#include "vsdoptionsform.h"

#include "vsddrive.h"

namespace {

// The drive takes its frequency set-point from its own keypad (10524),
// not from the station.
constexpr qint64 controlFromDriveKeypad = 1;
// The maximum frequency is a service setting.
constexpr qint64 serviceAccess = 3;

} // namespace

VsdOptionsForm::VsdOptionsForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Настройки ЧРП"));
    setObjectName(QStringLiteral("VsdOptionsForm"));
}

// A permanent magnet motor checks its direction at the start; the ramp-up
// rate is a setting of the drives whose controller the station programs.
QList<FormRow> VsdOptionsForm::formRows() const
{
    using namespace VsdDrive;
    return QList<FormRow> {
        FormRow::combo(10006),
        FormRow::combo(paramControlSource).when(paramType, isZididu),
        FormRow::combo(10007),
    }
    + frequencyRows()
        + QList<FormRow> {
              FormRow::edit(10151),
              FormRow::edit(10152),
              FormRow::combo(10300).when(paramMotorType, permanentMagnetMotor),
              FormRow::combo(10228),
              FormRow::combo(10355),
              FormRow::edit(10118).when(paramType, isOwnController),
              FormRow::edit(10513),
              FormRow::edit(10457),
              FormRow::edit(10458),
              FormRow::edit(10545),
          };
}

// The range, edited from service access and shown below it, and the
// set-point, shown only while the drive's own keypad sets it.
QList<FormRow> VsdOptionsForm::frequencyRows()
{
    using namespace VsdDrive;
    return {
        FormRow::edit(10025),
        FormRow::edit(10026).when(paramAccessLevel, RowValue::atLeast<serviceAccess>),
        FormRow::status(10026).when(paramAccessLevel, RowValue::atMost<serviceAccess - 1>),
        FormRow::edit(10002).when(paramType, RowValue::isNot<typeZididu>),
        FormRow::edit(10002)
            .when(paramType, isZididu)
            .when(paramControlSource, RowValue::isNot<controlFromDriveKeypad>),
        FormRow::status(10002)
            .when(paramType, isZididu)
            .when(paramControlSource, RowValue::is<controlFromDriveKeypad>),
    };
}
