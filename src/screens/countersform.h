#pragma once

#include "baserowsform.h"

// The station's run and stop times and its counts of starts, stops, trips
// and automatic restarts, with their reset.
class CountersForm : public BaseRowsForm
{
    Q_OBJECT
public:
    static constexpr quint16 paramFirstCounter = 518;
    static constexpr quint16 paramLastCounter = 525;
    static constexpr quint16 paramResetCounters = 631;
    // What the reset writes: every counter, not only those since the last
    // reset.
    static constexpr float resetAll = 3;

    explicit CountersForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
    static FormCommand resetCounters();
};
