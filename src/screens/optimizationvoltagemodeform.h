#pragma once

#include "basemodeform.h"

// Voltage optimisation: the drive seeks the lowest voltage that keeps the
// current or the power down.
class OptimizationVoltageModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit OptimizationVoltageModeForm(QWidget *parent = nullptr);

    // Parameter 961: what the controller core is doing in the mode.
    static constexpr quint16 paramOptimizationState = 961;

protected:
    QList<FormRow> settingRows() const override;
};
