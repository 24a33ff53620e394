#pragma once

#include "baseprotectionform.h"

// Pump discharge pressure.
class ProtectionPressureDischargeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPressureDischargeForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 953; }
    QList<BaseForm *> siblingForms() const override;
};
