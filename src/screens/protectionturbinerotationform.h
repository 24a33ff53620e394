#pragma once

#include "baseprotectionform.h"

// Backspin of the motor before a start; it never restarts by itself.
class ProtectionTurbineRotationForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionTurbineRotationForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 612; }
};
