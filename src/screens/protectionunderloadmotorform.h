#pragma once

#include "baseprotectionform.h"

// Motor underload, with its restart by load or by time.
class ProtectionUnderloadMotorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionUnderloadMotorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 610; }
    QList<BaseForm *> siblingForms() const override;
};
