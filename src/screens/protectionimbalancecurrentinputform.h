/*
 * Declares the supply current unbalance screen as a BaseProtectionForm with rows() and reset
 * parameter 605.
 */
#pragma once

#include "baseprotectionform.h"

// Unbalance of the supply currents.
class ProtectionImbalanceCurrentInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionImbalanceCurrentInputForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 605; }
};
