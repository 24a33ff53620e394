#pragma once

#include "baseprotectionform.h"

// Motor overload, with the thermal state and the time left to trip.
class ProtectionOverloadMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverloadMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 609; }
    QList<BaseForm *> siblingForms() const override;
};
