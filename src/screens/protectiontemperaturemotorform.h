#pragma once

#include "baseprotectionform.h"

// Motor temperature. The restart set-point and counters matter only in the
// restart mode, so the screen follows the mode.
class ProtectionTemperatureMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionTemperatureMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 617; }
    QList<BaseForm *> siblingForms() const override;
};
