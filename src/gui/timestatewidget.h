#pragma once

#include "baselongvaluewidget.h"

// The time the station has been running, or stopped, so far: which one
// follows the station state.
class TimeStateWidget : public BaseLongValueWidget
{
    Q_OBJECT
public:
    explicit TimeStateWidget(QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;

protected:
    // A change of the state alone shows with the next tick of the times.
    bool isWatched(quint16 id) const override;
};
