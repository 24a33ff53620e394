#pragma once

#include "baserowsform.h"

// Suppression of the mechanical resonance of the long shaft: on or off, how strongly and on which quantity
// the drive damps it.
class VsdResonanceForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdResonanceForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
