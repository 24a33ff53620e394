#pragma once

#include "baseprotectionform.h"

// Motor underload, with its restart by load or by time.
class ProtectionUnderloadMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionUnderloadMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 610; }
};
