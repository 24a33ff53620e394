#pragma once

#include "basemodeform.h"

// Start with raised torque for a heavy pump, with the result of the last one.
class RunHighMomentForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunHighMomentForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
