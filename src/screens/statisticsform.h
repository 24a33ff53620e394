#pragma once

#include "baserowsform.h"

// The last run and stop: how long they lasted, when and why they began,
// and the motor's current and frequency at the stop.
class StatisticsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramLastStartReason = 533;
    static constexpr quint16 paramLastStopReason = 535;

    explicit StatisticsForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
