/*
 * Builds the turbine-rotation protection screen from mode combo 178, two edits and status 10, with
 * no FormRow::restart row among them.
 */
#include "protectionturbinerotationform.h"

ProtectionTurbineRotationForm::ProtectionTurbineRotationForm(QWidget *parent)
    : BaseProtectionForm(parent)
{
    setTitle(QObject::tr("Турбинное вращение"));
    setObjectName(QStringLiteral("ProtectionTurbineRotationForm"));
}

QList<FormRow> ProtectionTurbineRotationForm::rows() const
{
    return {
        FormRow::combo(178),
        FormRow::edit(185),
        FormRow::status(10),
        FormRow::edit(1214),
    };
}
