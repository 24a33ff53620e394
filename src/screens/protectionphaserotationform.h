#pragma once

#include "baseprotectionform.h"

// Phase order of the supply; it never restarts by itself.
class ProtectionPhaseRotationForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionPhaseRotationForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 606; }
    QList<BaseForm *> siblingForms() const override;
};
