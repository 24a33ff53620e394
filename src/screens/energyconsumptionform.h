#pragma once

#include "baserowsform.h"

// The active energy the station drew from the supply, by day, month and in
// all, the supply's powers now, and the count since its last reset.
class EnergyConsumptionForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramResetEnergy = 852;
    // What the reset writes.
    static constexpr float resetEnergy = 3;

    explicit EnergyConsumptionForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
    static FormCommand resetEnergyConsumption();
};
