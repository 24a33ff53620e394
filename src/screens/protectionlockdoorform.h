#pragma once

#include "baseprotectionform.h"

// The station door. What an opened door does matters only while the
// protection is on.
class ProtectionLockDoorForm : public BaseProtectionForm
{
    Q_OBJECT
public:
    explicit ProtectionLockDoorForm(QWidget *parent = nullptr);

protected:
    QList<FormRow> rows() const override;
    quint16 resetParam() const override { return 0; }
};
