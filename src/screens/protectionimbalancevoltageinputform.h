#pragma once

#include "baseprotectionform.h"

// Unbalance of the supply voltages.
class ProtectionImbalanceVoltageInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionImbalanceVoltageInputForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 604; }
    QList<BaseForm *> siblingForms() const override;
};
