#pragma once

#include "baserowsform.h"

// The units the panel shows pressures, temperatures, accelerations, flows,
// motor powers and cable cross sections in.
class UnitsMeasureForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit UnitsMeasureForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
