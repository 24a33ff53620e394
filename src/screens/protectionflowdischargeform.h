/*
 * Declares the minimum flow screen as a BaseProtectionForm; its reset parameter is 935.
 */
#pragma once

#include "baseprotectionform.h"

// Minimum flow of the pump.
class ProtectionFlowDischargeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionFlowDischargeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 935; }
};
