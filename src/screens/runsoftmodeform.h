#pragma once

#include "basemodeform.h"

// Soft start: the mode alone, the drive has no settings for it.
class RunSoftModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunSoftModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
