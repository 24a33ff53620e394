#pragma once

#include "basemodeform.h"

// Delayed start: the start waits out a set time.
class DelayedStartForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit DelayedStartForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
