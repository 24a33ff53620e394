#pragma once

#include "baseprotectionform.h"

// Overvoltage of the supply.
class ProtectionOvervoltageInputForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOvervoltageInputForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 602; }
    QList<BaseForm *> siblingForms() const override;
};
