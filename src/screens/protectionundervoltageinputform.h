#pragma once

#include "baseprotectionform.h"

// Undervoltage of the supply, with the drive's ride-through.
class ProtectionUndervoltageInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionUndervoltageInputForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 603; }
};
