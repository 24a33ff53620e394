#pragma once

#include "basemodeform.h"

// The company group's special start and pressure algorithms. The pump-down
// settings are shown while the pump-down is on.
class RunRevozarModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunRevozarModeForm(QWidget *parent = nullptr);

    // Parameter 1599: the pump-down of the pressure maintenance.
    static constexpr quint16 paramPumpDown = 1599;

protected:
    QList<FormRow> settingRows() const override;
};
