#pragma once

#include "baserowsform.h"

// The step-up transformer (ТМПН) and the cable to the motor: the supply
// voltage, the transformer's nameplate and short-circuit data, its tap
// (entered by hand or the one the controller recommends), the cable's
// cross section in the chosen unit, length and metal, and what the
// controller works out from them. A station without a step-up transformer
// shows only the supply and the cable.
class TransForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit TransForm(QWidget *parent = nullptr);

    static constexpr quint16 paramSupplyVoltage = 720;
    static constexpr quint16 paramTapSelection = 34;
    static constexpr quint16 paramCableCross = 36;
    static constexpr quint16 paramCrossUnit = 1651;

    QList<FormRow> formRows() const override;

protected:
    bool writesNeedAdaptation() const override { return true; }

private:
    static QList<FormRow> transformerRows();
    static QList<FormRow> cableRows();
    static QList<FormRow> tapRows();
};
