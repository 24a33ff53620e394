#pragma once

#include "basemodeform.h"

// Bringing the well into operation: the frequency is raised by a program
// after the start. The stepped program of the company group has settings
// of its own.
class SoftChangeFreqModeForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit SoftChangeFreqModeForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> settingRows() const override;
};
