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
    bool isWatched(quint16 id) const override;
};
