#pragma once

#include "baserowsform.h"

// The vector control loops: start frequency and current, flux, the speed and current loop gains and the slip
// compensation.
class VsdVectorForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdVectorForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
