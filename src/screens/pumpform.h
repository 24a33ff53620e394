#pragma once

#include "baserowsform.h"

// The pump's rated flow, head and setting depth.
class PumpForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit PumpForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
