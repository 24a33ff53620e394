#pragma once

#include "baserowsform.h"

// How the drive's temperature is watched: on or off, and the sign of the sensor's reading.
class VsdTemperatureForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdTemperatureForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
