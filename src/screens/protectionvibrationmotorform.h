/*
 * Declares the motor-vibration protection form, whose resetParam returns 619.
 */
#pragma once

#include "baseprotectionform.h"

// Motor vibration.
class ProtectionVibrationMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionVibrationMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 619; }
};
