#pragma once

#include "baseprotectionform.h"

// Minimum flow of the pump.
class ProtectionFlowDischargeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionFlowDischargeForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 935; }
    QList<BaseForm *> siblingForms() const override;
};
