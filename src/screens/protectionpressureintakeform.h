#pragma once

#include "baseprotectionform.h"

// Pump intake pressure from the downhole sensor.
class ProtectionPressureIntakeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPressureIntakeForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 616; }
    QList<BaseForm *> siblingForms() const override;
};
