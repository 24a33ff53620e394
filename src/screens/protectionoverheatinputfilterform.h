#pragma once

#include "baseprotectionform.h"

// Overheating of the input filter. Its delays and set-point matter only
// while the protection is on.
class ProtectionOverheatInputFilterForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverheatInputFilterForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 984; }
};
