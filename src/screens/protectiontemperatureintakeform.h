/*
 * Declares the pump-intake temperature protection form; its resetParam returns 2076.
 */
#pragma once

#include "baseprotectionform.h"

// Temperature at the pump intake.
class ProtectionTemperatureIntakeForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionTemperatureIntakeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 2076; }
};
