#pragma once

#include "baseprotectionform.h"

// Insulation resistance. The restart mode is offered from the service access
// level up, so the mode list follows the access level.
class ProtectionResistanceIsolationForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionResistanceIsolationForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 618; }
};
