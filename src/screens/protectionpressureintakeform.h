#pragma once

#include "baseprotectionform.h"

// Pump intake pressure from the downhole sensor.
class ProtectionPressureIntakeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPressureIntakeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 616; }
};
