#pragma once

#include "baserowsform.h"

// The drive's further settings: the shape of its ramps, catching a turning motor, the auto-tuning test and
// its overload ride-through, by drive type.
class VsdServiceAdditionalForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdServiceAdditionalForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
