#pragma once

#include "baseprotectionform.h"

// Overheating of the input filter. Its delays and set-point matter only
// while the protection is on.
class ProtectionOverheatInputFilterForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionOverheatInputFilterForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 984; }
    QList<BaseForm *> siblingForms() const override;
};
