/*
 * Declares the motor current unbalance screen as a BaseProtectionForm with rows() and reset
 * parameter 611.
 */
#pragma once

#include "baseprotectionform.h"

// Unbalance of the motor currents.
class ProtectionImbalanceCurrentMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionImbalanceCurrentMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 611; }
};
