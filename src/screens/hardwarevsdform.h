#pragma once

#include "baseprotectionform.h"

// The drive's hardware protections and its overload.
class HardwareVsdForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit HardwareVsdForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 726; }
    QList<BaseForm *> siblingForms() const override;
};
