#pragma once

#include "baseprotectionform.h"

// Unbalance of the motor currents.
class ProtectionImbalanceCurrentMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionImbalanceCurrentMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 611; }
    QList<BaseForm *> siblingForms() const override;
};
