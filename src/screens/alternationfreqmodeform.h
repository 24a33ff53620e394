#pragma once

#include "basemodeform.h"

// Frequency alternation: the drive runs at F1 and F2 in turn.
class AlternationFreqModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit AlternationFreqModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
