#pragma once

#include "baseprotectionform.h"

// Loss of the supply; the controller core has no defaults to reset for it.
class ProtectionPowerOffForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPowerOffForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 0; }
};
