#pragma once

#include "baserowsform.h"

// The drive's hardware: how it reacts to earth faults and lost phases, its
// power modules, current measurement, braking chopper, controller test
// mode, temperature and DC bus limits, and the reset of its proxy.
class VsdServiceHardwareForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdServiceHardwareForm(QWidget *parent = nullptr);

    static constexpr quint16 paramResetProxy = 10538;

    QList<FormRow> formRows() const override;
};
