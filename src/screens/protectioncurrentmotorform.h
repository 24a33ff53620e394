/*
 * Declares the motor current limit screen; its reset parameter is 966, its rows come from rows().
 */
#pragma once

#include "baseprotectionform.h"

// The motor current limit.
class ProtectionCurrentMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionCurrentMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 966; }
};
