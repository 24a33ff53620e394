#pragma once

#include "baserowsform.h"

// The uninterruptible power supply: how long the panel runs on it, the
// battery's lowest voltage and the delay before the panel shuts down.
class UpsForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit UpsForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
