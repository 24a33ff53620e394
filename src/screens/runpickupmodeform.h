#pragma once

#include "basemodeform.h"

// Flying restart: the drive catches a motor that still turns.
class RunPickupModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunPickupModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
