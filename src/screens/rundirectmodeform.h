#pragma once

#include "basemodeform.h"

// Direct start from the mains through the bypass, with the phase currents
// and voltages it gives.
class RunDirectModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunDirectModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
