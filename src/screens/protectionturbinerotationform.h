#pragma once

#include "baseprotectionform.h"

// Backspin of the motor before a start; it never restarts by itself.
class ProtectionTurbineRotationForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionTurbineRotationForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 612; }
    QList<BaseForm *> siblingForms() const override;
};
