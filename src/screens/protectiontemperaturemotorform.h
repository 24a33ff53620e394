#pragma once

#include "baseprotectionform.h"

// Motor temperature. The restart set-point and counters matter only in the
// restart mode, so the screen follows the mode.
class ProtectionTemperatureMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionTemperatureMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 617; }
};
