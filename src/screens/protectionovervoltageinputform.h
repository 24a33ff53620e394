/*
 * Declares the supply overvoltage screen as a BaseProtectionForm with rows() and reset parameter
 * 602.
 */
#pragma once

#include "baseprotectionform.h"

// Overvoltage of the supply.
class ProtectionOvervoltageInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOvervoltageInputForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 602; }
};
