#pragma once

#include "baserowsform.h"

// The drive's status words bit by bit, live and, where the drive keeps them, the copies saved at its last
// trip.
class VsdServicePswForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit VsdServicePswForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;
};
