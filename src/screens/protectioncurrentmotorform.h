#pragma once

#include "baseprotectionform.h"

// The motor current limit.
class ProtectionCurrentMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionCurrentMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 966; }
    QList<BaseForm *> siblingForms() const override;
};
