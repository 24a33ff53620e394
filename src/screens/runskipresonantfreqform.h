#pragma once

#include "basemodeform.h"

// Resonance skipping: the ramps pass a band of frequencies without dwelling.
class RunSkipResonantFreqForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunSkipResonantFreqForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
