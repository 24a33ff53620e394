/*
 * Declares the supply voltage unbalance screen as a BaseProtectionForm with rows() and reset
 * parameter 604.
 */
#pragma once

#include "baseprotectionform.h"

// Unbalance of the supply voltages.
class ProtectionImbalanceVoltageInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionImbalanceVoltageInputForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 604; }
};
