#pragma once

#include "baselongvaluewidget.h"

// The technological modes that are on, each with its current state, joined
// into one line ("Пркч (F1) + Опт.U (+)").
class RegimesWidget : public BaseLongValueWidget
{
    Q_OBJECT
public:
    explicit RegimesWidget(QWidget *parent = nullptr);

public slots:
    void slotUpdateValue() override;

protected:
    bool isWatched(quint16 id) const override;
};
