#include "dhssettingform.h"

namespace {

// Every sensor reports intake pressure and temperature, the winding
// temperature, the insulation resistance and the vibration across the
// motor (X and Y); the rest depends on the type.
constexpr auto anySensor = RowValue::nonZero;
// A second motor temperature, in the oil.
constexpr auto oilTemperature = RowValue::isOneOf<1, 6, 9, 20, 25>;
// The surface unit measures the insulation itself.
constexpr auto surfaceInsulation = RowValue::isOneOf<9, 13, 18, 19, 21, 22, 23, 25>;
// The vibration along the motor (Z) too, and as a velocity.
constexpr auto fullVibration = RowValue::isOneOf<18, 19, 21, 22>;
// A discharge module: pressure only, or pressure, temperature and flow.
constexpr auto dischargePressure = RowValue::isOneOf<1, 6, 13, 18, 19, 20, 21, 22, 23>;
constexpr auto fullDischarge = RowValue::isOneOf<1, 6, 18, 19, 20, 21, 22>;
// The PIC family and both Zenith protocols keep their identification and
// calibration in a block the controller reads only on request; only PICv2
// needs a reset of its own.
constexpr auto picV2 = RowValue::is<9>;
constexpr auto readsStaticParams = RowValue::isOneOf<9, 13, 23, 25>;

} // namespace

DhsSettingForm::DhsSettingForm(QWidget *parent)
    : BaseRowsForm(parent)
{
    setTitle(QObject::tr("Параметры ТМС"));
    setObjectName(QStringLiteral("DhsSettingForm"));
}

// Intake, motor, vibration, discharge; the commands last.
QList<FormRow> DhsSettingForm::formRows() const
{
    QList<FormRow> rows {
        FormRow::status(15002).when(paramDhsType, anySensor),
        FormRow::status(15004).when(paramDhsType, anySensor),
        FormRow::status(15003).when(paramDhsType, anySensor),
        FormRow::status(15048).when(paramDhsType, oilTemperature),
        FormRow::status(15001).when(paramDhsType, anySensor),
        FormRow::status(15092).when(paramDhsType, surfaceInsulation),
        FormRow::status(15007).when(paramDhsType, anySensor),
        FormRow::status(15008).when(paramDhsType, anySensor),
    };
    rows += rowsWhen(paramDhsType, fullVibration, { FormRow::status(15009), FormRow::status(15059) });
    rows << FormRow::status(15011).when(paramDhsType, dischargePressure);
    rows += rowsWhen(paramDhsType, fullDischarge, { FormRow::status(15051), FormRow::status(15010) });
    const FormCommand resetPicV2
        = FormCommand::write(paramResetPicV2).ask(QT_TRANSLATE_NOOP("QObject", "Сбросить PICv2?"));
    rows << FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Сброс PICv2"), resetPicV2)
                .when(paramDhsType, picV2)
         << FormRow::commandButton(QT_TRANSLATE_NOOP("QObject", "Чтение статических параметров"),
                                   FormCommand::write(paramReadStaticParams))
                .when(paramDhsType, readsStaticParams);
    return rows;
}
