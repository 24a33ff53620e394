#pragma once

#include "basemodeform.h"

// Swing start: the motor is rocked back and forth before it runs up.
class RunSwingModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunSwingModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
