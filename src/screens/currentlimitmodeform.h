#pragma once

#include "basemodeform.h"

// Current limiting: the frequency drops while the current is above the
// set-point.
class CurrentLimitModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit CurrentLimitModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
