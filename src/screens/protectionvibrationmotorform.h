#pragma once

#include "baseprotectionform.h"

// Motor vibration.
class ProtectionVibrationMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionVibrationMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 619; }
    QList<BaseForm *> siblingForms() const override;
};
