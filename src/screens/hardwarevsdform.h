#pragma once

#include "baseprotectionform.h"

// The drive's hardware protections and its overload.
class HardwareVsdForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit HardwareVsdForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 726; }
};
