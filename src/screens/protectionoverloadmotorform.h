#pragma once

#include "baseprotectionform.h"

// Motor overload, with the thermal state and the time left to trip.
class ProtectionOverloadMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverloadMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 609; }
};
