#pragma once

#include "basemodeform.h"

// Auto-tuning: the drive measures the motor and tunes its control loops.
class RunAutoSettingMotorForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunAutoSettingMotorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
