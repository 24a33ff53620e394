/*
 * Declares the discharge pressure screen as a BaseProtectionForm; its reset parameter is 953.
 */
#pragma once

#include "baseprotectionform.h"

// Pump discharge pressure.
class ProtectionPressureDischargeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPressureDischargeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 953; }
};
