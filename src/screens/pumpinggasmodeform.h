#pragma once

#include "basemodeform.h"

// Gas pumping: on gas at the pump intake the drive drops to F1 and returns
// to F2. The gas is detected by the current or by the load, or the cycle
// runs without detection.
class PumpingGasModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit PumpingGasModeForm(QWidget *parent = nullptr);

    // Parameter 1716: gas detection on.
    static constexpr quint16 paramDetection = 1716;
    // Parameter 1726: the gas is detected by the load instead of the current.
    static constexpr quint16 paramByLoad = 1726;

protected:
    QList<FormRow> settingRows() const override;
};
