#pragma once

#include "baserowsform.h"

// What the drive measures itself: output, phase currents, DC bus and power, and what only some drives or
// motors report.
class VsdServiceIndicationParamForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdServiceIndicationParamForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
