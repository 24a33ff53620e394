#pragma once

#include "baseprotectionform.h"

// Loss of the supply; the controller core has no defaults to reset for it.
class ProtectionPowerOffForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPowerOffForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 0; }
    QList<BaseForm *> siblingForms() const override;
};
