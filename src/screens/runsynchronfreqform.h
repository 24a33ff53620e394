#pragma once

#include "basemodeform.h"

// Start with synchronisation: the drive locks onto a set frequency first.
class RunSynchronFreqForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunSynchronFreqForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
