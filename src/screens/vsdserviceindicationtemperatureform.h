#pragma once

#include "baserowsform.h"

// The temperatures the drive measures in its power and control parts, and its output filter's where it has
// one.
class VsdServiceIndicationTemperatureForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdServiceIndicationTemperatureForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
