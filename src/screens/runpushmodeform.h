#pragma once

#include "basemodeform.h"

// Jogging start: pulses that free a stuck pump before the run.
class RunPushModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunPushModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
