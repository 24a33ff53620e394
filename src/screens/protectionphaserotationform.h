#pragma once

#include "baseprotectionform.h"

// Phase order of the supply; it never restarts by itself.
class ProtectionPhaseRotationForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPhaseRotationForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 606; }
};
