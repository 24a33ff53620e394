#pragma once

#include "basemodeform.h"

// Periodic operation: runs and pauses in turn.
class PeriodicModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit PeriodicModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
