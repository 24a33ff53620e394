#pragma once

#include "baseprotectionform.h"

// The station door. What an opened door does matters only while the
// protection is on.
class ProtectionLockDoorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionLockDoorForm(QWidget *parent = nullptr);

public slots:
    void returnBackForm() override;

protected:
    QList<ProtectionRow> rows() const override;
    quint16 resetParam() const override { return 0; }
    QList<BaseForm *> siblingForms() const override;
};
