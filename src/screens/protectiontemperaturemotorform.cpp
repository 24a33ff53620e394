/*
 * Builds the motor-temperature protection screen; four of its rows show only when mode parameter
 * 223 equals 2.
 */
#include "protectiontemperaturemotorform.h"

namespace {
bool isRestartMode(qint64 mode)
{
    return mode == 2;
}

} // namespace

ProtectionTemperatureMotorForm::ProtectionTemperatureMotorForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Температура двигателя"));
    setObjectName(QStringLiteral("ProtectionTemperatureMotorForm"));
}

// With 223 at 2 all ten rows show; any other value leaves only the first six, from combo(223)
// through edit(226).
QList<FormRow> ProtectionTemperatureMotorForm::rows() const
{
    return {
        FormRow::combo(223),
        FormRow::restart(1492),
        FormRow::edit(230),
        FormRow::combo(1215),
        FormRow::edit(225),
        FormRow::edit(226),
        FormRow::edit(231).when(223, isRestartMode),
        FormRow::edit(227).when(223, isRestartMode),
        FormRow::edit(228).when(223, isRestartMode),
        FormRow::edit(229).when(223, isRestartMode),
    };
}
